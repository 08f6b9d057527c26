/*
 * Holds the on-screen words and cheers of Arabic, Greek and Turkish, each as one compile-time
 * constant. The three share one shape: five labels, thirty picture names and five cheers, with the
 * names tied to their pictures by position alone. Arabic is the one that separates sight from
 * sound: it sets .spoken_native and a .spoken line for each cheer, so a change to its .text calls
 * for the matching change in .spoken.
 */
#pragma once

#include "languages/language.hpp"

namespace zr::languages {

// Written without vowel marks, as Arabic is read; the voice is given the fully vowelled line, in the
// pausal form that ends a spoken exclamation.
inline constexpr Language kArabic{
    .english = "Arabic",
    .native = "العربية",
    .spoken_native = "عَرَبِي",
    .words = {.privacy_policy = "سياسة الخصوصية",
              .mail_subject = "مرحبًا!",
              .completed = "انتهيت!",
              .paused = "إيقاف مؤقت",
              .level = "المستوى",
              .pictures = {"يونيكورن", "حصان صغير", "مهر",       "حصان مجنح", "تنين",  "قلعة",
                           "قوس قزح",  "بالون",     "كعكة",      "زهرة",      "فراشة", "عربة",
                           "تاج",      "تفاحة",     "جزرة",      "حديقة",     "نجمة",  "قمر",
                           "شمس",      "غيمة",      "شجرة",      "بيت",       "قارب",  "طائرة ورقية",
                           "كرة",      "عصفور",     "قطة صغيرة", "أرنب",      "سمكة",  "هدية"}},
    .cheers = {{
        {.name = "ahsanta", .text = "أحسنت!", .spoken = "أَحْسَنْتَ"},
        {.name = "raia", .text = "رائع!", .spoken = "رَائِع"},
        {.name = "mumtaz", .text = "ممتاز!", .spoken = "مُمْتَاز"},
        {.name = "bravo", .text = "برافو!", .spoken = "بْرَافُو"},
        {.name = "anta_batal", .text = "أنت بطل!", .spoken = "أَنْتَ بَطَل"},
    }},
};

// The accent marks the stressed syllable and belongs to the spelling; one-syllable words such as
// Τα and σας go without. No .spoken line backs these cheers, so .text is the one place where their
// stress is written down. Ουράνιο τόξο, the rainbow at position 6, is a single entry of two words.
inline constexpr Language kGreek{
    .english = "Greek",
    .native = "Ελληνικά",
    .words = {.privacy_policy = "Πολιτική απορρήτου",
              .mail_subject = "Γεια σας!",
              .completed = "Ολοκληρώθηκε!",
              .paused = "Παύση",
              .level = "Επίπεδο",
              .pictures = {"Μονόκερος",    "Πόνι",    "Πουλαράκι", "Πήγασος",   "Δράκος",    "Κάστρο",
                           "Ουράνιο τόξο", "Μπαλόνι", "Τούρτα",    "Λουλούδι",  "Πεταλούδα", "Άμαξα",
                           "Στέμμα",       "Μήλο",    "Καρότο",    "Κήπος",     "Αστέρι",    "Φεγγάρι",
                           "Ήλιος",        "Σύννεφο", "Δέντρο",    "Σπίτι",     "Βαρκούλα",  "Χαρταετός",
                           "Μπάλα",        "Πουλάκι", "Γατάκι",    "Κουνελάκι", "Ψαράκι",    "Δώρο"}},
    .cheers = {{
        {.name = "bravo", .text = "Μπράβο!"},
        {.name = "ta_kataferes", .text = "Τα κατάφερες!"},
        {.name = "teleia", .text = "Τέλεια!"},
        {.name = "yperocha", .text = "Υπέροχα!"},
        {.name = "zito", .text = "Ζήτω!"},
    }},
};

// Names stand one to a line, so the position is the line's place counted from 0: Tek boynuzlu at,
// a horse with one horn, is 0, Taç the crown 12 and Hediye the present 29. Phrases stay whole: At
// arabası is the carriage at 11, Yavru kedi the kitten at 26. Başardın is the familiar "you did
// it" to one child, and Turkish verbs carry no gender.
inline constexpr Language kTurkish{
    .english = "Turkish",
    .native = "Türkçe",
    .words = {.privacy_policy = "Gizlilik politikası",
              .mail_subject = "Merhaba!",
              .completed = "Tamamlandı!",
              .paused = "Duraklatıldı",
              .level = "Seviye",
              .pictures = {"Tek boynuzlu at",
                           "Midilli",
                           "Tay",
                           "Pegasus",
                           "Ejderha",
                           "Şato",
                           "Gökkuşağı",
                           "Balon",
                           "Pasta",
                           "Çiçek",
                           "Kelebek",
                           "At arabası",
                           "Taç",
                           "Elma",
                           "Havuç",
                           "Bahçe",
                           "Yıldız",
                           "Ay",
                           "Güneş",
                           "Bulut",
                           "Ağaç",
                           "Ev",
                           "Tekne",
                           "Uçurtma",
                           "Top",
                           "Kuş",
                           "Yavru kedi",
                           "Tavşan",
                           "Balık",
                           "Hediye"}},
    .cheers = {{
        {.name = "aferin", .text = "Aferin!"},
        {.name = "harika", .text = "Harika!"},
        {.name = "basardin", .text = "Başardın!"},
        {.name = "cok_guzel", .text = "Çok güzel!"},
        {.name = "yasasin", .text = "Yaşasın!"},
    }},
};

}  // namespace zr::languages
