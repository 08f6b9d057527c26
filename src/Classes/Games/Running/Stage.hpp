#pragma once

#include "Classes/Games/Running/TrackElement.hpp"
#include "Classes/services.hpp"

#include <array>
#include <vector>

namespace zr::running {

class Background;
class Pony;

inline constexpr float kTrackLength = 20000;
inline constexpr int kSegments = 30;
inline constexpr float kSegmentLength = kTrackLength / kSegments;
inline constexpr float kFinishX = kTrackLength - 2000;
inline constexpr float kRoadHeight = 591 * 0.6f;
inline constexpr int kLanes = 3, kStartLane = 2;
inline constexpr float kPonyScreenX = 0.35f;  // of the width
inline constexpr float kHillParallax = 0.25f;
inline constexpr float kSetBack = 200;

// The road and everything on it: the sky and hills behind, the three lanes, the stars and obstacles of
// each segment, the finish line and the pony. The track scrolls left as the pony runs so that the pony
// keeps its place on screen.
class Stage : public Group {
public:
    explicit Stage(Services& services);

    void addElements();
    void addPlayer(Pony& pony);
    void updatePlayerY();
    void movePlayerUp();
    void movePlayerDown();
    // One frame of the run: the contact test with the current segment's element, then the advance.
    void moveTo(float speed);
    static float getLength() { return kFinishX; }
    void clean() {}

    int lane() const { return lane_; }
    float distance() const { return distance_; }
    float road_top() const { return road_top_; }
    float pony_y(int lane) const;
    float element_y(int lane) const;
    Group& track() const { return *track_; }
    Background& background() const { return *background_; }
    // Entry i holds segment i's element (none for 0 and past the last); the finish line follows the last.
    const std::vector<TrackElement*>& elements() const { return elements_; }
    static int segment_of(float distance);

private:
    TrackElement& add_star(float x, float y);
    void set_back();

    Services& services_;
    Background* background_ = nullptr;
    Group* track_ = nullptr;
    Pony* pony_ = nullptr;
    std::vector<TrackElement*> elements_;
    float road_top_ = 0;
    float distance_ = 0;
    int lane_ = kStartLane;
};

}  // namespace zr::running
