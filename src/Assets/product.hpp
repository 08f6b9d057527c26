#pragma once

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
    std::string_view more_apps_url;   // the store's list of the maker's apps
    std::string_view social_app_url;  // the maker's social page as its app opens it
    std::string_view social_web_url;  // the same page in a browser

    std::string store_page() const { return std::string(store_details) + std::string(apkID); }
};

// Neutral values: every address lies under example.org, which is reserved and reaches no one.
inline constexpr Product kProduct{
    .name = "Ziroza",
    .apkID = "org.example.ziroza",
    .appID = "100000001",
    .contact_mail = "hello@example.org",
    .store_details = "https://store.example.org/apps/details?id=",
    .more_apps_url = "https://store.example.org/apps/developer?id=example.org",
    .social_app_url = "social-example://page/ziroza",
    .social_web_url = "https://social.example.org/ziroza",
};

}  // namespace zr
