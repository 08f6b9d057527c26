#pragma once

#include "Classes/Games/Target/Config.hpp"
#include "Classes/Graphics/Text.hpp"
#include "Classes/services.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/sprite.hpp"

#include <optional>
#include <string>

namespace zr::target {

// The diving platform: its frame, the floor the pony stands on, and the floor opened as a trapdoor.
class Platform : public Group {
public:
    Platform(Services& services, const Config& config);
    // Opens the floor, and closes it again half a second later.
    void open();
    void close();
    bool is_open() const { return open_->visible(); }

private:
    Services& services_;
    Picture* floor_ = nullptr;
    Picture* open_ = nullptr;
};

// The target board on its pole. The group's origin is the foot of the pole; the invisible sensor circle
// sits in the board's bull's-eye and turns with it.
class Target : public Group {
public:
    static constexpr const char* kRotateTag = "targetRotateTag";
    static constexpr float kSensorRadius = 50;

    explicit Target(Services& services);
    // Swings from side to side for as long as the target lives.
    void rotate();
    // Takes a ball: a short wobble, or, while swinging, a pause in the swing.
    void hit();
    void normal();

    Circle* sensor = nullptr;
    bool rotateEnabled = false;
    // Where the sensor's centre lies on screen with the board turned to `degrees`.
    Vec2 sensor_at(float degrees) const;
    Picture& board() const { return *board_; }

private:
    void swing(float to);

    Services& services_;
    Picture* board_ = nullptr;
};

// The pool at the bottom of the screen, with the splash of a ball or of the pony falling in.
class Pool : public Group {
public:
    Pool(Services& services, const Config& config);
    void addPonnySplash();
    // A ball's splash with `ball`; without, the pony bobs up in the water as well.
    void splash(bool ball);

    Sprite& splash_sprite() const { return *splash_; }
    Picture* pony_in_pool() const { return pony_; }
    Picture& water() const { return *water_; }
    static std::vector<Sequence> getSequenceData();

private:
    Services& services_;
    Picture* water_ = nullptr;
    Sprite* splash_ = nullptr;
    Picture* pony_ = nullptr;
};

// The pony on the platform: four standing poses, four falling ones, a shadow under its hooves.
class Ponny : public Group {
public:
    static constexpr const char* kMoveTag = "ponnyMoveUpDown";

    Ponny(Services& services, const Config& config);
    // Stands in pose 1 to 4, or in one at random.
    void normal(std::optional<int> pose = std::nullopt);
    void down();
    // Hops, again and again until its five hops are spent.
    void celebrate();
    void hitShake();
    // Shakes, tumbles and drops into the pool, then says so.
    void fall();
    void clean();

    std::string mode = "normal";
    Signal<> onPonnyDown;
    Picture* pose() const { return pose_; }
    Picture* shadow() const { return shadow_; }
    int hops_left() const { return hops_; }

private:
    void show(std::string_view frame);

    Services& services_;
    const Config& config_;
    Picture* pose_ = nullptr;
    Picture* shadow_ = nullptr;
    int hops_ = 5;
};

// The score in the corner.
class Score : public Group {
public:
    Score(Services& services, const std::string& text);
    void setText(const std::string& text);
    void show();
    const std::string& text() const { return label_->text(); }
    graphics::StyledText& label() const { return *label_; }

private:
    Services& services_;
    graphics::StyledText* label_ = nullptr;
};

}  // namespace zr::target
