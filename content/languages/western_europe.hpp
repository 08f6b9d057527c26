#pragma once

// English and the Romance languages.
#include "languages/language.hpp"

namespace zr::languages {

// The plainest list to check the others against, as its thirty words name the pictures in English:
// "Unicorn" at index 0 is puzzle "01", "Carriage" at index 11 is "12" and "Present" at index 29 is
// "30". A translation has to name the same thing at the same index.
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

// The words are a full copy of those in kEnglish, not a reference to them, so a change of wording
// has to be made twice. What differs is the key, the native name and three of the five cheers.
// "well_done" and "you_did_it" occur in both, yet each language has its own speech folder, so each
// needs its own sound.
inline constexpr Language kEnglishUK{
    .english = "English(UK)",
    .native = "British English",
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

// French sets a no-break space before "!" so that the mark never starts a line of its own.
inline constexpr Language kFrench{
    .english = "French",
    .native = "Français",
    .words = {.privacy_policy = "Politique de confidentialité",
              .mail_subject = "Bonjour\u00a0!",
              .completed = "Terminé\u00a0!",
              .paused = "Pause",
              .level = "Niveau",
              .pictures = {"Licorne",     "Poney",  "Poulain", "Pégase", "Dragon",   "Château",
                           "Arc-en-ciel", "Ballon", "Gâteau",  "Fleur",  "Papillon", "Carrosse",
                           "Couronne",    "Pomme",  "Carotte", "Jardin", "Étoile",   "Lune",
                           "Soleil",      "Nuage",  "Arbre",   "Maison", "Bateau",   "Cerf-volant",
                           "Balle",       "Oiseau", "Chaton",  "Lapin",  "Poisson",  "Cadeau"}},
    .cheers = {{
        {.name = "bravo", .text = "Bravo\u00a0!"},
        {.name = "super", .text = "Super\u00a0!"},
        {.name = "tu_as_reussi", .text = "Tu as réussi\u00a0!"},
        {.name = "bien_joue", .text = "Bien joué\u00a0!"},
        {.name = "genial", .text = "Génial\u00a0!"},
    }},
};

// An apostrophe cannot simply be dropped from a sound name without joining two words, so "Ce l'hai
// fatta!" becomes "ce_l_hai_fatta", with an underscore in its place. "Palloncino" at index 7 is
// the balloon and "Palla" at index 24 the ball. The two are easy to mix up when the list is
// edited.
inline constexpr Language kItalian{
    .english = "Italian",
    .native = "Italiano",
    .words = {.privacy_policy = "Informativa sulla privacy",
              .mail_subject = "Ciao!",
              .completed = "Finito!",
              .paused = "Pausa",
              .level = "Livello",
              .pictures = {"Unicorno",   "Pony",       "Puledro", "Pegaso",      "Drago",    "Castello",
                           "Arcobaleno", "Palloncino", "Torta",   "Fiore",       "Farfalla", "Carrozza",
                           "Corona",     "Mela",       "Carota",  "Giardino",    "Stella",   "Luna",
                           "Sole",       "Nuvola",     "Albero",  "Casa",        "Barca",    "Aquilone",
                           "Palla",      "Uccellino",  "Gattino", "Coniglietto", "Pesce",    "Regalo"}},
    .cheers = {{
        {.name = "bravo", .text = "Bravo!"},
        {.name = "ottimo_lavoro", .text = "Ottimo lavoro!"},
        {.name = "ce_l_hai_fatta", .text = "Ce l'hai fatta!"},
        {.name = "fantastico", .text = "Fantastico!"},
        {.name = "evviva", .text = "Evviva!"},
    }},
};

// Brazilian Portuguese, spoken by most of the language's families.
inline constexpr Language kPortuguese{
    .english = "Portuguese",
    .native = "Português",
    .words = {.privacy_policy = "Política de privacidade",
              .mail_subject = "Olá!",
              .completed = "Concluído!",
              .paused = "Pausa",
              .level = "Nível",
              .pictures = {"Unicórnio", "Pônei",      "Potrinho", "Pégaso",    "Dragão",    "Castelo",
                           "Arco-íris", "Balão",      "Bolo",     "Flor",      "Borboleta", "Carruagem",
                           "Coroa",     "Maçã",       "Cenoura",  "Jardim",    "Estrela",   "Lua",
                           "Sol",       "Nuvem",      "Árvore",   "Casa",      "Barco",     "Pipa",
                           "Bola",      "Passarinho", "Gatinho",  "Coelhinho", "Peixe",     "Presente"}},
    .cheers = {{
        {.name = "muito_bem", .text = "Muito bem!"},
        {.name = "parabens", .text = "Parabéns!"},
        {.name = "voce_conseguiu", .text = "Você conseguiu!"},
        {.name = "mandou_bem", .text = "Mandou bem!"},
        {.name = "que_legal", .text = "Que legal!"},
    }},
};

// Exclamations open with "¡" as well as closing with "!", and both marks belong to the text only:
// "¡Lo lograste!" has the name "lo_lograste". "Fantástico" loses its accent in the same way and so
// ends up with the same name as the Italian cheer, in another folder. "Cometa" is the kite of
// puzzle "24", not a comet, and "Globo" is the balloon of "08".
inline constexpr Language kSpanish{
    .english = "Spanish",
    .native = "Español",
    .words = {.privacy_policy = "Política de privacidad",
              .mail_subject = "¡Hola!",
              .completed = "¡Terminado!",
              .paused = "Pausa",
              .level = "Nivel",
              .pictures = {"Unicornio", "Poni",    "Potrillo",  "Pegaso",   "Dragón",   "Castillo",
                           "Arcoíris",  "Globo",   "Pastel",    "Flor",     "Mariposa", "Carroza",
                           "Corona",    "Manzana", "Zanahoria", "Jardín",   "Estrella", "Luna",
                           "Sol",       "Nube",    "Árbol",     "Casa",     "Barco",    "Cometa",
                           "Pelota",    "Pájaro",  "Gatito",    "Conejito", "Pez",      "Regalo"}},
    .cheers = {{
        {.name = "muy_bien", .text = "¡Muy bien!"},
        {.name = "genial", .text = "¡Genial!"},
        {.name = "lo_lograste", .text = "¡Lo lograste!"},
        {.name = "bravo", .text = "¡Bravo!"},
        {.name = "fantastico", .text = "¡Fantástico!"},
    }},
};

}  // namespace zr::languages
