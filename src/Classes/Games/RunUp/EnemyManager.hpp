#pragma once

#include "Classes/Games/RunUp/Config.hpp"
#include "Classes/services.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/sprite.hpp"

#include <array>

namespace zr::runup {

inline constexpr const char* kGeneratorTag = "enemyGenerator";

enum class ObjectMode { normal, star };

// Something coming down a lane: an obstacle or a star. It carries a sensor body that follows it.
class RoadObject : public Group {
public:
    RoadObject(Services& services, const Config& config, float move_side);

    // Drift outwards: `moveRight` towards smaller x (the left lane's way), `moveLeft` towards larger x.
    void moveRight();
    void moveLeft();
    virtual void destroy() = 0;

    bool active = true;
    float moveSide;
    ObjectMode mode = ObjectMode::normal;

protected:
    void drift(float direction);
    void drop_body_later();

    Services& services_;
    const Config& config_;
};

class Enemy : public RoadObject {
public:
    Enemy(Services& services, const Config& config);

    // Bursts into smoke, once; it keeps falling unseen and loses its body half a second later.
    void destroy() override;
    void changeMode() { mode = ObjectMode::star; }

    bool hit = false;
    Picture& picture() const { return *picture_; }
    Sprite& smoke() const { return *smoke_; }

private:
    Picture* picture_ = nullptr;
    Sprite* smoke_ = nullptr;
};

class Star : public RoadObject {
public:
    Star(Services& services, const Config& config);
    void destroy() override;

    Picture& picture() const { return *picture_; }

private:
    Picture* picture_ = nullptr;
    bool burst_ = false;
};

// Sends obstacles and stars down the three lanes from the horizon, one every 0.75 to 2 s.
class EnemyManager : public Group {
public:
    EnemyManager(Services& services, const Config& config, float horizon);

    void generate();
    void move(RoadObject& object);
    void speedUp();
    void pauseGenerate() { spawning_ = false; }
    void pause();
    void resume();

    float horizon() const { return horizon_; }
    const std::array<float, 3>& lanes() const { return lanes_; }
    bool spawning() const { return spawning_; }
    Ms fallTime() const { return fall_; }

private:
    Services& services_;
    const Config& config_;
    float horizon_;
    Ms fall_;
    std::size_t next_ = 0;
    bool spawning_ = true;
    std::array<float, 3> lanes_{};
};

}  // namespace zr::runup
