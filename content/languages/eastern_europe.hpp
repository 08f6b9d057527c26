/*
 * Holds the on-screen words and cheers of seven languages as compile-time constants, ordered by
 * English name. catalogue.hpp copies them into kLanguages through a list written by hand, so a
 * constant added here stays unknown to find_language() until it is listed there. No language in
 * this file sets .spoken_native, and among the cheers just the Ukrainian molodets has a .spoken
 * line. Cheer names repeat between languages, bravo in Greek, Macedonian and Serbian, molodets in
 * Russian and Ukrainian, so a name identifies a cheer only together with its language.
 */
#pragma once

// The Slavic languages, Greek and Turkish.
#include "languages/language.hpp"

namespace zr::languages {

// Γεια σας in the mail subject is the polite or plural greeting, while Τα κατάφερες speaks to one
// child in the familiar form; keep the two apart when rewording. Τέλεια and Υπέροχα serve as
// adverbs here, and the verb in Τα κατάφερες shows no gender, so these cheers suit girls and boys
// alike.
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

// Змеј is the dragon at position 4, and Хартиен змеј, a paper dragon, is the kite at 23; without
// its first word the kite would read as a second dragon. kSerbian has the same pair in Змај and
// Папирни змај. Ѕвезда begins with the Cyrillic letter Dze and Јаболко with Je, which look like
// Latin S and J, so a search typed in Latin letters misses them.
inline constexpr Language kMacedonian{
    .english = "Macedonian",
    .native = "Македонски",
    .words = {.privacy_policy = "Политика за приватност",
              .mail_subject = "Здраво!",
              .completed = "Готово!",
              .paused = "Пауза",
              .level = "Ниво",
              .pictures = {"Еднорог",  "Пони",    "Ждребе", "Пегаз",   "Змеј",      "Замок",
                           "Виножито", "Балон",   "Торта",  "Цвет",    "Пеперутка", "Кочија",
                           "Круна",    "Јаболко", "Морков", "Градина", "Ѕвезда",    "Месечина",
                           "Сонце",    "Облак",   "Дрво",   "Куќа",    "Чамец",     "Хартиен змеј",
                           "Топка",    "Птица",   "Маче",   "Зајче",   "Риба",      "Подарок"}},
    .cheers = {{
        {.name = "bravo", .text = "Браво!"},
        {.name = "odlicno", .text = "Одлично!"},
        {.name = "ti_uspea", .text = "Ти успеа!"},
        {.name = "super", .text = "Супер!"},
        {.name = "prekrasno", .text = "Прекрасно!"},
    }},
};

// Udało ci się is impersonal, roughly "it worked out for you". A direct "you did it" would need a
// past tense that differs for a boy and a girl, as in zrobiłeś and zrobiłaś. Several picture names
// are the diminutives used with children, such as Domek for dom and Rybka for ryba; a new name
// should keep that tone.
inline constexpr Language kPolish{
    .english = "Polish",
    .native = "Polski",
    .words = {.privacy_policy = "Polityka prywatności",
              .mail_subject = "Cześć!",
              .completed = "Gotowe!",
              .paused = "Pauza",
              .level = "Poziom",
              .pictures = {"Jednorożec", "Kucyk",   "Źrebak",    "Pegaz",     "Smok",     "Zamek",
                           "Tęcza",      "Balonik", "Tort",      "Kwiatek",   "Motyl",    "Kareta",
                           "Korona",     "Jabłko",  "Marchewka", "Ogród",     "Gwiazdka", "Księżyc",
                           "Słońce",     "Chmurka", "Drzewo",    "Domek",     "Łódka",    "Latawiec",
                           "Piłka",      "Ptaszek", "Kotek",     "Króliczek", "Rybka",    "Prezent"}},
    .cheers = {{
        {.name = "brawo", .text = "Brawo!"},
        {.name = "swietnie", .text = "Świetnie!"},
        {.name = "udalo_ci_sie", .text = "Udało ci się!"},
        {.name = "dobra_robota", .text = "Dobra robota!"},
        {.name = "hura", .text = "Hura!"},
    }},
};

// У тебя получилось avoids the gendered past tense just as the Polish cheer does, and Умница and
// Молодец are said to girls and boys alike. The letter ё is written out in Жеребёнок, Звёздочка
// and Котёнок, though Russian print often has a plain е, so a search for Котенок finds nothing.
// Замок at position 5 is the castle; the same letters stressed on the last syllable mean a lock.
inline constexpr Language kRussian{
    .english = "Russian",
    .native = "Русский",
    .words = {.privacy_policy = "Политика конфиденциальности",
              .mail_subject = "Привет!",
              .completed = "Готово!",
              .paused = "Пауза",
              .level = "Уровень",
              .pictures = {"Единорог", "Пони",   "Жеребёнок", "Пегас",  "Дракон",    "Замок",
                           "Радуга",   "Шарик",  "Торт",      "Цветок", "Бабочка",   "Карета",
                           "Корона",   "Яблоко", "Морковка",  "Сад",    "Звёздочка", "Луна",
                           "Солнышко", "Облако", "Дерево",    "Домик",  "Лодка",     "Воздушный змей",
                           "Мяч",      "Птичка", "Котёнок",   "Зайчик", "Рыбка",     "Подарок"}},
    .cheers = {{
        {.name = "molodets", .text = "Молодец!"},
        {.name = "umnitsa", .text = "Умница!"},
        {.name = "u_tebya_poluchilos", .text = "У тебя получилось!"},
        {.name = "zdorovo", .text = "Здорово!"},
        {.name = "otlichno", .text = "Отлично!"},
    }},
};

// Serbian in Cyrillic, its official script.
inline constexpr Language kSerbian{
    .english = "Serbian",
    .native = "Српски",
    .words = {.privacy_policy = "Политика приватности",
              .mail_subject = "Здраво!",
              .completed = "Готово!",
              .paused = "Пауза",
              .level = "Ниво",
              .pictures = {"Једнорог", "Пони",   "Ждребе",    "Пегаз", "Змај",   "Замак",
                           "Дуга",     "Балон",  "Торта",     "Цвет",  "Лептир", "Кочија",
                           "Круна",    "Јабука", "Шаргарепа", "Башта", "Звезда", "Месец",
                           "Сунце",    "Облак",  "Дрво",      "Кућа",  "Чамац",  "Папирни змај",
                           "Лопта",    "Птица",  "Маче",      "Зека",  "Риба",   "Поклон"}},
    .cheers = {{
        {.name = "bravo", .text = "Браво!"},
        {.name = "odlicno", .text = "Одлично!"},
        {.name = "svaka_cast", .text = "Свака част!"},
        {.name = "super", .text = "Супер!"},
        {.name = "sjajno", .text = "Сјајно!"},
    }},
};

// Turkish has two letters i: dotted i with the capital İ, and dotless ı with the capital I. A
// change of case that ignores the language would turn Midilli into MIDILLI, which has the wrong
// letter, so these words need Turkish case rules. The cheer names avoid the matter by being plain
// ASCII: basardin for Başardın, cok_guzel for Çok güzel.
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

// The Ukrainian voice stresses "Молодець" on the wrong syllable, so that cheer is given as phonemes.
inline constexpr Language kUkrainian{
    .english = "Ukrainian",
    .native = "Українська",
    .words = {.privacy_policy = "Політика конфіденційності",
              .mail_subject = "Привіт!",
              .completed = "Готово!",
              .paused = "Пауза",
              .level = "Рівень",
              .pictures = {"Єдиноріг", "Поні",     "Лоша",      "Пегас",     "Дракон",  "Замок",
                           "Веселка",  "Кулька",   "Торт",      "Квітка",    "Метелик", "Карета",
                           "Корона",   "Яблуко",   "Морквинка", "Сад",       "Зірочка", "Місяць",
                           "Сонечко",  "Хмаринка", "Дерево",    "Будиночок", "Човен",   "Повітряний змій",
                           "М’ячик",   "Пташка",   "Кошеня",    "Зайчик",    "Рибка",   "Подарунок"}},
    .cheers = {{
        {.name = "molodets", .text = "Молодець!", .spoken = "[[molod'Ets]]"},
        {.name = "chudovo", .text = "Чудово!"},
        {.name = "u_tebe_vyishlo", .text = "У тебе вийшло!"},
        {.name = "rozumnytsia", .text = "Розумниця!"},
        {.name = "tak_trymaty", .text = "Так тримати!"},
    }},
};

}  // namespace zr::languages
