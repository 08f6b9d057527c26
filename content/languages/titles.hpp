/*
 * Pairs 31 language names with their home screen titles in one compile-time array that needs no
 * Language constant. The two sides meet only through the English name, so a renamed language has
 * to be renamed in both places.
 */
#pragma once

#include <array>
#include <string_view>

namespace zr::languages {

// The home screen's title in each language, keyed by the language's English name. The theme's
// configuration carries the same table; "Ziroza" stays in Latin letters in every script, as a name.
struct Title {
    // Must match Language::english byte for byte: "English(UK)" has no space before the bracket.
    std::string_view language;
    std::string_view title;
};

// The array's length is deduced from the list, which works because each element is spelled out as
// a Title. The two English entries come first and the rest follow alphabetically. Nothing here
// rejects a repeated name.
inline constexpr std::array kTitles{
    Title{"English", "Ziroza Pony Playtime"},
    Title{"English(UK)", "Ziroza Pony Playtime"},
    Title{"Afrikaans", "Ziroza Ponie-speelpret"},
    Title{"Arabic", "ألعاب المهور مع Ziroza"},
    Title{"Bengali", "Ziroza: ছোট্ট ঘোড়ার মজার খেলা"},
    Title{"Chinese", "Ziroza 小马乐园"},
    Title{"Danish", "Ziroza Ponyleg for børn"},
    Title{"Dutch", "Ziroza Ponypret"},
    Title{"Filipino", "Ziroza: Laro ng mga Poni"},
    Title{"Finnish", "Ziroza Ponileikit"},
    Title{"French", "Ziroza\u00a0: jeux de poneys"},
    Title{"German", "Ziroza Ponyspaß für Kinder"},
    Title{"Greek", "Ziroza: Παιχνίδια με πόνι"},
    Title{"Hindi", "Ziroza: पोनी के मज़ेदार खेल"},
    Title{"Indonesian", "Ziroza: Main Bareng Poni"},
    Title{"Italian", "Ziroza: giochi con i pony"},
    Title{"Japanese", "Ziroza ポニーとあそぼう"},
    Title{"Korean", "Ziroza 조랑말 놀이터"},
    Title{"Macedonian", "Ziroza: Игри со понија"},
    Title{"Malay", "Ziroza: Main Bersama Kuda Padi"},
    Title{"Norwegian", "Ziroza Ponnimoro"},
    Title{"Polish", "Ziroza: Zabawy z kucykami"},
    Title{"Portuguese", "Ziroza: Brincadeiras com pôneis"},
    Title{"Russian", "Ziroza: Игры с пони"},
    Title{"Serbian", "Ziroza: Игре са понијима"},
    Title{"Spanish", "Ziroza: juegos de ponis"},
    Title{"Swedish", "Ziroza Ponnylek"},
    Title{"Thai", "Ziroza ม้าน้อยแสนสนุก"},
    Title{"Turkish", "Ziroza: Midilli Oyunları"},
    Title{"Ukrainian", "Ziroza: Ігри з поні"},
    Title{"Vietnamese", "Ziroza: Vui cùng ngựa con"},
};

}  // namespace zr::languages
