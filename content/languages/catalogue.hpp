#pragma once

#include "languages/east_asian.hpp"
#include "languages/eastern_mediterranean.hpp"
#include "languages/english.hpp"
#include "languages/germanic_nordic.hpp"
#include "languages/indic.hpp"
#include "languages/language.hpp"
#include "languages/romance.hpp"
#include "languages/slavic.hpp"
#include "languages/southeast_asian.hpp"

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
