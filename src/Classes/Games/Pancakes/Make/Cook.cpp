/*
 * Runs the mixing of the batter as a chain of steps, one ingredient or tool at a time, over a
 * single bowl. Cook builds a Step by name, slides it in and listens to two signals: onDishAction
 * changes what the bowl shows, and onActionComplete sends the step away and starts the next. Each
 * step runs its own touches and tweens, and finds the bowl through its parent, so it has to be a
 * child of Cook while it works. The ladle ends the chain differently: it is handed to Cook's
 * parent, the bowl sinks away and onCookComplete is sent. From then on addMix and removeLadle act
 * on that ladle.
 */
#include "Classes/Games/Pancakes/Make/Cook.hpp"

#include "Classes/Games/Pancakes/PancakesSheet.hpp"
#include "Classes/Util/Collision.hpp"
#include "platform/engine.hpp"

#include <memory>

namespace zr::pancakes {
namespace {

// Shared by the bowl and the steps, and set again on the ladle after it changes parent.
constexpr float kToolScale = 0.9f;
constexpr int kPours = 3;
constexpr float kLadleLift = 200;  // the full ladle rises out of the bowl

// A bag or carton dragged onto the bowl: closed until touched, open while held, tipped over the bowl once
// it reaches it.
class Carton : public Step {
public:
    Carton(Services& services, std::string kind, const char* closed, const char* open, const char* shadow)
        : Step(services, std::move(kind))
    {
        closed_ = &piece(closed, 0, 0);
        shadow_ = &piece(shadow, -10, closed_->height() / 2 - 10);
        shadow_->to_back();
        open_ = &piece(open, 0, 0);
        open_->set_visible(false);
        handle_ = closed_;
        // Both pictures listen, because the touch begins on the closed carton and its focus then
        // passes to the open one.
        for (Picture* bag : {closed_, open_}) bag->on_touch([this](const TouchEvent& e) { return touch(e); });
    }

protected:
    // Called once the carton hangs tilted over the bowl. An override has to end in put_back, which
    // sends onActionComplete; without that signal Cook never moves on to the next step.
    virtual void pour() = 0;

    // After pouring: the open carton goes back where it started and closes.
    void put_back(std::function<void()> then = {})
    {
        // The callback runs as the carton sets off, not when it arrives; Milk uses it to take its
        // stream away. The closed carton is shown after the move, so the swap happens at rest.
        services_.engine.tweens.to(*open_, {.x = start_.x, .y = start_.y, .rotation = 0.0f},
                                   {.time = 500ms, .on_start = then, .on_complete = [this] {
                                        closed_->set_position(start_.x, start_.y);
                                        closed_->set_visible(true);
                                        shadow_->set_visible(true);
                                        open_->set_visible(false);
                                        onActionComplete.emit(kind);
                                    }});
    }

    Picture* closed_ = nullptr;
    Picture* open_ = nullptr;
    Picture* shadow_ = nullptr;
    Vec2 start_{};

private:
    // Swaps the closed carton for the open one on touch and drags the open one. Reaching the bowl
    // counts while the finger is still down, so a release is handled here just as a miss, which
    // puts everything back with a tween of no length.
    bool touch(const TouchEvent& e)
    {
        if (used) return true;
        switch (e.phase) {
        case Phase::began:
            closed_->set_visible(false);
            open_->set_visible(true);
            services_.engine.touch.set_focus(*open_);
            open_->to_front();
            start_ = open_->position();
            dragging_ = true;
            break;
        case Phase::moved:
            if (!dragging_) break;
            shadow_->set_visible(false);
            {
                const Vec2 p = finger(e);
                open_->set_position(p.x, p.y);
            }
            if (over_bowl(*open_)) accept();
            break;
        case Phase::ended:
        case Phase::cancelled:  // a cancelled touch is a drop that missed
            if (!dragging_) break;
            services_.engine.tweens.to(*open_, {.x = start_.x, .y = start_.y, .rotation = 0.0f},
                                       {.time = 0ms});
            closed_->set_visible(true);
            open_->set_visible(false);
            shadow_->set_visible(true);
            dragging_ = false;
            services_.engine.touch.release_focus();
            break;
        }
        return true;
    }

    // Locks the carton to this one pour, by the used flag and by dropping both listeners, and tips
    // it over the sensor. With an open carton 100 by 160 and the sensor at (10, 60), it comes to
    // rest at (-15, 110).
    void accept()
    {
        used = true;
        dragging_ = false;
        closed_->clear_touch_listeners();
        open_->clear_touch_listeners();
        const Vec2 s = sensor_here();
        services_.engine.tweens.to(
            *open_, {.x = s.x - open_->width() / 4, .y = s.y + open_->height() / 2 - 30, .rotation = -100.0f},
            {.time = 1000ms, .on_complete = [this] { pour(); }});
    }

