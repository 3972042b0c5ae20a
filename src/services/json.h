#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace spruce {

/// The members of a plain record, by their names in its JSON form.
struct JsonField {
  std::string name;
  std::variant<bool*, int*, std::string*> member;
};
using JsonFields = std::vector<JsonField>;

/// Longer than any real remote record or data file, whose text beyond it is refused whole.
inline constexpr std::size_t kMostRemoteBytes = 64 * 1024;

/// The text as a JSON string, with its quotes.
std::string JsonQuoted(std::string_view text);
/// Whether the text is JSON of a modest depth. Copying and printing recurse, so deeper JSON could use up the
/// stack.
bool IsShallowJson(std::string_view text);
/// One JSON object with the fields in order.
std::string WriteJson(const JsonFields& fields);
/// Sets the fields that the text names. Unless it is an object and each of them has a value that fits, it
/// sets none and returns false.
bool ReadJson(std::string_view text, const JsonFields& fields);

}  // namespace spruce
