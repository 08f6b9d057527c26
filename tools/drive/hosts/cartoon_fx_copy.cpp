// The older cartoon effects on a screen of their own: a pill chooses a burst, a tap on the open area throws
// it there; the two that frame a rectangle frame the middle of the screen.
#include "Spare/Fx/cartoon_fx_copy.hpp"
#include "fx_host.hpp"
#include "hosts.hpp"

#include <array>

namespace zr::drive {
namespace {

// Choosing and throwing are separate steps: a pill only stores an index into kBursts, and a tap on
// the open area calls the function at that index.
class CartoonCopyHost : public FxHost {
public:
    using FxHost::FxHost;

    void create(const std::any&) override
    {
        fx_ = std::make_unique<spare::CartoonFxCopy>(services_);
        open_area([this](Vec2 at) { throw_at(at); });
        for (std::size_t i = 0; i < kBursts.size(); ++i) pill(kBursts[i].label, [this, i] { choose(i); });
        choose(0);
    }

private:
    using Throw = Group& (*)(spare::CartoonFxCopy&, Node&, Vec2, const Layout&);
    // The lambdas below capture nothing, so they convert to plain function pointers and the table
    // can be constexpr; what a burst needs must come in through the parameters.
    struct Burst {
        const char* label;
        Throw make;
    };
    // The count must match the entries: a larger one would leave a null label and a null function
    // at the end, and create() makes a pill for every slot. The order here is the order of the
    // pills from the top down.
    static constexpr std::array<Burst, 8> kBursts{{
        {"Up and down",
         [](spare::CartoonFxCopy& f, Node& n, Vec2 p, const Layout&) -> Group& {
             return f.emitSmallStarsFromPointUpAndDown(n, p.x, p.y);
         }},
        {"Dino stars",
         [](spare::CartoonFxCopy& f, Node& n, Vec2 p, const Layout&) -> Group& {
             return f.emitBigDinoStars(n, p.x, p.y);
         }},
        {"Circles",
         [](spare::CartoonFxCopy& f, Node& n, Vec2 p, const Layout&) -> Group& {
             return f.emitSmallCirclesFromPoint(n, p.x, p.y, "ff8fb8");
         }},
        {"Tiny circles",
         [](spare::CartoonFxCopy& f, Node& n, Vec2 p, const Layout&) -> Group& {
             return f.emitTinyCirclesFromPoint(n, p.x, p.y);
         }},
        {"Stars",
         [](spare::CartoonFxCopy& f, Node& n, Vec2 p, const Layout&) -> Group& {
             return f.emitSmallStarsFromPoint(n, p.x, p.y);
         }},
        {"Green stars",
         [](spare::CartoonFxCopy& f, Node& n, Vec2 p, const Layout&) -> Group& {
             return f.emitSmallStarsFromPointWithColor(n, p.x, p.y, "green");
         }},
        {"Stars around",
         [](spare::CartoonFxCopy& f, Node& n, Vec2 p, const Layout&) -> Group& {
             // The last two arguments follow the tap: one at y = 200 passes 140 and 260.
             return f.emitSmallStarsAround(n, p.x, 160, p.y - 60, p.y + 60);
         }},
        {"Confetti around",
         [](spare::CartoonFxCopy& f, Node& n, Vec2, const Layout& l) -> Group& {
             // The tap point is ignored. With a layout of 1000 by 600 the arguments are 350, 750,
             // 180 and 420.
             return f.emitConfettiAround(n, l.W * 0.35f, l.W * 0.75f, l.H * 0.3f, l.H * 0.7f);
         }},
    }};

    void choose(std::size_t i)
    {
        chosen_ = i;
        say(std::string("Tap to throw: ") + kBursts[i].label);
    }

    void throw_at(Vec2 at)
    {
        // Each burst's group stays, emptied, once its particles are done: take the finished ones away.
        for (Node* done : finished()) done->remove();
        kBursts[chosen_].make(*fx_, stage(), at, services_.layout);
    }

    // Looks only at the stage's direct children, and a group that still has particles is left for
    // a later tap. The pointers are gathered first because removing a child while walking
    // children() would change the list under the loop.
    std::vector<Node*> finished() const
    {
        std::vector<Node*> out;
        for (const auto& child : stage().children())
            if (child->children().empty()) out.push_back(child.get());
        return out;
    }

    std::unique_ptr<spare::CartoonFxCopy> fx_;
    std::size_t chosen_ = 0;
};

const Host registration{"Drive.cartoon-fx-copy",
                        [](Services& s) { return std::make_unique<CartoonCopyHost>(s); }};

}  // namespace
}  // namespace zr::drive