    bool dragging_ = false;
};

// Pours three batches of falling flakes, while the bowl's own flour picture rises to match.
class Flour : public Carton {
public:
    explicit Flour(Services& services) : Carton(services, "flour", "flour", "flour-open", "flour-shadow") {}

private:
    void pour() override
    {
        wait(500ms, [this] {
            // Tipped by 100 degrees, the carton's top points left, so its mouth lies half a height
            // to the left and half a width down, less a small margin. A 100 by 160 carton at (0,
            // 0) pours from (-70, 30).
            point_ = {open_->x() - open_->height() / 2 + 10, open_->y() + open_->width() / 2 - 20};
            open_->to_front();
            pour_once(1);
            // Long enough for all the batches: the next one starts when the last flake made has
            // landed, 750 to 1000 ms on, so three take between 2.25 and 3 seconds.
            wait(3000ms, [this] { put_back(); });
        });
    }

    // The flakes fall inside the bowl, behind its near wall, so the flour lands in it.
    void pour_once(int pour)
    {
        // Sent with the first batch alone, since each signal makes the bowl start its flour sounds
        // and growth again.
        if (pour == 1) onDishAction.emit("flour");
        auto& random = services_.engine.random;
        const int n = random.between(500, 700);
        const SheetRef sheet = services_.pictures.sheet(kMixSheet);
        Dish& bowl = dish();
        // The point is in this step's coordinates but the flakes are children of the bowl, so it
        // goes through content coordinates into the bowl's own.
        const Vec2 from = bowl.to_local(to_content(point_));
        for (int i = 0; i < n; ++i) {
            // The index is read afresh for each flake, because every insertion moves the front
            // wall up by one. A stored index would still put later flakes behind the wall, but
            // beneath the earlier ones.
            auto& flake = bowl.add_at<Picture>(bowl.front->index_in_parent(), sheet,
                                               random.between(0, 1) ? "flour-flake1" : "flour-flake2");
            flake.name = "flake";
            flake.set_anchor(0.5f, 0.5f);
            flake.set_position(from.x + static_cast<float>(random.between(-10, 10)),
                               from.y + static_cast<float>(random.between(5, 30)));
            flake.set_scale(static_cast<float>(random.uniform(0.9, 1.0)));
            const bool last = i == n - 1;
            Picture* f = &flake;
            services_.engine.tweens.to(
                flake, {.x = flake.x() + static_cast<float>(random.between(-30, 30)), .y = flake.y() + 100},
                {.time = Ms(random.between(750, 1000)), .on_complete = [this, f, last, pour] {
                     f->remove();
                     // The last flake made starts the next batch, though others may land after it,
                     // as each has its own random fall time. Counting runs from 1 to kPours.
                     if (last && pour < kPours) pour_once(pour + 1);
                 }});
        }
    }

    Vec2 point_{};
};

class Milk : public Carton {
public:
    explicit Milk(Services& services) : Carton(services, "milk", "milk", "milk-open", "milk-shadow")
    {
        // Anchored at its top, so the stream hangs down from its position. It stays hidden until
        // pour places it and sets its full height.
        stream_ = &piece("milk-liquid", -50, closed_->height() / 2 + 10, 0.5f, 0);
        stream_->set_y_scale(0.001f);
        stream_->set_alpha(0);
        stream_->set_visible(false);
    }

private:
    // The stream fades in over 500 ms and holds for 250 ms, then vanishes as the carton starts
    // back. The bowl hears of the milk when the fade starts, so its mix appears during the pour.
    void pour() override
    {
        stream_->to_front();
        stream_->set_position(-closed_->width() / 2 + 10, closed_->height() / 2 - 23);
        stream_->set_visible(true);
        stream_->set_y_scale(1);
        services_.engine.tweens.to(
            *stream_, {.alpha = 1.0f},
            {.time = 500ms,
             .ease = Ease::out_cubic,
             .on_start =
                 [this] {
                     services_.sound_controls.play_effect("milk");
                     onDishAction.emit("milk");
                 },
             .on_complete = [this] { wait(250ms, [this] { put_back([this] { stream_->remove(); }); }); }});
    }

