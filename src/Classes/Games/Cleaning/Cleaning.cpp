/*
 * Drives the washing game through four tool stages, the accessories and a timed finale. Each stage
 * creates a tool and connects it to the pony, which checks the dirt and reports progress to the
 * bar. When the pony reports that the dirt is gone, end_stage() replaces those connections with
 * one that waits for the tool's release and then hands over. The finale runs on timed overlays,
 * which clean() can stop early.
 */
#include "Classes/Games/Cleaning/Cleaning.hpp"

#include "Classes/Games/Cleaning/Accessories.hpp"
#include "Classes/Games/Cleaning/Background.hpp"
#include "Classes/Games/Cleaning/ProgressIndicator.hpp"
#include "Classes/Games/Cleaning/Tool.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Util/Overlay.hpp"
#include "platform/engine.hpp"

#include <array>
#include <map>

namespace zr::cleaning {
namespace {

constexpr Ms kHandOver = 700ms;
constexpr Ms kCelebrationWait = 2000ms, kEndWait = 4500ms;
constexpr float kBarScale = 1.25f, kBarTop = 30, kBarLeft = 0.25f;
constexpr float kToolLeft = 100;
constexpr int kScore = 3;

// The four tool stages, in order.
struct Stage {
    WashPhase phase;
    // A plain function pointer to make_tool, so that the table can hold a different tool type in
    // each row.
    Tool& (*make)(Services&, Node& game);
    Dirt dirt;
    Ms hold_interval;
    const char* icon;
};
template <class T> Tool& make_tool(Services& services, Node& game)
{
    return game.add<T>(services);
}
// The rows must follow the numeric order of WashPhase from zero, because end_stage() uses phase_ +
// 1 as an index into this table.
constexpr std::array<Stage, 4> kStages{
    {{WashPhase::wind, make_tool<Wind>, Dirt::leaves, 1000ms, "bar-blow"},
     {WashPhase::sponge, make_tool<Sponge>, Dirt::stains, 2000ms, "bar-sponge"},
     {WashPhase::rain, make_tool<Rain>, Dirt::foam, 1000ms, "bar-rain"},
     {WashPhase::sun, make_tool<Sun>, Dirt::drops, 1000ms, "bar-sun"}}};

const std::map<std::string, std::string>& cleaning_sounds()
{
    static const std::map<std::string, std::string> sounds{
        {"appear", "Assets/Ziroza/Games/Cleaning/Sounds/appear.mp3"},
        {"vanish", "Assets/Ziroza/Games/Cleaning/Sounds/vanish.mp3"},
        {"wind", "Assets/Ziroza/Games/Cleaning/Sounds/wind.wav"},
        {"leaf-detach", "Assets/Ziroza/Games/Cleaning/Sounds/leaf-detach.mp3"},
        {"sponge-loop", "Assets/Ziroza/Games/Cleaning/Sounds/sponge-loop.mp3"},
        {"bubble-pop", "Assets/Ziroza/Games/Cleaning/Sounds/bubble-pop.mp3"},
        {"rain", "Assets/Ziroza/Games/Cleaning/Sounds/rain.wav"},
        {"sun", "Assets/Ziroza/Games/Cleaning/Sounds/sun.wav"},
        {"water_fire1", "Assets/Ziroza/Games/Cleaning/Sounds/water_fire1.mp3"},
        {"water_fire2", "Assets/Ziroza/Games/Cleaning/Sounds/water_fire2.mp3"},
    };
    return sounds;
}

const Stage& stage_of(WashPhase phase)
{
    for (const Stage& stage : kStages)
        if (stage.phase == phase) return stage;
    // A phase without a tool stage falls back to the first row.
    return kStages.front();
}

}  // namespace

Cleaning::Cleaning(Services& services, OverlayWait wait) : services_(services), wait_(std::move(wait))
{
    name = "cleaning-game";
    services.sound_controls.prepare_effect(cleaning_sounds());
    const float W = services.layout.W, H = services.layout.H;
    add<Background>(services);
    pony_ = &add<Pony>(services);
    pony_->set_position(W / 2, H / 2);
    // All four kinds of dirt share one handler; end_stage() relies on the current stage, not on
    // which signal fired.
    for (Signal<>* end : {&pony_->onLeavesEnd, &pony_->onDirtEnd, &pony_->onFoamEnd, &pony_->onDropsEnd})
        end->connect(*this, [this] { end_stage(); });
    // bar_ is read when the signal fires, so connecting before the bar exists works as long as no
    // progress is reported until then.
    pony_->onProgress.connect(*this, [this](float done) { bar_->setPC(done); });
    bar_ = &add<ProgressIndicator>(services);
    bar_->set_scale(kBarScale);
    bar_->set_position(kBarLeft * W, kBarTop);
    // Comes last because it uses both the pony and the bar.
    start_stage(WashPhase::wind);
}

void Cleaning::start_stage(WashPhase phase)
{
    const Stage& stage = stage_of(phase);
    phase_ = phase;
    stage_state_ = StageState::active;
    services_.sound_controls.play_effect_single("appear");
    Tool& tool = stage.make(services_, *this);
    tool_ = &tool;
    tool.set_position(kToolLeft, services_.layout.H - tool.height());
    // A new Lifetime for each stage drops the connections made under the previous one.
    tool_handling_ = std::make_unique<Lifetime>();
    tool.onMoved.connect(*tool_handling_,
                         [this, &tool, dirt = stage.dirt] { pony_->check(dirt, tool.sensor); });
    // The stage can be captured by reference because it lives in the constant table, not on the
    // stack.
    tool.picked.connect(*tool_handling_,
                        [this, &stage] { pony_->startTimedAction(stage.dirt, stage.hold_interval); });
    tool.released.connect(*tool_handling_, [this] { pony_->stopTimedAction(); });
    tool.explodeIn();
    bar_->setIcon(stage.icon);
    bar_->setPC(0);
}

// The pony says the stage's dirt is gone: the tool, still held, vanishes at its next release.
void Cleaning::end_stage()
{
    // A repeated end signal is ignored once the stage has left the active state.
    if (!tool_ || stage_state_ != StageState::active) return;
    stage_state_ = StageState::finished;
    Tool& tool = *tool_;
    // This also drops the stage's own release handler, so the new one has to stop the timed action
    // itself.
    tool_handling_ = std::make_unique<Lifetime>();
    tool.released.connect(*tool_handling_, [this, &tool] {
        stage_state_ = StageState::vanishing;
        pony_->stopTimedAction();
        services_.sound_controls.play_effect_single("vanish");
        tool.explodeOut();
        tool.leave_after(kHandOver, [this, &tool] {
            const auto next = static_cast<std::size_t>(phase_) + 1;
            // With wind at 0, sponge gives 2 and starts rain, while sun gives 4, past the table,
            // and leads to the accessories.
            if (next < kStages.size())
                start_stage(kStages[next].phase);
            else
                start_accessories();
            // The old tool goes last, when tool_ already points to the next tool or is null.
            tool.remove();
        });
    });
}

void Cleaning::start_accessories()
{
    phase_ = WashPhase::accessories;
    // Cleared so that clean() does not reach for a tool that has been removed.
    tool_ = nullptr;
    tool_handling_.reset();
    accessories_ = &add<Accessories>(services_);
    accessories_->onAccessoriesEnd.connect(*this, [this] { finale(); });
    bar_->hide();
}

void Cleaning::finale()
{
    phase_ = WashPhase::celebration;
    services_.sound_controls.play_effect("aplause");
    wait(kCelebrationWait, [this] { celebrate(); });
}

void Cleaning::celebrate()
{
    games::closing_bursts(services_, *this, {.lead = 1ms});  // each burst a 1 ms step after its turn
    // Counted from the start of the bursts, so the game ends 6.5 seconds after the applause
    // begins. The star count is fixed.
    wait(kEndWait, [this] {
        phase_ = WashPhase::ended;
        ended.emit(GameEndEvent{.name = GameEnd::onGameEnd, .stars = kScore});
    });
}

TimedOverlay& Cleaning::wait(Ms time, std::function<void()> then)
{
    // An injected wait replaces the overlay service; the default also gets a watch on this game.
    TimedOverlay& overlay = wait_ ? wait_(time, std::move(then), true)
                                  : services_.overlays.overlayAndWait(time, std::move(then), true, watch());
    // The watch is kept with the pointer because an overlay may be gone by the time clean() runs.
    waits_.emplace_back(&overlay, overlay.watch());
    return overlay;
}

void Cleaning::clean()
{
    for (auto& [overlay, alive] : waits_)
        if (alive.alive()) overlay->clean();
    waits_.clear();
    // Between stages tool_ is the tool still leaving, and from the accessories on it is null.
    if (tool_) tool_->silence();
    pony_->stopTimedAction();
}

}  // namespace zr::cleaning
