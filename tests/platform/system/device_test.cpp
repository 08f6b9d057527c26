/*
 * Checks which links reach the system opener, and how the language and the local date are read
 * from the environment.
 */
#include "platform/system/device.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

TEST(Links, OnlyWebAndMailLinksAreHandedOn)
{
    Links links;
    std::vector<std::string> handed;
    // The comma records the link, then reports success.
    links.opener = [&](const std::string& url) { return handed.push_back(url), true; };
    EXPECT_TRUE(links.open("https://example.org/apps"));
    EXPECT_TRUE(links.compose_mail("hello@example.org", "Hi & bye"));
    for (const char* bad : {"", "file:///etc/passwd", "https://", "https://a b", "javascript:alert(1)",
                            "https://example.org/\n; rm -rf ~"}) {
        EXPECT_FALSE(links.open(bad)) << bad;
    }
    // The list also proves that no refused link reached the opener; a raw & in the subject would
    // have started another mail field.
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/apps",
                                                "mailto:hello@example.org?subject=Hi%20%26%20bye"}));
}

TEST(Device, LanguageComesFromTheLocaleAndClockCanBeFixed)
{
    setenv("LC_ALL", "fil_PH.UTF-8", 1);
    EXPECT_EQ(system_language(), "fil");
    // "C" names no language, so LANG decides.
    setenv("LC_ALL", "C", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(system_language(), "de");
    unsetenv("LC_ALL");
    // 1970 had 365 days, so this is the start of 1971.
    const WallClock fixed(86400 * 365);
    EXPECT_EQ(fixed.seconds(), 86400 * 365);
    setenv("TZ", "UTC", 1);
    EXPECT_EQ(fixed.local_date("%Y-%m-%d"), "1971-01-01");
}

}  // namespace
