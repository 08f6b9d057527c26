#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/Games/Cleaning/Pony.hpp"
#include "Classes/services.hpp"

#include <memory>

namespace zr::cleaning {

class Tool;
class ProgressIndicator;
class Accessories;

// Where the game is: one of the four tool stages, then dressing up, then the closing celebration.
enum class WashPhase { wind, sponge, rain, sun, accessories, celebration, ended };

// A tool stage is active while its dirt is being cleaned, finished once the pony has announced the
// stage's end (the tool vanishes at its next release), vanishing during the 700 ms after that release.
enum class StageState { active, finished, vanishing };

// Washing the pony: the wind blows the leaves off, the sponge scrubs the stains into foam, the rain rinses
// the foam off (leaving drops), the sun dries the drops; then the child dresses her in three things and
// the game ends with three stars. There is no way to lose and no pause: it plays on under the pause dialog.
class Cleaning : public MiniGame {
public:
    // The finale's waits are timed overlays: from `wait` when given (they then end with the scene), else
    // the app's own.
    explicit Cleaning(Services& services, OverlayWait wait = {});

    void clean() override;

    WashPhase phase() const { return phase_; }
    StageState stage_state() const { return stage_state_; }
    Pony& pony() const { return *pony_; }
    ProgressIndicator& bar() const { return *bar_; }
    Tool* tool() const { return tool_; }
    Accessories* accessories() const { return accessories_; }

private:
    void start_stage(WashPhase stage);
    void end_stage();
    void start_accessories();
    void finale();
    void celebrate();
    TimedOverlay& wait(Ms time, std::function<void()> then);

    Services& services_;
    OverlayWait wait_;
    WashPhase phase_ = WashPhase::wind;
    StageState stage_state_ = StageState::active;
    Pony* pony_ = nullptr;
    ProgressIndicator* bar_ = nullptr;
    Tool* tool_ = nullptr;
    Accessories* accessories_ = nullptr;
    std::unique_ptr<Lifetime> tool_handling_;  // the current tool's connections to the game
    std::vector<std::pair<TimedOverlay*, Watch>> waits_;
};

}  // namespace zr::cleaning