    Picture* stream_ = nullptr;
};

// A box of three eggs, of which one is used: the first to reach the bowl is cracked there and the
// others stop answering. Adding order sets the layers, with the box at the back, the eggs above it
// and the box front over their lower parts.
class Eggs : public Step {
public:
    explicit Eggs(Services& services) : Step(services, "egg")
    {
        auto& box = add<Group>();
        auto& back = piece("egg-box-back", 0, 0);
        back.move_to(box);
        const float bw = back.width(), bh = back.height();
        auto& middle = piece("egg-box-middle", 0, 0);
        middle.move_to(box);
        middle.set_position((bw / 2 - middle.width()) / 2 - 5, bh / 2 - 15);
        auto& shadow = piece("egg-box-shadow", -5, bh / 2 + 26);
        shadow.move_to(box);
        crack_ = &add<Group>();
        crack_->name = "crack";
        for (int i = 1; i <= 3; ++i) {
            auto& egg = piece("egg-single", 0, 0);
            egg.name = "egg-" + std::to_string(i);
            // Eggs stand one egg width plus 11 apart. For a box 200 wide and eggs 45 wide the x
            // values are -69, -13 and 43.
            egg.set_position(-bw / 2 + 20 + static_cast<float>(i - 1) * egg.width() +
                                 11.0f * static_cast<float>(i),
                             bh / 2 - egg.height() / 2 + 20);
            eggs_[static_cast<std::size_t>(i - 1)] = &egg;
            Picture* e = &egg;
            egg.on_touch([this, e](const TouchEvent& t) { return touch(*e, t); });
        }
        front_ = &piece("egg-box-front", 0, bh / 2 + 14);
        handle_ = eggs_[2];
    }

private:
    // Keeps the dragged egg's address instead of a flag, so that moves and releases meant for
    // another egg are ignored. After a miss the egg snaps back, and the box front is raised over
    // it again because dragging had brought the egg to the top.
    bool touch(Picture& egg, const TouchEvent& e)
    {
        if (used) return true;
        switch (e.phase) {
        case Phase::began:
            services_.engine.touch.set_focus(egg);
            egg.to_front();
            start_ = egg.position();
            dragging_ = &egg;
            break;
        case Phase::moved:
            if (dragging_ != &egg) break;
            {
                const Vec2 p = finger(e);
                egg.set_position(p.x, p.y);
                egg.to_front();
            }
            if (over_bowl(egg)) accept(egg);
            break;
        case Phase::ended:
        case Phase::cancelled:
            if (dragging_ != &egg) break;
            services_.engine.tweens.to(egg, {.x = start_.x, .y = start_.y}, {.time = 0ms});
            dragging_ = nullptr;
            services_.engine.touch.release_focus();
            front_->to_front();
            break;
        }
        return true;
    }

    // Taking the listeners off all three eggs limits the step to one. The egg hangs for half a
    // second, then the broken pieces replace it at the same spot.
    void accept(Picture& egg)
    {
        used = true;
        dragging_ = nullptr;
        for (Picture* each : eggs_) each->clear_touch_listeners();
        Picture* e = &egg;
        wait(500ms, [this, e] {
            e->set_visible(false);
            crack_->to_front();
            crack(e->position());
        });
    }

    // Lays the two shell halves and a sliver of content where the egg was. After 500 ms the halves
    // part and straighten while the content widens, and when that is done the wobble begins.
    void crack(Vec2 at)
    {
        crack_->set_position(at.x, at.y);
        auto make = [this](const char* frame, float x, float y) -> Picture& {
            auto& p = crack_->add<Picture>(services_.pictures.sheet(kMixSheet), frame);
            p.name = frame;
            p.set_anchor(0.5f, 0.5f);
            p.set_position(x, y);
            return p;
        };
        Picture& content = make("egg-broken-content", 10, 10);
        content.set_x_scale(0.001f);
        Picture& part1 = make("egg-broken-part1", 0, 3);
        part1.set_rotation(-30);
        Picture& part2 = make("egg-broken-part2", 15, 0);
        part2.set_rotation(20);
        services_.sound_controls.play_effect("egg-break");
        auto& tweens = services_.engine.tweens;
        tweens.to(part1, {.x = -20.0f, .rotation = 0.0f}, {.time = 1000ms, .delay = 500ms});
        tweens.to(part2, {.x = 35.0f, .rotation = 0.0f}, {.time = 1000ms, .delay = 500ms});
        Picture* c = &content;
        tweens.to(content, {.y = content.y() + 10, .x_scale = 1.0f},
                  {.time = 1000ms, .delay = 500ms, .on_complete = [this, c] { wobble(*c, 0); }});
    }

