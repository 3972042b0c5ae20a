#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace spruce {

/// Spoils well-formed texts a little: by bytes, by words and by lines, so that most still get past a parser
/// and reach the code behind it.
class Mutator {
 public:
  /// `words` are put in beside the text's own.
  Mutator(Dice& dice, std::vector<std::string> words) : dice_(dice), words_(std::move(words)) {}

  std::string Spoil(std::string text);

 private:
  void Change(std::string& text);
  /// A random stretch of the text that holds none of `borders`.
  std::string_view Piece(std::string_view text, std::string_view borders);

  Dice& dice_;
  std::vector<std::string> words_;
};

}  // namespace spruce
