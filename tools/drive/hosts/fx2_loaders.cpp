// The spare skeleton loaders and drop boxes: the character loaded by each loader, shown (they come hidden)
// and counting its completed loops; a tap on one changes its dance. The large box on the right changes kind
// when tapped; the row of boxes below deals itself again, in colours or in grey.
#include "Classes/AnimalCharacter.hpp"
#include "Classes/Background.hpp"
#include "Scenes/activity_scene.hpp"
#include "Spare/Fx2/holder.hpp"
#include "Spare/Fx2/skeleton_loaders.hpp"
#include "fx2_controls.hpp"
#include "hosts.hpp"
#include "platform/display/picture.hpp"

#include <array>

namespace zr::drive {
namespace {

// main_box() steps through these in order and wraps: rect, circle, rectgray, then rect again.
constexpr std::array kMainKinds{"rect", "circle", "rectgray"};
constexpr std::array kDances{"hello", "dancing", "clapping", "jumping 1", "hooray"};
constexpr float kCharacterScale = 0.42f;

// The two characters share one index, 0 or 1, across skeletons_, dance_ and loops_; it also picks
// each one's first dance from kDances.
class LoadersHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    void create(const std::any&) override
    {
        const Layout& l = services_.layout;
        view().add<Background>(services_, Background::Kind::plain);
        // Made before the loaders run, because their onComplete callback ends in tell(), which
        // writes to this line. It stays empty until the tell() at the end of create().
        status_ = &host_status(services_, view(), "");
        load(0, spare::loadSkeleton, 0.2f * l.W);
        load(1, spare::graphics::loadSkeleton, 0.45f * l.W);
        // Must exist before main_box() and deal(), which both take their boxes from it.
        holder_ = &view().add<spare::Holder>(services_);
        main_box();
        host_button(services_, view(), "deal", "Colours", {0.12f * l.W, 0.14f * l.H},
                    [this] { deal("colors"); });
        host_button(services_, view(), "grey", "Grey", {0.3f * l.W, 0.14f * l.H}, [this] { deal("grey"); });
        deal("colors");
        tell();
    }

private:
    using Loader = spare::LoadedSkeleton (*)(Services&, Group&, const spare::SkeletonFiles&,
                                             const spare::SkeletonCallbacks&);

    void load(std::size_t which, Loader loader, float x)
    {
        const spare::SkeletonFiles files{.atlasFile = "VOREDA.atlas",
                                         .jsonFile = "VOREDA.json",
                                         .x = x,
                                         .y = 0.72f * services_.layout.H,
                                         .scale = kCharacterScale,
                                         .animation = kDances[which],
                                         .folder = AnimalCharacter::kFolder};
        // The callback keeps its own copy of the index, so each skeleton adds to its own counter.
        // Changing the dance doesn't reset that counter, so it runs on over all dances.
        const spare::LoadedSkeleton loaded =
            loader(services_, view(), files, {.onComplete = [this, which](const spare::TrackEntry&) {
                       ++loops_[which];
                       tell();
                   }});
        skeletons_[which] = loaded.skeleton;
        // A loader that yields no skeleton leaves its slot null and gets no touch handler, so
        // next_dance() is never called for that slot.
        if (!loaded.skeleton) return;
        loaded.skeleton->set_visible(true);
        loaded.skeleton->on_touch([this, which](const TouchEvent& e) {
            if (e.phase == Phase::ended) next_dance(which);
            return true;
        });
    }

    void next_dance(std::size_t which)
    {
        // Wraps at the end of the list: the second character starts at 1 and goes 2, 3, 4, 0.
        dance_[which] = (dance_[which] + 1) % kDances.size();
        skeletons_[which]->state().set_animation(0, kDances[dance_[which]], true);
    }

    void main_box()
    {
        // Null on the first call, from create(); later calls take the old box away before its
        // successor is added.
        if (main_) main_->remove();
        main_ = holder_->addMainHolder(kMainKinds[kind_]);
        main_->on_touch([this](const TouchEvent& e) {
            if (e.phase == Phase::ended) {
                // The kind advances first, since main_box() reads kind_ to choose the new box.
                // That call also removes the box this handler sits on, so nothing after it uses
                // the box.
                kind_ = (kind_ + 1) % kMainKinds.size();
                main_box();
            }
            return true;
        });
    }

    void deal(const std::string& kind)
    {
        // The old boxes go before row_ is overwritten, as it holds the only pointers by which this
        // host can remove them. On the first deal the row is empty and the loop does nothing.
        for (Picture* box : row_) box->remove();
        row_ = holder_->addHolders(kind);
    }

    void tell()
    {
        status_->setText("Loops " + std::to_string(loops_[0]) + " and " + std::to_string(loops_[1]));
    }

    spare::Holder* holder_ = nullptr;
    Picture* main_ = nullptr;
    std::vector<Picture*> row_;
    std::size_t kind_ = 0;
    std::array<skeleton::SkeletonNode*, 2> skeletons_{};
    // Has to agree with load(), which starts character 0 on kDances[0] and character 1 on
    // kDances[1]; otherwise the first tap would skip or repeat a dance.
    std::array<std::size_t, 2> dance_{0, 1};
    std::array<int, 2> loops_{};
    StyledText* status_ = nullptr;
};

const Host registration{"Drive.skeleton-loaders",
                        [](Services& s) { return std::make_unique<LoadersHost>(s); }};

}  // namespace
}  // namespace zr::drive