    // Plays one stretch of kScales per call and calls itself for the next. The test against the
    // table's size comes first, so the fifth call's successor ends the run instead of reading past
    // the table. The final pair (1, 1) restores the shape before the content drops; in all the
    // wobble takes 1.25 seconds and the drop another half.
    void wobble(Picture& content, std::size_t step)
    {
        static constexpr std::array<std::pair<float, float>, 5> kScales{
            {{0.9f, 1.1f}, {1.1f, 0.9f}, {0.9f, 1.1f}, {1.1f, 0.9f}, {1, 1}}};
        Picture* c = &content;
        auto& tweens = services_.engine.tweens;
        if (step == kScales.size()) {
            tweens.to(content, {.y = content.y() + 50, .x_scale = 0.75f},
                      {.time = 500ms, .on_complete = [this] {
                           crack_->set_visible(false);
                           // Sent after the falling content is hidden, so the bowl's egg picture
                           // takes over from it. The half second that follows lets it be seen
                           // before the step leaves.
                           onDishAction.emit("egg");
                           wait(500ms, [this] { onActionComplete.emit("egg"); });
                       }});
            return;
        }
        tweens.to(content, {.x_scale = kScales[step].first, .y_scale = kScales[step].second},
                  {.time = 250ms, .on_complete = [this, c, step] {
                       if (step == 0) services_.sound_controls.play_effect("egg-wobble");
                       wobble(*c, step + 1);
                   }});
    }

    std::array<Picture*, 3> eggs_{};
    Group* crack_ = nullptr;
    Picture* front_ = nullptr;
    Picture* dragging_ = nullptr;
    Vec2 start_{};
};

// A tool that needs one touch: its action starts as the finger goes down.
class TouchTool : public Step {
public:
    TouchTool(Services& services, std::string kind, bool holds_focus)
        : Step(services, std::move(kind)), holds_(holds_focus)
    {
    }

protected:
    // Meant to be called once from the constructor, with the tool to be touched. The start
    // position is stored before act runs, because Sugar and Butter send their tool back to it.
    // Setting used and dropping the listener keep a second touch from starting the action again.
    void listen(Picture& tool)
    {
        handle_ = &tool;
        Picture* t = &tool;
        tool.on_touch([this, t](const TouchEvent& e) {
            if (e.phase != Phase::began || used) return true;
            used = true;
            if (holds_) services_.engine.touch.set_focus(*t);
            start_ = t->position();
            t->clear_touch_listeners();
            act();
            return true;
        });
    }
    virtual void act() = 0;
    Vec2 start_{};

private:
    bool holds_;
};

// Three pictures of one spoon, empty, full and tipped, are swapped as it moves. They share a top
// centre anchor, so copying the position is enough to line them up. This step sends no
// onDishAction, so the bowl looks the same after it.
class Sugar : public TouchTool {
public:
    explicit Sugar(Services& services) : TouchTool(services, "sugar", true)
    {
        auto& bowl = piece("sugar", 0, 0);
        bowl_h_ = bowl.height();
        auto& shadow = piece("sugar-shadow", -10, bowl_h_ / 2 - 10);
        shadow.to_back();
        empty_ = &piece("sugar-empty", 0, 0, 0.5f, 0);
        empty_->set_y(bowl_h_ / 2 + empty_->height() / 2);
        empty_->to_back();
        // Sent back a second time because the empty spoon has just gone behind it. The layers end
        // as shadow, spoon, bowl.
        shadow.to_back();
        full_ = &piece("sugar-spoon", 0, 0, 0.5f, 0);
        full_->set_visible(false);
        tip_ = &piece("sugar-spoon-2", 0, 0, 0.5f, 0);
        tip_->set_visible(false);
        listen(*empty_);
    }

private:
    void act() override
    {
        // Over the sugar bowl, then tilted into it, then a dip to scoop.
        const float x = empty_->x() + 30, y = -bowl_h_ / 2 - empty_->height() / 2 - 10;
        services_.engine.tweens.to(*empty_, {.x = x, .y = y},
                                   {.time = 500ms, .ease = Ease::out_quad, .on_complete = [this, x, y] {
                                        services_.engine.tweens.to(
                                            *empty_, {.rotation = -20.0f},
                                            {.time = 500ms, .on_complete = [this, x, y] {
                                                 services_.sound_controls.play_effect("sugar");
                                                 services_.engine.tweens.to(
                                                     *empty_, {.x = x - 10, .y = y + 5},
                                                     {.time = 500ms, .on_complete = [this] { fill(); }});
                                             }});
                                    }});
    }

    // The full spoon takes over the empty one's place and tilt, so the swap shows no jump. It then
    // levels out and only after that goes down past the sugar bowl, towards the mixing bowl.
    void fill()
    {
        full_->set_position(empty_->x(), empty_->y());
        full_->set_rotation(empty_->rotation());
        full_->set_visible(true);
        full_->to_front();
        empty_->set_visible(false);
        auto& tweens = services_.engine.tweens;
        tweens.to(*full_, {.rotation = 0.0f},
                  {.time = 500ms, .on_complete = [this] {
                       services_.engine.tweens.to(*full_, {.y = bowl_h_ + full_->height()},
                                                  {.time = 500ms, .on_complete = [this] { tip(); }});
                   }});
    }

