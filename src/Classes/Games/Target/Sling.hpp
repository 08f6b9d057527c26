#pragma once

#include "Classes/Games/Target/Config.hpp"
#include "Classes/services.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"

namespace zr::target {

struct Shot {
    Vec2 aim;        // where the ball is highest, on screen
    float farScale;  // its scale there
    Vec2 pull;       // the pouch's offset from rest at release
};

struct BallEvent {
    Picture* ball;
};

// The wooden slingshot: the pouch is pulled down by touch and let go, the ball flies to the side opposite the
// pull and as high as the pull is long, then falls a little, shrinking into the distance.
class Sling : public Group {
public:
    static constexpr float kPullAcross = 144, kPullDown = 135;

    // `base` is the platform's height on screen, the aim of the weakest pull.
    Sling(Services& services, const Config& config, float base);

    void insertBall();
    void activate();
    // Where a pull to `pull` (in the slingshot's units) sends the ball.
    Shot aim(Vec2 pull) const;
    void releaseBall(const Shot& shot);
    void enableCollision(Picture& ball);
    void disableCollision();
    bool polling() const { return polling_ != 0; }

    bool active = false;
    Signal<const BallEvent&> onActivateCollision;
    Signal<> onBallMiss;

    Group& pouch() const { return *pouch_; }
    Picture* ball() const { return ball_; }
    float ball_height() const { return ball_height_; }

private:
    bool touched(const TouchEvent& e);
    void draw_strings();
    void missed(Picture& ball);

    Services& services_;
    const Config& config_;
    float base_;
    float ball_height_ = 0;
    Group* pouch_ = nullptr;
    Picture* placer_ = nullptr;
    Picture* ball_ = nullptr;
    Circle* left_ = nullptr;
    Circle* right_ = nullptr;
    Line* left_string_ = nullptr;
    Line* right_string_ = nullptr;
    bool dragging_ = false, listening_ = false;
    std::uint64_t polling_ = 0;
};

}  // namespace zr::target
