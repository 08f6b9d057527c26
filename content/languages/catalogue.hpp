#pragma once

#include "languages/asia.hpp"
#include "languages/eastern_europe.hpp"
#include "languages/language.hpp"
#include "languages/northern_europe.hpp"
#include "languages/southeast_asia.hpp"
#include "languages/western_europe.hpp"

#include <algorithm>

namespace zr::languages {

// Every language the app ships, in the order of the languages screen: English first, then by English name.
inline constexpr std::array kLanguages{
    kEnglish,  kEnglishUK, kAfrikaans,  kArabic, kBengali,   kChinese,   kDanish,     kDutch,
    kFilipino, kFinnish,   kFrench,     kGerman, kGreek,     kHindi,     kIndonesian, kItalian,
    kJapanese, kKorean,    kMacedonian, kMalay,  kNorwegian, kPolish,    kPortuguese, kRussian,
    kSerbian,  kSpanish,   kSwedish,    kThai,   kTurkish,   kUkrainian, kVietnamese,
};

// The language with that English name, or nullptr.
constexpr const Language* find_language(std::string_view english)
{
    auto it = std::ranges::find(kLanguages, english, &Language::english);
    return it == kLanguages.end() ? nullptr : &*it;
}

}  // namespace zr::languages