    void tip()
    {
        services_.sound_controls.play_effect("spun-fillup");
        tip_->set_position(full_->x(), full_->y());
        tip_->set_visible(true);
        tip_->to_front();
        full_->set_visible(false);
        wait(500ms, [this] {
            empty_->set_position(tip_->x(), tip_->y());
            // The empty spoon was hidden while still tilted by -20 degrees from the scoop, so it
            // has to be levelled before it is shown again.
            empty_->set_rotation(0);
            empty_->set_visible(true);
            empty_->to_front();
            tip_->set_visible(false);
            wait(500ms, [this] {
                services_.engine.tweens.to(
                    *empty_, {.x = start_.x, .y = start_.y},
                    {.time = 500ms, .on_complete = [this] { onActionComplete.emit("sugar"); }});
            });
        });
    }

    Picture* empty_ = nullptr;
    Picture* full_ = nullptr;
    Picture* tip_ = nullptr;
    float bowl_h_ = 0;
};

// The knife rises onto the block, then pushes a piece down with it. The piece is removed just
// before the signal, as the bowl has a butter picture of its own to show.
class Butter : public TouchTool {
public:
    explicit Butter(Services& services) : TouchTool(services, "butter", false)
    {
        block_ = &piece("butter", 0, 0);
        auto& shadow = piece("butter-shadow", 0, block_->height() / 2 - 10);
        shadow.to_back();
        knife_ = &piece("knife", 0, 0);
        knife_->set_y(block_->height() / 2 + knife_->height());
        piece_ = &piece("butter-pice", 0, 0);
        piece_->set_position(-piece_->width() / 2, piece_->height() / 2);
        listen(*knife_);
    }

private:
    void act() override
    {
        // Kept apart, because start_ holds a position but no angle.
        const float start_rotation = knife_->rotation();
        services_.engine.tweens.to(
            *knife_, {.x = 30.0f, .y = knife_->y() - knife_->height(), .rotation = 20.0f},
            {.time = 500ms, .ease = Ease::out_quad, .on_complete = [this, start_rotation] {
                 services_.sound_controls.play_effect("butter");
                 // Knife and piece share this target and the same 500 ms, so they travel together.
                 // With a block 60 high and a knife 90 high, the knife's y goes from 120 to 30,
                 // then to 60.
                 const float y = block_->height();
                 services_.engine.tweens.to(*knife_, {.y = y}, {.time = 500ms});
                 services_.engine.tweens.to(
                     *piece_, {.y = y},
                     {.time = 500ms, .on_complete = [this, start_rotation] {
                          piece_->remove();
                          onDishAction.emit("butter");
                          services_.engine.tweens.to(
                              *knife_, {.x = start_.x, .y = start_.y, .rotation = start_rotation},
                              {.time = 750ms, .on_complete = [this] { onActionComplete.emit("butter"); }});
                      }});
             }});
    }

    Picture* block_ = nullptr;
    Picture* knife_ = nullptr;
    Picture* piece_ = nullptr;
};

class Wisk : public TouchTool {
public:
    explicit Wisk(Services& services) : TouchTool(services, "wisk", true)
    {
        // Anchored at its lower right corner, which the tilting and squeezing in stir then pivot
        // on. Cook shifts this step by half its width to make up for it.
        wisk_ = &piece("wisk", 0, 0, 1, 1);
        listen(*wisk_);
    }

private:
    void act() override
    {
        // Worked out when the touch comes, not in the constructor, since the step has no parent to
        // reach the bowl through until Cook has inserted it.
        const Vec2 bowl = to_local(dish().to_content({0, 0}));
        services_.engine.tweens.to(
            *wisk_, {.x = bowl.x + wisk_->width() + 20, .y = bowl.y + wisk_->height() / 2 - 10},
            {.time = 1000ms, .ease = Ease::in_cubic, .on_complete = [this] {
                 onDishAction.emit("wisk");
                 stir(1);
             }});
    }

