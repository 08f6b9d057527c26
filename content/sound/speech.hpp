#pragma once

#include <string_view>
#include <vector>

namespace zr::sound {

// Speaks one short line in one of the app's languages (named by its English name, e.g. "German") in a
// friendly, slightly raised voice: 44.1 kHz mono, leading silence trimmed, normalised, with short fades.
// The same language and text always give the same samples. Throws std::invalid_argument for a language
// that has no voice and std::runtime_error when the engine produces nothing.
std::vector<float> speak(std::string_view language, std::string_view text);

// Whether `speak` has a voice for the language.
bool can_speak(std::string_view language);

}  // namespace zr::sound
