#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"

#include <array>
#include <string>

namespace zr::jumpup {

class Animal;

// A grey cloud that stands opposite a real one: it flashes a thunderstorm and dissolves into grey puffs
// when the unicorn lands on it.
class FakeCloud : public Group {
public:
    // The side names where the decoy reaches; the build is the same for both.
    FakeCloud(Services& services, const std::string& side);

    void showStorm();
    // Fades away and throws grey puffs from under the unicorn, into `game`.
    void puff(Node& game, Animal& animal);

    Picture& cloud() const { return *cloud_; }
    Picture& storm() const { return *storm_; }

private:
    Services& services_;
    Picture* cloud_ = nullptr;
    Picture* storm_ = nullptr;
    Picture* smoke_ = nullptr;
};

// One cloud of a block: its tinted picture, the unseen marker the unicorn lands by, and its decoy if any.
struct Platform {
    Picture* picture = nullptr;
    Circle* sensor = nullptr;
    std::string color;
    int side = 0;  // 1 left of the centre line, 0 right of it
    bool fake = false;
    FakeCloud* fakePlatform = nullptr;
};

// Four clouds, top to bottom, each a quarter of the screen above the next.
class Block : public Group {
public:
    Block(Services& services, int number);

    int number() const { return number_; }
    const std::array<Platform, 4>& platforms() const { return platforms_; }
    // The cloud's marker position (top-left) in content units, and where the unicorn is sent for it.
    Vec2 sensor_position(int cloud) const;
    Vec2 reported_point(int cloud) const;
    Picture* goal() const { return goal_; }

private:
    std::array<Platform, 4> platforms_;
    Picture* goal_ = nullptr;
    int number_;
};

struct NextCloud {
    float x = 0, y = 0;
    const Platform* cloud = nullptr;
};

// The tower of nine blocks of clouds above the meadow, two at a time, scrolled down one cloud a step.
class Clouds : public Group {
public:
    static constexpr int kMaxNodes = 35;

    explicit Clouds(Services& services);

    int getMaxNodes() const { return kMaxNodes; }
    // Starts the scroll and gives its step at once.
    float moveBy();
    void reajustNodes();
    void getNextStepPosition();
    const std::string& getColors() const { return next_platform().color; }
    // The unicorn's start (cloud 4 of the lower block); the first next cloud is reported before it returns.
    Vec2 getFirstPosition();

    Signal<const NextCloud&> onNextAvailable;

    Block& lower() const { return *lower_; }
    Block& upper() const { return *upper_; }
    int next_index() const { return next_index_; }
    int blocks_built() const { return built_; }
    Picture& ground() const { return *ground_; }

private:
    Block& next_block() const { return next_index_ == 4 ? *upper_ : *lower_; }
    const Platform& next_platform() const;
    Block& build_block();

    Services& services_;
    Picture* ground_ = nullptr;
    Block* lower_ = nullptr;
    Block* upper_ = nullptr;
    float step_;
    int next_index_ = 3;
    int further_ = 7;
    int built_ = 0;
};

}  // namespace zr::jumpup