    // One round is three tweens of 250 ms, and it is repeated until n reaches 3, so stirring lasts
    // 2.25 seconds. The second tween returns to the x read at the start, which keeps the rounds
    // from drifting sideways.
    void stir(int n)
    {
        auto& tweens = services_.engine.tweens;
        const float x = wisk_->x();
        tweens.to(*wisk_, {.x = x + 10, .y_scale = 0.9f, .rotation = -5.0f},
                  {.time = 250ms, .on_complete = [this, x, n] {
                       services_.sound_controls.play_effect("whisking-loop");
                       services_.engine.tweens.to(*wisk_, {.x = x, .y_scale = 1.1f, .rotation = 5.0f},
                                                  {.time = 250ms, .on_complete = [this, n] {
                                                       services_.engine.tweens.to(
                                                           *wisk_, {.y_scale = 1.0f, .rotation = 0.0f},
                                                           {.time = 250ms, .on_complete = [this, n] {
                                                                if (n < 3) {
                                                                    stir(n + 1);
                                                                    return;
                                                                }
                                                                services_.engine.tweens.to(
                                                                    *wisk_, {.x = 0.0f, .y = 0.0f},
                                                                    {.time = 500ms, .on_complete = [this] {
                                                                         onActionComplete.emit("wisk");
                                                                     }});
                                                            }});
                                                   }});
                   }});
    }

    Picture* wisk_ = nullptr;
};

// The ladle, its fill and the spill are separate pictures in the step, not children of one
// another. Moving the ladle therefore means moving the fill by the same amount over the same time.
class Ladle : public TouchTool {
public:
    explicit Ladle(Services& services) : TouchTool(services, "ladle", true)
    {
        ladle_ = &piece("ladle", 0, 0);
        fill_ = &piece("ladle-fill", 0, 0, 0.5f, 1);
        fill_->set_position(-fill_->width() + 12, ladle_->height() / 2 - 30);
        fill_->set_y_scale(0.001f);
        fill_->set_alpha(0);
        spill_ = &piece("ladle-mix-spill", 0, 0, 0.5f, 0);
        spill_->set_position(-spill_->width() + 12, spill_->height() / 2);
        spill_->set_y_scale(0.001f);
        spill_->set_alpha(0);
        listen(*ladle_);
    }

    // Cook calls this after the ladle has been handed over, so the spill is placed from the
    // ladle's current position and the bowl is not used. The spill fades in for 350 ms and stays
    // as long again, then it and the fill are hidden together.
    void addMixtoPan() override
    {
        spill_->set_y_scale(1);
        spill_->set_position(ladle_->x() - spill_->width() + 12, ladle_->y() + spill_->height() / 2);
        services_.engine.tweens.to(*spill_, {.alpha = 1.0f},
                                   {.time = 350ms,
                                    .on_start =
                                        [this] {
                                            spill_->set_visible(true);
                                            services_.sound_controls.play_effect("mixture-inpan");
                                        },
                                    .on_complete =
                                        [this] {
                                            wait(350ms, [this] {
                                                spill_->set_visible(false);
                                                fill_->set_visible(false);
                                            });
                                        }});
    }

private:
    void act() override
    {
        // Replaces the position stored by listen; the lift in scoop is measured from this origin.
        start_ = {0, 0};
        const Vec2 bowl = to_local(dish().to_content({0, 0}));
        services_.engine.tweens.to(
            *ladle_, {.x = bowl.x + ladle_->width() / 2 + 30, .y = bowl.y - 40},
            {.time = 1000ms, .ease = Ease::in_cubic, .on_complete = [this] { scoop(); }});
    }

    void scoop()
    {
        // The fill's offset from the ladle, used again for the lift below. If one is changed the
        // other has to follow, or the batter would slide out of the ladle as it rises.
        fill_->set_position(ladle_->x() - fill_->width() + 12, ladle_->y() + ladle_->height() / 2 - 30);
        services_.sound_controls.play_effect("spun-fillup");
        onDishAction.emit("ladle");
        fill_->set_y_scale(1);
        services_.engine.tweens.to(
            *fill_, {.alpha = 1.0f},
            {.time = 350ms, .on_complete = [this] {
                 auto& tweens = services_.engine.tweens;
                 // The ladle ends at (70, -200). For one 120 high the fill's y becomes -200 + 60 -
                 // 30 = -170, the same 30 below the ladle's as in the bowl.
                 const float y = start_.y - kLadleLift;
                 tweens.to(*fill_,
                           {.x = start_.x - fill_->width() + 12 + 70, .y = y + ladle_->height() / 2 - 30},
                           {.time = 500ms});
                 tweens.to(*ladle_, {.x = start_.x + 70, .y = y},
                           {.time = 500ms, .on_complete = [this] { onActionComplete.emit("ladle"); }});
             }});
    }

