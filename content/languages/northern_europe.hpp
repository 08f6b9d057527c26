/*
 * Seven independent Language constants feed the same two readers: word_entries turns the words
 * into key and text pairs, and cheer_entries pairs each sound name with its written text. Their
 * order here changes nothing, but the designators inside a constant must follow the order of the
 * fields in Language, or the code does not compile. None of them sets spoken or spoken_native,
 * which are then empty string_views, so voice_line and voice_native fall back to the written text.
 */
#pragma once

// The Germanic and Nordic languages.
#include "languages/language.hpp"

namespace zr::languages {

// The cheers take two pairs of braces, one for std::array and one for the plain array inside it,
// because each element opens with a brace of its own. The pictures are bare strings, so a single
// pair is enough there. The english and native fields are equal here, but they serve different
// uses: one is a lookup key, the other is shown.
inline constexpr Language kAfrikaans{
    .english = "Afrikaans",
    .native = "Afrikaans",
    .words = {.privacy_policy = "Privaatheidsbeleid",
              .mail_subject = "Hallo!",
              .completed = "Klaar!",
              .paused = "Gepouseer",
              .level = "Vlak",
              .pictures = {"Eenhoring", "Ponie",  "Vulletjie", "Pegasus", "Draak",       "Kasteel",
                           "Reënboog",  "Ballon", "Koek",      "Blom",    "Skoenlapper", "Koets",
                           "Kroon",     "Appel",  "Wortel",    "Tuin",    "Ster",        "Maan",
                           "Son",       "Wolk",   "Boom",      "Huis",    "Boot",        "Vlieër",
                           "Bal",       "Voël",   "Katjie",    "Hasie",   "Vis",         "Geskenk"}},
    .cheers = {{
        {.name = "mooi_so", .text = "Mooi so!"},
        {.name = "knap_gedaan", .text = "Knap gedaan!"},
        {.name = "jy_het_dit_gedoen", .text = "Jy het dit gedoen!"},
        {.name = "baie_goed", .text = "Baie goed!"},
        {.name = "fantasties", .text = "Fantasties!"},
    }},
};

// "Sky" is Danish for cloud, so it belongs at index 19, puzzle "20". "Drage" alone can mean a
// dragon or a kite. Puzzle "05" therefore has "Drage" and puzzle "24" the longer "Flyvedrage",
// which keeps the two pictures apart.
inline constexpr Language kDanish{
    .english = "Danish",
    .native = "Dansk",
    .words = {.privacy_policy = "Privatlivspolitik",
              .mail_subject = "Hej!",
              .completed = "Færdig!",
              .paused = "Pause",
              .level = "Niveau",
              .pictures = {"Enhjørning", "Pony",   "Føl",     "Pegasus", "Drage",      "Slot",
                           "Regnbue",    "Ballon", "Kage",    "Blomst",  "Sommerfugl", "Karet",
                           "Krone",      "Æble",   "Gulerod", "Have",    "Stjerne",    "Måne",
                           "Sol",        "Sky",    "Træ",     "Hus",     "Båd",        "Flyvedrage",
                           "Bold",       "Fugl",   "Killing", "Kanin",   "Fisk",       "Gave"}},
    .cheers = {{
        {.name = "godt_klaret", .text = "Godt klaret!"},
        {.name = "super", .text = "Super!"},
        {.name = "du_klarede_det", .text = "Du klarede det!"},
        {.name = "flot_gjort", .text = "Flot gjort!"},
        {.name = "hurra", .text = "Hurra!"},
    }},
};

// The sound name "super" also occurs in the Danish and German constants. That does not clash,
// since the speech folder is named after the english field, so a name has to be unique only within
// its own language. cheer_entries does not derive a name from its text: changing "Knap hoor!"
// leaves "knap_hoor" as it is, and the two must be kept in step by hand.
inline constexpr Language kDutch{
    .english = "Dutch",
    .native = "Nederlands",
    .words = {.privacy_policy = "Privacybeleid",
              .mail_subject = "Hallo!",
              .completed = "Klaar!",
              .paused = "Pauze",
              .level = "Level",
              .pictures = {"Eenhoorn",  "Pony",   "Veulen", "Pegasus",   "Draak",   "Kasteel",
                           "Regenboog", "Ballon", "Taart",  "Bloem",     "Vlinder", "Koets",
                           "Kroon",     "Appel",  "Wortel", "Tuin",      "Ster",    "Maan",
                           "Zon",       "Wolk",   "Boom",   "Huis",      "Boot",    "Vlieger",
                           "Bal",       "Vogel",  "Katje",  "Konijntje", "Vis",     "Cadeau"}},
    .cheers = {{
        {.name = "goed_zo", .text = "Goed zo!"},
        {.name = "super", .text = "Super!"},
        {.name = "het_is_je_gelukt", .text = "Het is je gelukt!"},
        {.name = "knap_hoor", .text = "Knap hoor!"},
        {.name = "hoera", .text = "Hoera!"},
    }},
};

// Some words have a second meaning that only the picture settles: "Schloss" can be a castle or a
// lock, and at index 5 it names the castle of puzzle "06". "Luftballon" at "08" and "Ball" at "25"
// are likewise separate pictures, so neither can be shortened to the other.
inline constexpr Language kGerman{
    .english = "German",
    .native = "Deutsch",
    .words = {.privacy_policy = "Datenschutz",
              .mail_subject = "Hallo!",
              .completed = "Geschafft!",
              .paused = "Pause",
              .level = "Level",
              .pictures = {"Einhorn",    "Pony",       "Fohlen",   "Pegasus", "Drache",        "Schloss",
                           "Regenbogen", "Luftballon", "Kuchen",   "Blume",   "Schmetterling", "Kutsche",
                           "Krone",      "Apfel",      "Karotte",  "Garten",  "Stern",         "Mond",
                           "Sonne",      "Wolke",      "Baum",     "Haus",    "Boot",          "Flugdrachen",
                           "Ball",       "Vogel",      "Kätzchen", "Häschen", "Fisch",         "Geschenk"}},
    .cheers = {{
        {.name = "gut_gemacht", .text = "Gut gemacht!"},
        {.name = "super", .text = "Super!"},
        {.name = "du_hast_es_geschafft", .text = "Du hast es geschafft!"},
        {.name = "wunderbar", .text = "Wunderbar!"},
        {.name = "klasse", .text = "Klasse!"},
    }},
};

// Much of this matches the Danish constant, yet the spellings differ in small ways. The cheer here
// is "du_klarte_det", against "du_klarede_det" in Danish and "du_klarade_det" in Swedish. A line
// copied from a neighbour compiles just as well, so compare it letter by letter.
inline constexpr Language kNorwegian{
    .english = "Norwegian",
    .native = "Norsk",
    .words = {.privacy_policy = "Personvern",
              .mail_subject = "Hei!",
              .completed = "Ferdig!",
              .paused = "Pause",
              .level = "Nivå",
              .pictures = {"Enhjørning", "Ponni",   "Føll",     "Pegasus", "Drage",      "Slott",
                           "Regnbue",    "Ballong", "Kake",     "Blomst",  "Sommerfugl", "Vogn",
                           "Krone",      "Eple",    "Gulrot",   "Hage",    "Stjerne",    "Måne",
                           "Sol",        "Sky",     "Tre",      "Hus",     "Båt",        "Papirdrage",
                           "Ball",       "Fugl",    "Kattunge", "Kanin",   "Fisk",       "Gave"}},
    .cheers = {{
        {.name = "bra_jobba", .text = "Bra jobba!"},
        {.name = "supert", .text = "Supert!"},
        {.name = "du_klarte_det", .text = "Du klarte det!"},
        {.name = "flott", .text = "Flott!"},
        {.name = "hurra", .text = "Hurra!"},
    }},
};

// A string_view counts bytes, not letters: "Träd" has four letters but a size of five in UTF-8,
// because "ä" takes two bytes. Code that measures or cuts these words has to allow for that. As in
// Danish, the kite needs its longer name, "Pappersdrake", beside the dragon's "Drake".
inline constexpr Language kSwedish{
    .english = "Swedish",
    .native = "Svenska",
    .words = {.privacy_policy = "Integritetspolicy",
              .mail_subject = "Hej!",
              .completed = "Klart!",
              .paused = "Paus",
              .level = "Nivå",
              .pictures = {"Enhörning", "Ponny",   "Föl",      "Pegasus",  "Drake",   "Slott",
                           "Regnbåge",  "Ballong", "Tårta",    "Blomma",   "Fjäril",  "Vagn",
                           "Krona",     "Äpple",   "Morot",    "Trädgård", "Stjärna", "Måne",
                           "Sol",       "Moln",    "Träd",     "Hus",      "Båt",     "Pappersdrake",
                           "Boll",      "Fågel",   "Kattunge", "Kanin",    "Fisk",    "Present"}},
    .cheers = {{
        {.name = "bra_jobbat", .text = "Bra jobbat!"},
        {.name = "superbra", .text = "Superbra!"},
        {.name = "du_klarade_det", .text = "Du klarade det!"},
        {.name = "snyggt", .text = "Snyggt!"},
        {.name = "hurra", .text = "Hurra!"},
    }},
};

// "Sinä onnistuit!" shows how a sound name is formed: lower case, the space as an underscore, the
// final mark dropped and "ä" written as "a", which gives "sina_onnistuit". The name has to stay
// ASCII while the text keeps its accents. The title is looked up by "Finnish", not by "Suomi".
inline constexpr Language kFinnish{
    .english = "Finnish",
    .native = "Suomi",
    .words = {.privacy_policy = "Tietosuojakäytäntö",
              .mail_subject = "Hei!",
              .completed = "Valmis!",
              .paused = "Tauko",
              .level = "Taso",
              .pictures = {"Yksisarvinen", "Poni",      "Varsa",       "Pegasos",  "Lohikäärme", "Linna",
                           "Sateenkaari",  "Ilmapallo", "Kakku",       "Kukka",    "Perhonen",   "Vaunut",
                           "Kruunu",       "Omena",     "Porkkana",    "Puutarha", "Tähti",      "Kuu",
                           "Aurinko",      "Pilvi",     "Puu",         "Talo",     "Vene",       "Leija",
                           "Pallo",        "Lintu",     "Kissanpentu", "Pupu",     "Kala",       "Lahja"}},
    .cheers = {{
        {.name = "hienoa", .text = "Hienoa!"},
        {.name = "hyvin_tehty", .text = "Hyvin tehty!"},
        {.name = "sina_onnistuit", .text = "Sinä onnistuit!"},
        {.name = "mahtavaa", .text = "Mahtavaa!"},
        {.name = "hurraa", .text = "Hurraa!"},
    }},
};

}  // namespace zr::languages
