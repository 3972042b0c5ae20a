/*
 * Spoil makes one change and then, on each even throw of the dice, another. Change picks its
 * pieces first and replaces one of them, with words from the list or from the text itself.
 */
#include "robustness/mutator.h"

#include <algorithm>

namespace spruce {
namespace {

constexpr std::string_view kWordBorders = " \n,:[]{}", kLineBorders = "\n";

std::string Repeated(std::string_view piece, std::size_t times) {
  constexpr std::size_t kLongest = 300'000;
  std::string text;
  while (times-- > 0 && text.size() < kLongest) text += piece;
  return text;
}

}  // namespace

std::string Mutator::Spoil(std::string text) {
  do Change(text);
  while (dice_.Index(2) == 0);
  return text;
}

void Mutator::Change(std::string& text) {
  // `old` must be a view into `text`, since its address gives the position. The replacement ends
  // the life of such views, so each case makes just one.
  const auto put = [&](std::string_view old, std::string piece) {
    text.replace(old.data() - text.data(), old.size(), piece);
  };
  const std::string_view word = Piece(text, kWordBorders), line = Piece(text, kLineBorders);
  const std::string_view byte = std::string_view(text).substr(dice_.Index(text.size()), 1);
  const std::string& stranger = words_[dice_.Index(words_.size())];
  // From 1 to 131072, for very long or deeply nested input.
  const std::size_t many = std::size_t{1} << dice_.Index(18);
  switch (dice_.Index(13)) {
    case 0:
      return put(byte, std::string(dice_.Index(2), static_cast<char>(dice_.Index(256))));
    case 1:
      return put(byte.substr(0, 0), stranger);
    case 2:
      return put(word, Repeated(stranger, many));
    case 3:
    case 4:
      return put(word, std::string(Piece(text, kWordBorders)));
    case 5:
      return put(line, "");
    case 6:
      return put(line, std::string(Piece(text, kLineBorders)));
    case 7:
      // All that follows a key.
      return put(line.substr(std::min(line.find(':'), line.size())), ": " + stranger);
    case 8:
      return put(word, Repeated("[", many) + std::string(word) + Repeated("]", many));
    default:
      return put(word, stranger);
  }
}

std::string_view Mutator::Piece(std::string_view text, std::string_view borders) {
  // In "ab: cd", a start at the colon moves on to "c" and gives "cd".
  const std::size_t inside = std::min(text.find_first_not_of(borders, dice_.Index(text.size())), text.size());
  const std::size_t begin = text.substr(0, inside).find_last_of(borders) + 1;
  return text.substr(begin, text.find_first_of(borders, inside) - begin);
}

}  // namespace spruce