    Picture* ladle_ = nullptr;
    Picture* fill_ = nullptr;
    Picture* spill_ = nullptr;
};

// The name looked up here is not always the step's kind: "eggs" builds a step whose kind and
// signals say "egg". Any name not listed gives a ladle, so a misspelt one would end the cooking
// early.
std::unique_ptr<Step> make_step(Services& services, const std::string& name)
{
    if (name == "flour") return std::make_unique<Flour>(services);
    if (name == "eggs") return std::make_unique<Eggs>(services);
    if (name == "sugar") return std::make_unique<Sugar>(services);
    if (name == "butter") return std::make_unique<Butter>(services);
    if (name == "milk") return std::make_unique<Milk>(services);
    if (name == "wisk") return std::make_unique<Wisk>(services);
    return std::make_unique<Ladle>(services);
}

}  // namespace

// The order of the children is the order of drawing: shadow, back wall, fillings, the two mixes,
// front wall. Each mix therefore covers the fillings when it fades in, and the front wall hides
// the lower edge of all of them.
Dish::Dish(Services& services) : services_(services)
{
    name = "dish";
    const SheetRef sheet = services.pictures.sheet(kMixSheet);
    auto make = [&](Node& parent, const char* frame) -> Picture& {
        auto& p = parent.add<Picture>(sheet, frame);
        p.name = frame;
        p.set_anchor(0, 0);
        return p;
    };
    auto& shadow = make(*this, "dish-shadow");
    make(*this, "dish-back");
    auto& fillings = add<Group>();
    fillings.name = "fillings";
    flour = &make(fillings, "flour-inbowl");
    egg = &make(fillings, "egg-in-plate");
    butter = &make(fillings, "butter-pice");
    mix1 = &make(*this, "mix1");
    mix2 = &make(*this, "mix2");
    front = &make(*this, "dish-front");
    const float fw = front->width(), fh = front->height();
    front->set_y(fh / 2 - 2);
    shadow.set_position((fw - shadow.width()) / 2, front->y() + fh / 2);
    // Anchored at its bottom, so the flour heap rises from the floor of the bowl when addFlour
    // stretches it from 0.01 to full height.
    flour->set_anchor(0, 1);
    flour->set_position((fw - flour->width()) / 2, 1.5f * flour->height() + 15);
    flour->set_y_scale(0.01f);
    egg->set_position((fw - egg->width()) / 2, egg->height() + 5);
    egg->set_visible(false);
    butter->set_anchor(0, 1);
    butter->set_position((fw - butter->width()) / 2 - 30, 1.5f * butter->height());
    butter->set_visible(false);
    for (Picture* mix : {mix1, mix2}) {
        mix->set_position((fw - mix->width()) / 2, 15);
        mix->set_alpha(0);
    }
    // An invisible target for dropped ingredients, centred across the bowl. For a front wall 300
    // wide it covers x from 110 to 190 and y from -20 to 60, so it reaches above the bowl's
    // origin.
    sensor = &add<Circle>(40.0f);
    sensor->name = "dishSensor";
    sensor->set_anchor(0, 0);
    sensor->set_alpha(0);
    sensor->set_position((fw - 80) / 2, -20);
}

// The heap grows from 0.5 to 2.5 seconds after the call, in step with the falling batches, and the
// sound is repeated at one and two seconds.
void Dish::addFlour()
{
    auto& sounds = services_.sound_controls;
    sounds.play_effect("flour");
    sounds.play_effect("flour");
    services_.engine.tweens.wait(*this, 1000ms, [this] { services_.sound_controls.play_effect("flour"); });
    services_.engine.tweens.wait(*this, 2000ms, [this] { services_.sound_controls.play_effect("flour"); });
    services_.engine.tweens.to(*flour, {.y_scale = 1.0f},
                               {.time = 2000ms, .delay = 500ms, .tag = "dishActivities"});
}

void Dish::addEgg()
{
    egg->set_visible(true);
}

void Dish::addButter()
{
    butter->set_visible(true);
}

void Dish::addMix()
{
    services_.engine.tweens.to(*mix1, {.alpha = 1.0f},
                               {.time = 1000ms, .on_complete = [this] { onDishCompleted.emit(); }});
}

// Fades the second mix in over the first, which stays beneath it. The fade starts with the
// stirring and outlasts its 2.25 seconds a little.
void Dish::mixPancake()
{
    services_.engine.tweens.to(*mix2, {.alpha = 1.0f},
                               {.time = 3000ms, .on_complete = [this] { onDishCompleted.emit(); }});
}

Step::Step(Services& services, std::string type) : kind(std::move(type)), services_(services)
{
    // Built from kind, because type has already been moved from.
    name = "step-" + kind;
}

// The cast is unchecked, so this may be called only while the step is a child of Cook: not in a
// constructor, and not by the ladle once finished has moved it to the game.
Dish& Step::dish() const
{
    return *static_cast<Cook*>(parent())->dish;
}

Picture& Step::piece(const char* frame, float x, float y, float ax, float ay)
{
    auto& p = add<Picture>(services_.pictures.sheet(kMixSheet), frame);
    p.name = frame;
    p.set_anchor(ax, ay);
    p.set_position(x, y);
    return p;
}

void Step::wait(Ms time, std::function<void()> then)
{
    services_.engine.tweens.wait(*this, time, std::move(then));
}

bool Step::over_bowl(const Node& piece) const
{
    return util::Collision::hasCollided(&piece, dish().sensor);
}

// Gives the sensor's top left corner, not its centre, in this step's coordinates. The trip through
// content coordinates is needed because bowl and step are siblings with their own positions.
Vec2 Step::sensor_here() const
{
    const Dish& bowl = dish();
    return to_local(bowl.to_content(bowl.sensor->position()));
}

Cook::Cook(Services& services) : services_(services)
{
    name = "cook";
    dish = &add<Dish>(services);
    dish->set_scale(kToolScale);
    const float W = services.layout.W, H = services.layout.H;
    // Centres the scaled bowl and lets it run 35 past the bottom edge. On a 480 by 320 layout, a
    // bowl of 300 by 200 is placed at (105, 175).
    dish->set_position((W - kToolScale * dish->width()) / 2, H - kToolScale * dish->height() + 35);
    dish->onDishCompleted.connect(*this, [] {});
    startStep();
}

// Builds the step that index_ names, counting from 1, and puts it last among the children so that
// it is drawn over the bowl. It starts beyond the left edge and slides in after a second.
void Cook::startStep()
{
    const float centre = services_.layout.nominal_width / 2;
    const std::string step_name = kSteps[static_cast<std::size_t>(index_ - 1)];
    auto& step = static_cast<Step&>(insert(make_step(services_, step_name), children().size()));
    current_ = &step;
    current_alive_ = step.watch();
    step.set_scale(kToolScale);
    // The whisk's picture lies to the left of its origin, so half the width is added to bring its
    // middle near the centre.
    step.tx = centre + (step_name == "wisk" ? step.width() / 2 : 0);
    step.set_position(-step.width(), dish->y() - step.height() / 2 - 20);
    step.onDishAction.connect(*this, [this](const std::string& type) { dishAction(type); });
    Step* s = &step;
    step.onActionComplete.connect(*this, [this, s](const std::string&) { finished(*s); });
    services_.engine.tweens.to(step, {.x = step.tx},
                               {.time = 500ms, .delay = 1000ms, .ease = Ease::out_back, .on_start = [this] {
                                    services_.sound_controls.play_effect("menu-swipe-in");
                                }});
}

// Matches the words the steps send, not the names in kSteps. The ladle's signal has no branch here
// and changes nothing in the bowl.
void Cook::dishAction(const std::string& type)
{
    if (type == "flour")
        dish->addFlour();
    else if (type == "egg")
        dish->addEgg();
    else if (type == "butter")
        dish->addButter();
    else if (type == "milk")
        dish->addMix();
    else if (type == "wisk")
        dish->mixPancake();
}

// Sends a finished step out to the right, then removes it and starts the next one; with the
// delays, about three seconds pass before the next tool is in place. The ladle is instead kept for
// the pan.
void Cook::finished(Step& step)
{
    const float W = services_.layout.W, H = services_.layout.H;
    Step* s = &step;
    if (step.kind == "ladle") {
        Node* game = parent();
        if (!game) return;
        // Moved out of Cook so that it no longer depends on it. Position and scale are set again
        // because they now count from the new parent.
        step.move_to(*game);
        step.set_scale(kToolScale);
        step.set_position(services_.layout.nominal_width / 2, services_.layout.nominal_height / 2);
        ladle = s;
        // The game may remove the ladle on its own, so later calls ask this watch before they use
        // the pointer.
        ladle_alive_ = s->watch();
        services_.engine.tweens.to(
            *dish, {.y = H + dish->height()},
            {.time = 500ms, .ease = Ease::out_expo, .on_complete = [this] { onCookComplete.emit(); }});
        return;
    }
    services_.engine.tweens.to(
        step, {.x = W + step.width()},
        {.time = 500ms,
         .delay = 1000ms,
         .ease = Ease::in_back,
         .on_start = [this] { services_.sound_controls.play_effect("menu-swipe-out"); },
         .on_complete =
             [this, s] {
                 s->remove();
                 // Advanced after the old step is gone, so there is one step at a time. Past the
                 // end of the list nothing more is started.
                 ++index_;
                 if (index_ <= static_cast<int>(kSteps.size())) startStep();
             }});
}

void Cook::addMix()
{
    if (ladle_alive_.alive()) ladle->addMixtoPan();
}

// Clears the pointer whether or not the ladle was still there, so it is not left pointing at a
// removed node.
void Cook::removeLadle()
{
    if (ladle_alive_.alive()) ladle->remove();
    ladle = nullptr;
}

}  // namespace zr::pancakes
