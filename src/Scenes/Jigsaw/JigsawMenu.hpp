#pragma once

#include "Classes/Jigsaw/Settings.hpp"
#include "Scenes/activity_scene.hpp"
#include "common/scene_params.hpp"

#include <optional>
#include <vector>

namespace zr {
class Slider;
}

namespace zr::jigsaw {

// The jigsaw's pictures as framed thumbnails, four to a page, each solved one with a check mark; a tap opens
// the board with it. A settings button opens the grid size and the board's switches.
class JigsawMenu : public ActivityScene {
public:
    explicit JigsawMenu(Services& services);

    void create(const std::any& params) override;

    struct Thumb {
        Group* group;
        JigsawEntry data;
        int index;  // from 1
        Picture* check;
    };
    // What a player by touch may read.
    const std::vector<Thumb>& thumbs() const { return thumbs_; }
    Slider& slider() const { return *slider_; }
    Settings* settings() const { return settings_; }
    Vec2 settings_button() const;

protected:
    void leaving() override;

private:
    void add_thumb(Group& page, std::size_t i, const Value::Map& solved);
    void open_settings();

    std::vector<Thumb> thumbs_;
    Slider* slider_ = nullptr;
    Settings* settings_ = nullptr;
    Picture* settings_button_ = nullptr;
    std::optional<float> start_x_;
};

// A pass-through on the way from a finished board to a new one: it shows the background and at once fades on
// to the board with the picture it was handed.
class JigsawReentry : public ActivityScene {
public:
    explicit JigsawReentry(Services& services) : ActivityScene(services) {}
    void create(const std::any& params) override;

protected:
    void entered(const std::any& params) override;
    bool resets_back_stack() const override { return false; }
    // The back key does nothing here: each press puts the handler back.
    void go_back() override;
};

}  // namespace zr::jigsaw
