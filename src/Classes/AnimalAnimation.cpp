/*
 * Runs the reward sequence as a chain of callbacks. construct() picks a row and parks the prepared
 * character below the screen; startPuzzleAnimation() raises her, and only when that tween
 * completes does the animation play. The end of the last play leads to ended(), which sinks her
 * and then emits onAnimationSeqFinished.
 */
#include "Classes/AnimalAnimation.hpp"

#include <array>

namespace zr {
namespace {

using namespace std::chrono_literals;

// These names must match the skeleton's animations exactly, odd spellings included.
constexpr std::array kPuzzle{CelebrationRow{"clapping", 1},  CelebrationRow{"dancing", 1},
                             CelebrationRow{"hooray", 1},    CelebrationRow{"jumping 1", 2},
                             CelebrationRow{"jumping 2", 2}, CelebrationRow{"singing", 1},
                             CelebrationRow{"smilling", 2},  CelebrationRow{"thank you", 1},
                             CelebrationRow{"yes1", 2},      CelebrationRow{"yes 2", 2}};
constexpr std::array kWaiting{CelebrationRow{"hello", 1}, CelebrationRow{"hmm", 1}};

constexpr Ms kRise = 750ms;
constexpr Ms kLinger = 1000ms;  // she stays in view a moment after her last play
constexpr Ms kSink = 500ms;

}  // namespace

std::span<const CelebrationRow> celebrations(Celebration kind)
{
    return kind == Celebration::waiting ? std::span<const CelebrationRow>(kWaiting)
                                        : std::span<const CelebrationRow>(kPuzzle);
}

AnimalAnimation& AnimalAnimation::construct(const SkeletonServices& services, Node& parent, Celebration kind)
{
    const auto rows = celebrations(kind);
    const int pick = services.engine.random.between(0, static_cast<double>(rows.size() - 1));
    auto& character = parent.add<AnimalAnimation>(services, rows[static_cast<std::size_t>(pick)]);
    character.prepareAnimation();
    character.set_position(kLeft, services.screen_height + kBelow);
    return character;
}

AnimalAnimation::AnimalAnimation(const SkeletonServices& services, CelebrationRow row)
    : AnimalCharacter(services, std::string(row.animation)), row_(row)
{
}

void AnimalAnimation::animateAnimal()
{
    // The count is set before playing starts. With 2, the first completion starts the animation
    // again and the second ends the sequence.
    setAnimation(std::string(row_.animation), row_.plays);
    playAnimation();
}

void AnimalAnimation::startPuzzleAnimation()
{
    services_.engine.tweens.to(*this, {.y = services_.screen_height},
                               {.time = kRise, .ease = Ease::out_back, .on_complete = [this] {
                                    // Listening begins only once she is up, and ended() drops this
                                    // Lifetime before she sinks.
                                    listening_ = std::make_unique<Lifetime>();
                                    onAnimationEnded.connect(*listening_, [this] { ended(); });
                                    animateAnimal();
                                }});
}

void AnimalAnimation::ended()
{
    listening_.reset();
    // The sequence finishes 1.5 seconds after the last play: 1000 ms of delay, then 500 ms of
    // sinking.
    services_.engine.tweens.to(
        *this, {.y = services_.screen_height + kBelow},
        {.time = kSink, .delay = kLinger, .ease = Ease::in_back, .on_complete = [this] {
             onAnimationSeqFinished.emit();
         }});
}

}  // namespace zr
