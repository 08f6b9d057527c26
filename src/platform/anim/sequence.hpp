#pragma once

#include "platform/anim/tweens.hpp"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace zr {

// A timed sequence that reads top to bottom: moves, waits and calls, one after another, each starting at
// the moment the one before it ended. It is owned by its target and ends with it; it starts when the
// expression that builds it ends.
//
//     engine.tweens.sequence(pony)
//         .to({.y = rest - 50}, 300ms, Ease::out_expo)
//         .then([&] { sounds.play_effect("jump"); })
//         .to({.y = rest}, 300ms, Ease::in_expo);
class TweenSequence {
public:
    TweenSequence(Tweens& tweens, Tweenable& target) : run_(std::make_shared<Run>(Run{tweens, target, {}})) {}
    TweenSequence(TweenSequence&&) = default;
    TweenSequence(const TweenSequence&) = delete;
    ~TweenSequence()
    {
        if (run_) start(run_, 0);
    }

    TweenSequence& to(Props values, Ms time = 500ms, Ease ease = Ease::linear, std::string tag = {})
    {
        run_->steps.push_back(Move{std::move(values), time, ease, std::move(tag)});
        return *this;
    }
    TweenSequence& wait(Ms time)
    {
        run_->steps.push_back(Wait{time});
        return *this;
    }
    TweenSequence& then(std::function<void()> call)
    {
        run_->steps.push_back(std::move(call));
        return *this;
    }

private:
    struct Move {
        Props values;
        Ms time;
        Ease ease;
        std::string tag;
    };
    struct Wait {
        Ms time;
    };
    using Step = std::variant<Move, Wait, std::function<void()>>;
    struct Run {
        Tweens& tweens;
        Tweenable& target;
        std::vector<Step> steps;
    };

    static void start(const std::shared_ptr<Run>& run, std::size_t index)
    {
        for (; index < run->steps.size(); ++index) {
            const Watch alive = run->target.watch();
            if (!alive.alive()) return;
            Step& step = run->steps[index];
            auto next = [run, index] { start(run, index + 1); };
            if (auto* m = std::get_if<Move>(&step)) {
                run->tweens.to(run->target, m->values,
                               {.time = m->time, .ease = m->ease, .tag = m->tag, .on_complete = next});
                return;
            }
            if (auto* w = std::get_if<Wait>(&step)) {
                run->tweens.wait(run->target, w->time, next);
                return;
            }
            std::get<std::function<void()>>(step)();  // a call runs at once, then the next step
        }
    }

    std::shared_ptr<Run> run_;
};

}  // namespace zr
