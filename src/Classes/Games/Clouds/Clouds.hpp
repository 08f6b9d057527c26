#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"

#include <vector>

namespace zr::clouds {

class Stars;
class Objects;
class Scratch;
class Progress;
class Puzzle;
class Castle;
class Game;

enum class CloudsStage { scratch, collect, puzzle, castle, zoom, duel, ended };

// The clouds adventure, stage by stage: scratch the cloud cover off the sky, burst the clouds for the
// seven key pieces, put the key together, open the castle with it and win the crown in a duel with the
// dragon. It always ends with three stars.
class Clouds : public MiniGame {
public:
    Clouds(Services& services, OverlayWait wait = {});

    // Lays the hidden grid that measures the scratching; the scene calls it as it is entered.
    void show();
    // Hold and release every running tween of the app.
    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    // Stops a scratching sound still looping.
    void clean() override;
    void loadGame();

    // The share of the grid rubbed away; 0 while there is no grid.
    float share() const;

    Castle* castle = nullptr;
    Group* keysGroup = nullptr;
    Signal<> onLoadedGame;

    CloudsStage stage() const { return stage_; }
    Stars& stars() const { return *stars_; }
    Objects* field() const { return field_alive_.alive() ? field_ : nullptr; }
    Scratch* scratch() const { return scratch_alive_.alive() ? scratch_ : nullptr; }
    Progress* bar() const { return bar_alive_.alive() ? bar_ : nullptr; }
    Puzzle* puzzle() const { return puzzle_; }
    Game* duel() const { return duel_; }
    const std::vector<Node*>& circles() const { return circles_; }
    int circles_total() const { return total_; }
    int erased() const { return erased_; }

    static constexpr float kThreshold = 0.65f;

private:
    void erase_at(Vec2 at, bool first);
    void scratch_moved(Vec2 at);
    void released();
    void puffs(Vec2 at);
    void collected();
    void key_whole();
    void door_opened();
    void castle_ready();

    Services& services_;
    OverlayWait wait_;
    CloudsStage stage_ = CloudsStage::scratch;
    bool paused_ = false;
    Stars* stars_ = nullptr;
    Objects* field_ = nullptr;
    Watch field_alive_;
    Scratch* scratch_ = nullptr;
    Watch scratch_alive_;
    Group* circle_group_ = nullptr;
    Progress* bar_ = nullptr;
    Watch bar_alive_;
    Puzzle* puzzle_ = nullptr;
    Game* duel_ = nullptr;
    std::vector<Node*> circles_;
    int total_ = 0;
    int erased_ = 0;
    bool first_stroke_ = true;
    bool finish_sound_ = false;
    bool grid_built_ = false;
};

}  // namespace zr::clouds
