#pragma once

// What the effect hosts share: a screen whose open area answers a tap with the chosen effect at that
// point, and a column of soft pill buttons along its left edge that choose or start effects.
#include "Classes/Background.hpp"
#include "Classes/Text.hpp"
#include "Scenes/activity_scene.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <functional>
#include <string>

namespace zr::drive {

class FxHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

protected:
    static constexpr float kPillWidth = 170, kPillHeight = 46, kPillGap = 8, kPillInset = 12;

    // The backdrop and the tap area; `at_point` hears each tap on the open area.
    void open_area(std::function<void(Vec2)> at_point)
    {
        view().add<Background>(services_, Background::Kind::plain);
        auto& area = view().add<RectShape>(services_.layout.W, services_.layout.H);
        area.name = "fx-area";
        area.set_anchor(0, 0);
        area.set_alpha(0);
        area.set_hit_testable(true);
        area.on_touch([run = std::move(at_point)](const TouchEvent& e) {
            if (e.phase == Phase::ended) run(e.position);
            return true;
        });
        stage_ = &view().add<Group>();
        stage_->name = "fx-stage";
    }

    // The next pill down the left edge.
    RoundedRect& pill(const std::string& words, std::function<void()> run, Colour colour = kLilac)
    {
        auto& button = view().add<RoundedRect>(kPillWidth, kPillHeight, kPillHeight / 2);
        button.name = words;
        button.set_fill_colour(colour);
        button.set_stroke({.colour = {1, 1, 1, 0.9f}, .width = 3});
        button.set_anchor(0, 0);
        button.set_position(kPillInset, kPillInset + static_cast<float>(pills_) * (kPillHeight + kPillGap));
        auto& label = renderWithStyle(services_, button, words,
                                      {.size = 22, .color = "ffffff", .anchor = Vec2{0.5f, 0.5f}});
        label.set_position(kPillWidth / 2, kPillHeight / 2);
        button.on_touch([run = std::move(run)](const TouchEvent& e) {
            if (e.phase == Phase::ended) run();
            return true;
        });
        ++pills_;
        return button;
    }

    // A line of words along the bottom that says what a tap does now.
    void say(const std::string& words)
    {
        if (!status_) {
            status_ = &renderWithStyle(services_, view(), words,
                                       {.size = 26, .color = "5a3d8a", .anchor = Vec2{0.5f, 1}});
            status_->name = "fx-status";
            status_->set_position(services_.layout.W / 2 + kPillWidth / 2, services_.layout.H - 14);
        }
        status_->setText(words);
    }

    // Where the effects go: above the tap area, below the pills.
    Group& stage() const { return *stage_; }

    static constexpr Colour kLilac{0.62f, 0.45f, 0.9f, 1};
    static constexpr Colour kRose{0.93f, 0.47f, 0.66f, 1};
    static constexpr Colour kSky{0.36f, 0.66f, 0.93f, 1};

private:
    Group* stage_ = nullptr;
    StyledText* status_ = nullptr;
    int pills_ = 0;
};

}  // namespace zr::drive
