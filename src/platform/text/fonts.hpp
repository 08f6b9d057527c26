#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr::text {

enum class Weight { regular, bold };

// What a requested font name resolves to: one of the app's own families, at a weight.
struct FontFace {
    std::string family;
    Weight weight = Weight::regular;
    bool known = true;  // false when the name was not in the table and the body face stands in
};

// The app's fonts: a private set made of the files in the fonts folder only, so that text looks the same on
// every machine, and the table that turns whatever name the app asks for into one of them. One per app,
// used from one thread.
class Fonts {
public:
    // Fails, with a log line, when the folder or one of the app's font files is missing or unreadable.
    static std::optional<Fonts> open(const std::filesystem::path& fonts_dir);

    Fonts(Fonts&&) noexcept;
    Fonts& operator=(Fonts&&) noexcept;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // Matches without regard to case, spaces, dashes or a ".ttf"/".otf" ending. An unknown name gives the
    // body face and is logged the first time it is asked for; an empty name is the body face, silently.
    FontFace resolve(std::string_view requested) const;

    // Every family in the set, sorted: the app's own files and nothing of the machine's.
    std::vector<std::string> families() const;

    // The families, in order, that stand in for a character the requested face does not have.
    static const std::vector<std::string_view>& fallback_families();

    struct Impl;
    const Impl& impl() const { return *impl_; }

private:
    explicit Fonts(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace zr::text
