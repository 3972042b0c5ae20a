/*
 * Reads and writes flat records as JSON through lists of named member pointers. The variant in
 * each field picks the check and the conversion by its pointer type. Parsing is done without
 * exceptions, so malformed text shows up as a discarded value.
 */
#include "services/json.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace spruce {
namespace {

using Json = nlohmann::ordered_json;

// Invalid UTF-8 is written as the replacement character; the default handler would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool Fits(const nlohmann::json& value, bool*) { return value.is_boolean(); }
bool Fits(const nlohmann::json& value, std::string*) { return value.is_string(); }
// The parser keeps non-negative integers as unsigned, so both kinds are tested. 3000000000 is
// refused as too large for an int, and 1.0 because it is a float.
bool Fits(const nlohmann::json& value, int*) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

std::string JsonQuoted(std::string_view text) { return Dump(text); }

bool IsShallowJson(std::string_view text) {
  constexpr int kMostDepth = 64;
  // Measured while parsing: a key that is given twice hides its first value from the result.
  int deepest = 0;
  // Returning true keeps every element; the callback is there only to see the depth, which starts
  // at 0 for the outermost value.
  const auto measure = [&](int depth, auto, const auto&) {
    deepest = std::max(deepest, depth);
    return true;
  };
  return !nlohmann::json::parse(text, measure, false).is_discarded() && deepest <= kMostDepth;
}

std::string WriteJson(const JsonFields& fields) {
  Json object = Json::object();
  for (const JsonField& field : fields) {
    std::visit([&](const auto* member) { object[field.name] = *member; }, field.member);
  }
  return Dump(object);
}

bool ReadJson(std::string_view text, const JsonFields& fields) {
  const auto object = nlohmann::json::parse(text, nullptr, false);
  const auto acceptable = [&](const JsonField& field) {
    return !object.contains(field.name) ||
           std::visit([&](auto* member) { return Fits(object[field.name], member); }, field.member);
  };
  // All fields are checked before the first is written, so a bad value leaves the record
  // untouched. A discarded parse is not an object and fails here too.
  if (!object.is_object() || !std::ranges::all_of(fields, acceptable)) return false;
  for (const JsonField& field : fields) {
    if (!object.contains(field.name)) continue;
    std::visit([&](auto* member) { object[field.name].get_to(*member); }, field.member);
  }
  return true;
}

}  // namespace spruce
