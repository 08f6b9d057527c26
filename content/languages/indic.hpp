/*
 * Bengali and Hindi are held as compile-time constants whose string_views point at UTF-8 literals,
 * so reading them allocates nothing and the views stay valid for the whole run. word_entries pairs
 * the screen words with their keys and the pictures with their ids, and cheer_entries lists the
 * sound names with their text. Neither constant sets spoken or spoken_native, so voice_line and
 * voice_native hand out the native script as written.
 */
#pragma once

#include "languages/language.hpp"

namespace zr::languages {

// A picture word is tied to its puzzle by position alone: the ninth word, কেক, goes out under
// "09". Inserting or moving one shifts the names after it.
inline constexpr Language kBengali{
    .english = "Bengali",
    .native = "বাংলা",
    .words = {.privacy_policy = "গোপনীয়তা নীতি",
              .mail_subject = "হ্যালো!",
              .completed = "হয়ে গেছে!",
              .paused = "বিরতি",
              .level = "লেভেল",
              .pictures = {"ইউনিকর্ন", "টাট্টু ঘোড়া", "ঘোড়ার ছানা", "পক্ষীরাজ ঘোড়া", "ড্রাগন",   "দুর্গ",
                           "রংধনু",    "বেলুন",      "কেক",        "ফুল",           "প্রজাপতি", "ঘোড়ার গাড়ি",
                           "মুকুট",     "আপেল",      "গাজর",       "বাগান",        "তারা",    "চাঁদ",
                           "সূর্য",     "মেঘ",       "গাছ",        "বাড়ি",         "নৌকা",    "ঘুড়ি",
                           "বল",      "পাখি",      "বিড়ালছানা",  "খরগোশ",        "মাছ",     "উপহার"}},
    .cheers = {{
        {.name = "darun", .text = "দারুণ!"},
        {.name = "khub_bhalo", .text = "খুব ভালো!"},
        {.name = "tumi_perecho", .text = "তুমি পেরেছ!"},
        {.name = "sabash", .text = "সাবাশ!"},
        {.name = "oshadharon", .text = "অসাধারণ!"},
    }},
};

// Rows hold eight names here, not six, so count words rather than lines: बगीचा closes the second
// row at index 15 and becomes "16".
inline constexpr Language kHindi{
    .english = "Hindi",
    .native = "हिन्दी",
    .words = {.privacy_policy = "गोपनीयता नीति",
              .mail_subject = "नमस्ते!",
              .completed = "हो गया!",
              .paused = "विराम",
              .level = "लेवल",
              .pictures =
                  {"यूनिकॉर्न", "टट्टू",    "बछेड़ा",          "उड़ने वाला घोड़ा", "ड्रैगन", "क़िला", "इंद्रधनुष", "गुब्बारा",
                   "केक",      "फूल",     "तितली",         "बग्घी",          "मुकुट",  "सेब",   "गाजर",   "बगीचा",
                   "तारा",    "चाँद",    "सूरज",           "बादल",          "पेड़",   "घर",   "नाव",    "पतंग",
                   "गेंद",      "चिड़िया", "बिल्ली का बच्चा", "खरगोश",         "मछली", "तोहफ़ा"}},
    .cheers = {{
        {.name = "shabash", .text = "शाबाश!"},
        {.name = "bahut_badhiya", .text = "बहुत बढ़िया!"},
        {.name = "tumne_kar_dikhaya", .text = "तुमने कर दिखाया!"},
        {.name = "kamaal_kar_diya", .text = "कमाल कर दिया!"},
        {.name = "wah", .text = "वाह!"},
    }},
};

}  // namespace zr::languages
