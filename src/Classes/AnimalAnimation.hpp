#pragma once

#include "Classes/AnimalCharacter.hpp"

#include <memory>
#include <span>
#include <string_view>

namespace zr {

enum class Celebration { puzzle, waiting };

// One celebration the character may choose: an animation of her skeleton and how many times it plays.
struct CelebrationRow {
    std::string_view animation;
    int plays;
};

std::span<const CelebrationRow> celebrations(Celebration kind);

// The reward sequence: the character rises from below the screen, plays one celebration chosen at
// random, waits, sinks out of sight again and says so. She stays below the screen afterwards.
class AnimalAnimation : public AnimalCharacter {
public:
    // Chooses a row of `kind`, puts the character on top of `parent`, prepared, just below the screen.
    static AnimalAnimation& construct(const SkeletonServices& services, Node& parent, Celebration kind);

    AnimalAnimation(const SkeletonServices& services, CelebrationRow row);

    void animateAnimal();
    void startPuzzleAnimation();

    // She has sunk out of sight.
    Signal<> onAnimationSeqFinished;

    const CelebrationRow& row() const { return row_; }

    static constexpr float kLeft = 100;
    static constexpr float kBelow = 255;  // how far under the bottom edge she waits

private:
    void ended();

    CelebrationRow row_;
    std::unique_ptr<Lifetime> listening_;
};

}  // namespace zr
