// The privacy page that the parents' screen shows. It is written for parents, plainly, and it says what
// the app really does; the contact address comes from the product record, so page and app agree.
#include "Assets/product.hpp"
#include "bake/recipe.hpp"

#include <string>

namespace zr::screens {
namespace {

// Builds the privacy page as one HTML string and registers it as a baked file. The page function
// writes the head with this style sheet inline, then appends the sections in reading order, and
// takes the app's name and mail address from kProduct. The registration passes the function
// itself, so add_page holds none of the text.
constexpr std::string_view kStyle = R"(
body { margin: 22px 26px; background: #fffaf4; color: #4a3a5c; font-size: 18px; line-height: 1.45 }
h1 { font-size: 34px; margin: 0 0 6px 0; color: #7a4fb0 }
h2 { font-size: 23px; margin: 22px 0 4px 0; color: #c2457a }
p { margin: 4px 0 8px 0 }
ul { margin: 4px 0 8px 0; padding-left: 26px }
li { margin: 2px 0 }
.lead { font-size: 20px; color: #513590 }
.small { font-size: 15px; color: #7b6a8c }
)";

std::string page()
{
    // Made into std::string so that the + chains below can join them to literals. Both enter the
    // markup as they are, so the record must hold text that is valid inside HTML.
    const std::string name(kProduct.name);
    const std::string mail(kProduct.contact_mail);
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Privacy</title><style>";
    html += kStyle;
    html += "</style></head><body>\n";
    html += "<h1>Privacy</h1>\n";
    html += "<p class=\"lead\">" + name +
            " is a game for children from two to six. We made it so that it learns nothing about your child "
            "and tells no one anything.</p>\n";
    html += "<h2>What the app collects</h2>\n"
            "<p>Nothing. It asks for no name, no age, no photo and no place. It has no accounts and no "
            "sign-in, and it does not read your contacts, camera, microphone or location.</p>\n";
    html += "<h2>What the app sends</h2>\n"
            "<p>Nothing. Every picture, sound and word is inside the app, so it plays without the internet. "
            "It reports nothing about how it is used, to us or to anyone else.</p>\n";
    html += "<h2>Adverts and purchases</h2>\n"
            "<p>There are none: no adverts and nothing to buy.</p>\n";
    // Fixed text: nothing here reads the app's settings, so a newly stored value has to be added
    // to this list by hand.
    html +=
        "<h2>What stays on this device</h2>\n"
        "<p>The app remembers a few settings so that it is ready the way you left it:</p>\n<ul>"
        "<li>the language you chose and whether the music plays;</li>"
        "<li>game settings such as the jigsaw size and puzzle difficulty, and which puzzles are done;</li>"
        "<li>the day the app was first opened.</li></ul>\n"
        "<p>It also keeps pictures it has drawn for the jigsaw in its own cache folder, so they open "
        "faster. All of this stays on this device and goes away when you remove the app.</p>\n";
    html +=
        "<h2>Links for grown-ups</h2>\n"
        "<p>A few buttons lead outside the app: the ones in this parents' area open your mail app, the app "
        "store or our web page, and the rating button on the home screen opens the store's rating. They act "
        "only "
        "when tapped, and those places have their own privacy rules.</p>\n";
    // The address appears twice, once as the mailto target and once as the words to tap, so it can
    // still be read and copied where no mail app opens.
    html += "<h2>Questions</h2>\n"
            "<p>We are happy to help. Write to us at <a href=\"mailto:" +
            mail + "\">" + mail + "</a>.</p>\n";
    html += "<p class=\"small\">If the app ever changes how it treats your information, this page will say "
            "so first.</p>\n";
    html += "</body></html>\n";
    return html;
}

void add_page(bake::Registry& registry)
{
    // The path is relative, and .bytes receives page uncalled.
    registry.add(bake::FileRecipe{.path = "common/Privacy.htm", .bytes = page});
}

const bake::Recipes privacy{add_page};

}  // namespace
}  // namespace zr::screens
