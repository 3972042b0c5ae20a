#pragma once

// The option flags: stored marks of the optional steps that the player has taken in this visit to a level.

#include <string>
#include <string_view>

#include "shell/game_manager.h"

namespace spruce {

inline int Flag(std::string_view key) { return Prefs().GetInt(key); }
inline void RaiseFlag(std::string_view key) { Prefs().SetInt(key, 1); }

/// The Eye set keeps its flags, "EyeDrops", "EyeWax" and "Lice", apart for each character.
inline std::string EyeFlagKey(std::string_view word) {
  return GameManager::_instance->CharName + std::string(word);
}
inline int EyeFlag(std::string_view word) { return Flag(EyeFlagKey(word)); }

}  // namespace spruce
