// The jelly lattice, the tap reactions and the glitter burst on one screen: a tap on the dragon pulls its
// lattice out of shape and lets it wobble back; a tap on the egg plays the next of the eight reactions; a
// tap anywhere else throws glitter; a star made from a grid picture twinkles in the corner.
#include "Scenes/activity_scene.hpp"
#include "Spare/Fx2/multimesh.hpp"
#include "Spare/Fx2/sprite_animation.hpp"
#include "fx2_controls.hpp"
#include "hosts.hpp"
#include "platform/display/picture.hpp"

#include <array>

namespace zr::drive {
namespace {

constexpr const char* kLatticePicture = "Assets/Ziroza/Puzzles/05/Solution.png";
constexpr const char* kEgg = "Assets/Images/Egg/wrap33-step1.png";
constexpr float kPull = 0.14f;  // of the picture's half size
constexpr Ms kStretch = 350ms, kSettle = 1200ms;
constexpr std::array<const char*, spare::SpriteAnimation::kReactions> kReactionNames{
    "Swell", "Wobble", "Bounce", "Fly through", "Shake", "Mirror", "Turn", "Fly to the corner"};

class LatticeHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    void create(const std::any&) override
    {
        const Layout& l = services_.layout;
        glitter_backdrop(services_, view(), sparkles_);
        status_ = &host_status(services_, view(), "Tap the dragon, the egg, or anywhere");

        lattice_ = &view().add<spare::Multimesh>(services_, kLatticePicture);
        lattice_->name = "lattice";
        const float side = 2 * lattice_->half_height();
        const float scale = side > 0 ? 0.62f * l.H / side : 1;
        lattice_->set_scale(scale);
        lattice_->set_position(0.3f * l.W - lattice_->half_width() * scale,
                               0.55f * l.H - lattice_->half_height() * scale);
        for (MeshNode* quarter : {&lattice_->tl(), &lattice_->tr(), &lattice_->bl(), &lattice_->br()})
            quarter->on_touch([this](const TouchEvent& e) {
                if (e.phase == Phase::ended) wobble();
                return true;
            });

        egg_ = &view().add<Picture>(services_.pictures.picture(kEgg), 230, 280);
        egg_->name = "egg";
        egg_->set_scale(0.6f);
        egg_->set_position(0.74f * l.W, 0.55f * l.H);
        egg_->on_touch([this](const TouchEvent& e) {
            if (e.phase == Phase::ended) react();
            return true;
        });

        Sprite& star = twinkle_star(services_, view(), spare::Tint{1, 0.95f, 0.85f});
        star.set_position(0.92f * l.W, 0.2f * l.H);
        sparkles_ = &view().add<Group>();
    }

private:
    // A random pull on every point, then an elastic way back to rest that starts from that pull.
    void wobble()
    {
        spare::Multimesh::Matrix pull{};
        Random& random = services_.engine.random;
        for (std::size_t i = 0; i < pull.size(); ++i) {
            const float half = i % 2 ? lattice_->half_height() : lattice_->half_width();
            pull[i] = static_cast<float>(random.uniform(-kPull, kPull)) * half;
        }
        spare::fromtomatrix(*lattice_, pull, kStretch, 0ms, Ease::out_quad);
        spare::fromtomatrix(*lattice_, std::nullopt, kSettle, kStretch);
    }

    void react()
    {
        if (!reactions_.play(next_ + 1, *egg_)) return;
        status_->setText(kReactionNames[static_cast<std::size_t>(next_)]);
        next_ = (next_ + 1) % spare::SpriteAnimation::kReactions;
    }

    spare::SpriteAnimation reactions_{services_};
    spare::Multimesh* lattice_ = nullptr;
    Picture* egg_ = nullptr;
    Group* sparkles_ = nullptr;
    StyledText* status_ = nullptr;
    int next_ = 0;
};

const Host registration{"Drive.mesh-lattice", [](Services& s) { return std::make_unique<LatticeHost>(s); }};

}  // namespace
}  // namespace zr::drive
