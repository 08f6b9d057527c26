#pragma once

#include "app/app.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/input/touch.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zr::testing {

inline constexpr const char* kBefore = "Test.before";

// A plain screen to come from (and a home, where the app has none yet), so that the screens under test
// have somewhere to go back to.
class BeforeScene : public Scene {};

// A real app on a screen of a given size, in a data folder of its own, with links that reach no browser.
class ScreensApp {
public:
    explicit ScreensApp(int width = 1280, int height = 720,
                        const std::function<void(Preferences&)>& stored = {})
        : folder_(std::filesystem::temp_directory_path() /
                  ("zr-screens-" + std::to_string(std::random_device{}())))
    {
        if (stored) {
            std::filesystem::create_directories(folder_);
            Preferences prefs(folder_);
            stored(prefs);
        }
        app = std::make_unique<App>(AppOptions{.screen_width = width,
                                               .screen_height = height,
                                               .data_dir = folder_,
                                               .locale = "en",
                                               .resources = ZIROZA_BUILD_DIR,
                                               .wall_seconds = 1'800'000'000,
                                               .sound_device = false});
        app->links.opener = [this](const std::string& url) { return can_open(url); };
        app->engine.scenes.add(kBefore, [] { return std::make_unique<BeforeScene>(); });
        if (!app->engine.scenes.knows(kHomeScene))
            app->engine.scenes.add(kHomeScene, [] { return std::make_unique<BeforeScene>(); });
        app->start();
        app->open(kBefore);
        run(100);
        app->audio.heard();
    }
    ~ScreensApp()
    {
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Whether the system would open a link; every link opens unless a test says otherwise.
    std::function<bool(const std::string&)> can_open = [](const std::string&) { return true; };

    void run(int ms)
    {
        for (int t = 0; t < ms; t += 17) app->step();
    }
    const Layout& layout() const { return app->services.layout; }
    std::string scene() const { return app->engine.scenes.current(); }

    void tap(Vec2 p)
    {
        app->engine.touch.press(p);
        app->engine.touch.release(p);
        run(20);
    }
    void drag(Vec2 from, Vec2 to)
    {
        TouchInput& touch = app->engine.touch;
        touch.press(from);
        for (int i = 1; i <= 6; ++i) touch.move(from + (to - from) * (static_cast<float>(i) / 6));
        touch.release(to);
        run(20);
    }

    // Every node of the stage below a root, front to back not implied.
    std::vector<Node*> nodes(Node* root = nullptr) const
    {
        std::vector<Node*> out;
        std::function<void(Node&)> walk = [&](Node& n) {
            out.push_back(&n);
            for (const auto& child : n.children()) walk(*child);
        };
        walk(root ? *root : static_cast<Node&>(app->engine.stage));
        return out;
    }
    Text* text(const std::string& words) const
    {
        for (Node* n : nodes()) {
            if (auto* t = dynamic_cast<Text*>(n); t && t->text() == words) return t;
        }
        return nullptr;
    }
    Node* named(const std::string& name) const
    {
        for (Node* n : nodes()) {
            if (n->name == name && !n->removed()) return n;
        }
        return nullptr;
    }
    std::optional<std::string> stored(const std::string& key) const { return app->prefs.get(key).as_text(); }
    std::vector<std::string> heard()
    {
        std::vector<std::string> files;
        // Heard files are named by their place on disk; compare them by their resource path.
        const std::string root = std::filesystem::path(ZIROZA_BUILD_DIR).string() + "/";
        for (const auto& h : app->audio.heard())
            files.push_back(h.file.rfind(root, 0) == 0 ? h.file.substr(root.size()) : h.file);
        return files;
    }
    std::vector<std::string> items() const
    {
        std::vector<std::string> out;
        for (const auto& e : app->analytics.seen()) out.push_back(e.content_type + ": " + e.item_id);
        return out;
    }

    std::unique_ptr<App> app;

private:
    std::filesystem::path folder_;
};

inline Vec2 centre_of(const Node* node)
{
    EXPECT_NE(node, nullptr);
    return node ? node->screen_bounds().centre() : Vec2{};
}

inline const std::string kButtonSound = "Assets/sounds/effects/button.mp3";
inline const std::string kSwipeSound = "Assets/sounds/effects/swipe.mp3";

}  // namespace zr::testing
