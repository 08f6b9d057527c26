/*
 * Builds a random row of platforms once and then slides the whole group sideways instead of moving
 * the unicorn. position_ is a place in field_ counted from 1. It changes as soon as a move is
 * requested, so checkField already answers for the destination while the slide is still running.
 */
#include "Classes/Games/Jumping/Stage.hpp"

#include "Classes/Games/Jumping/JumpingSheet.hpp"
#include "Classes/Games/Jumping/Pony.hpp"
#include "platform/engine.hpp"

#include <array>

namespace zr::jumping {
namespace {

constexpr std::array<const char*, 6> kKinds{"p-baloon1", "p-baloon2", "p-baloon3",
                                            "p-cloud1",  "p-cloud2",  "p-rainbow"};
constexpr std::array<const char*, 6> kCloudTints{"ffffff", "69f142", "ffd202", "ff7326", "ff26fc", "268cff"};
constexpr int kMostInGroup = 4;
constexpr float kEndScale = 1.2f;
constexpr float kEndLeft = 10, kEndLift = 0.7f, kEndDrop = 20;
constexpr Ms kEndDanceDelay = 150ms;
constexpr Ms kJumpToEnd = 1000ms;
constexpr float kJumpToEndShort = 100;

bool tinted(std::string_view kind)
{
    return kind.starts_with("p-cloud");
}

}  // namespace

Stage::Stage(Services& services, Ms jump_time) : services_(services), jump_time_(jump_time)
{
    name = "stage";
    build_row();
}

// Groups of one to four platforms of one kind, each followed by a gap, then the three finish platforms of
// the last kind drawn.
void Stage::build_row()
{
    auto& random = services_.engine.random;
    std::vector<bool> platform;
    for (int group = 0; group < kGroups; ++group) {
        // Each group has at least one platform, so two gaps never meet and a double step from the
        // edge of a gap lands on a platform. Draws of 2 and 1 give platform, platform, gap,
        // platform, gap.
        platform.insert(platform.end(), static_cast<std::size_t>(random.between(1, kMostInGroup)), true);
        platform.push_back(false);
    }
    platform.insert(platform.end(), kFinishPlatforms, true);

    const SheetRef sheet = services_.pictures.sheet(kJumpingSheet);
    const auto draw_kind = [&] { return kKinds[static_cast<std::size_t>(random.between(0, 5))]; };
    const char* kind = draw_kind();
    const std::size_t first_finish = platform.size() - kFinishPlatforms;
    for (std::size_t i = 0; i < platform.size(); ++i) {
        if (!platform[i]) {
            kind = draw_kind();
            // The empty entry keeps the index in step with the distance: entry i belongs kStep * i
            // along the row, whether or not a platform is there.
            field_.push_back(nullptr);
            continue;
        }
        auto& p = add<Platform>(sheet, kind, i >= first_finish);
        p.name = kind;
        p.set_anchor(0.5f, 0);
        // Each cloud kind needs a second picture in the sheet under its own name plus "-light".
        if (tinted(kind)) {
            p.set_tint(Utils::hex2rgb(kCloudTints[static_cast<std::size_t>(random.between(0, 5))]));
            // The untinted light layer rides on the cloud and keeps its tint soft.
            auto& light = p.add<Picture>(sheet, std::string(kind) + "-light");
            light.name = std::string(kind) + "-light";
            light.set_anchor(0.5f, 0);
        }
        p.set_position(kStep * static_cast<float>(i) + kFirstPlatformX, kPlatformTop);
        field_.push_back(&p);
    }

    // The finish platforms are appended after the last gap, so the final entry is never null;
    // getEndPosition relies on this too.
    const Platform& last = *field_.back();
    auto& friend_ = add<Picture>(sheet, "end-unicorn");
    friend_.name = "end-unicorn";
    friend_.set_anchor(0.5f, 0.5f);
    friend_.set_scale(kEndScale);
    // For a friend 100 high this is 70 up and 20 down again, so its centre rests 50 above the
    // platform tops. happy() hops from this same height.
    oy_ = kPlatformTop - kEndLift * friend_.height() + kEndDrop;
    friend_.set_position(last.x() - kEndLeft, oy_);
    end_unicorn_ = &friend_;
}

void Stage::move_by(float dx, int steps)
{
    position_ += steps;
    // The target is reckoned from where the row is now, so the platforms line up again only if the
    // previous slide has finished.
    services_.engine.tweens.to(*this, {.x = x() + dx},
                               {.time = jump_time_, .ease = Ease::out_expo, .tag = kJumpingTag});
}

void Stage::oneStep()
{
    move_by(-kStep, 1);
}

void Stage::twoStep()
{
    move_by(-2 * kStep, 2);
}

void Stage::backOneStep()
{
    move_by(kStep, -1);
}

Platform* Stage::checkField() const
{
    // Stepping back from the start gives position 0, which answers null just like a gap, as does
    // any place beyond the row.
    if (position_ < 1 || position_ > static_cast<int>(field_.size())) return nullptr;
    return field_[static_cast<std::size_t>(position_ - 1)];
}

void Stage::happy()
{
    hop_dance(services_, *end_unicorn_, oy_, kEndDanceDelay);
}

void Stage::jumpToEnd()
{
    position_ += 2;
    // Measured from the group's width and not in steps: a row 3000 wide slides 2900 to the left,
    // while the position advances by 2.
    services_.engine.tweens.to(*this, {.x = x() - (width() - kJumpToEndShort)},
                               {.time = kJumpToEnd, .tag = kJumpingTag});
}

float Stage::getEndPosition() const
{
    const Platform& last = *field_.back();
    return last.screen_bounds().x;
}

}  // namespace zr::jumping
