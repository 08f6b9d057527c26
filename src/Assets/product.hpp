#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zr {

// Who makes the app and where its outward links lead. Every identity value of a release lives here and
// nowhere else; the privacy page is baked from the same record, so it names the same contact address.
struct Product {
    std::string_view name;            // as the parents' pages write it
    std::string_view apkID;           // the package identifier, in reverse-domain form
    std::string_view appID;           // the numeric store identifier, for the rating popup
    std::string_view contact_mail;    // where parents write to
    std::string_view store_details;   // the store's page of one app; the package identifier follows it
    std::string_view store_window;    // the store's product window; the numeric identifier follows it
    std::string_view more_apps_url;   // the store's list of the maker's apps
    std::string_view social_app_url;  // the maker's social page as its app opens it
    std::string_view social_web_url;  // the same page in a browser

    std::string store_page() const { return details_of(apkID); }
    std::string details_of(std::string_view package) const
    {
        return std::string(store_details) + std::string(package);
    }
    std::string window_of(std::string_view store_id) const
    {
        return std::string(store_window) + std::string(store_id);
    }
};

// Neutral values: every address lies under example.org, which is reserved and reaches no one.
inline constexpr Product kProduct{
    .name = "Ziroza",
    .apkID = "org.example.ziroza",
    .appID = "100000001",
    .contact_mail = "hello@example.org",
    .store_details = "https://store.example.org/apps/details?id=",
    .store_window = "https://store.example.org/apps/product?id=",
    .more_apps_url = "https://store.example.org/apps/developer?id=example.org",
    .social_app_url = "social-example://page/ziroza",
    .social_web_url = "https://social.example.org/ziroza",
};

// The maker's other apps, as the more-apps pages promote them. They are invented, and so are their
// identifiers; their banners and icons are baked under their `art` name.
struct PromotedApp {
    std::string_view title;     // as its banner writes it
    std::string_view package;   // the package identifier
    std::string_view store_id;  // the numeric store identifier
    std::string_view art;       // the base name of its banner and icon pictures
};

inline constexpr std::array<PromotedApp, 8> kPromotedApps{{
    {"Paint Pots", "org.example.paintpots", "100000011", "paint-pots"},
    {"Cupcake Corner", "org.example.cupcakes", "100000012", "cupcake-corner"},
    {"Starry Barn", "org.example.starrybarn", "100000013", "starry-barn"},
    {"Rainbow Rides", "org.example.rainbowrides", "100000014", "rainbow-rides"},
    {"Meadow Music", "org.example.meadowmusic", "100000015", "meadow-music"},
    {"Bubble Bath", "org.example.bubblebath", "100000016", "bubble-bath"},
    {"Sleepy Clouds", "org.example.sleepyclouds", "100000017", "sleepy-clouds"},
    {"Flower Garden", "org.example.flowergarden", "100000018", "flower-garden"},
}};

}  // namespace zr
