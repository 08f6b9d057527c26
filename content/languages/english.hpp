/*
 * Holds two forms of English as separate compile-time constants. Their labels and picture names
 * are the same word for word, so a change to one block usually belongs in the other; they differ
 * in how they name themselves and in three of the five cheers.
 */
#pragma once

#include "languages/language.hpp"

namespace zr::languages {

// These names are a handy key to positions in the other languages: with six to a row, Star is 2 *
// 6 + 4 = 16, as तारा is in kHindi.
inline constexpr Language kEnglish{
    .english = "English",
    .native = "English",
    .words = {.privacy_policy = "Privacy policy",
              .mail_subject = "Hi!",
              .completed = "All done!",
              .paused = "Paused",
              .level = "Level",
              .pictures = {"Unicorn", "Pony",    "Foal",   "Pegasus", "Dragon",    "Castle",
                           "Rainbow", "Balloon", "Cake",   "Flower",  "Butterfly", "Carriage",
                           "Crown",   "Apple",   "Carrot", "Garden",  "Star",      "Moon",
                           "Sun",     "Cloud",   "Tree",   "House",   "Boat",      "Kite",
                           "Ball",    "Bird",    "Kitten", "Bunny",   "Fish",      "Present"}},
    .cheers = {{
        {.name = "well_done", .text = "Well done!"},
        {.name = "super", .text = "Super!"},
        {.name = "you_did_it", .text = "You did it!"},
        {.name = "bravo", .text = "Bravo!"},
        {.name = "amazing", .text = "Amazing!"},
    }},
};

// .english has no space before the bracket, while .native does. An exact comparison such as the
// one in find_language() takes "English (UK)" for another name. .spoken_native leaves the
// bracketed part out.
inline constexpr Language kEnglishUK{
    .english = "English(UK)",
    .native = "English (UK)",
    .spoken_native = "English",
    .words = {.privacy_policy = "Privacy policy",
              .mail_subject = "Hi!",
              .completed = "All done!",
              .paused = "Paused",
              .level = "Level",
              .pictures = {"Unicorn", "Pony",    "Foal",   "Pegasus", "Dragon",    "Castle",
                           "Rainbow", "Balloon", "Cake",   "Flower",  "Butterfly", "Carriage",
                           "Crown",   "Apple",   "Carrot", "Garden",  "Star",      "Moon",
                           "Sun",     "Cloud",   "Tree",   "House",   "Boat",      "Kite",
                           "Ball",    "Bird",    "Kitten", "Bunny",   "Fish",      "Present"}},
    .cheers = {{
        {.name = "well_done", .text = "Well done!"},
        {.name = "brilliant", .text = "Brilliant!"},
        {.name = "you_did_it", .text = "You did it!"},
        {.name = "clever_you", .text = "Clever you!"},
        {.name = "hooray", .text = "Hooray!"},
    }},
};

}  // namespace zr::languages
