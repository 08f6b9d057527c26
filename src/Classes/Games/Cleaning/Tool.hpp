#pragma once

#include "Classes/services.hpp"
#include "platform/anim/tweens.hpp"
#include "platform/display/picture.hpp"

#include <optional>
#include <string>

namespace zr::cleaning {

// What sets the four tools apart: the loop sound while held and the move gate's window.
struct ToolKind {
    const char* name;
    const char* loop_sound;
    Ms gate;
};

// A tool the child drags over the pony. While held it plays its busy animation and its loop sound, and
// each move that passes its gate reports `onMoved`, on which the game checks the sensor against the pony.
// It grows in and vanishes with a puff of smoke. A cancelled touch ends a drag as a release does.
class Tool : public Group {
public:
    Tool(Services& services, const ToolKind& kind);

    Node* sensor = nullptr;
    Signal<> picked, onMoved, released;

    virtual void explodeIn();
    virtual void explodeOut();
    // Runs `done` after `time`, unless the tool is touched first.
    void leave_after(Ms time, std::function<void()> done);
    // Stops the loop sound of a tool still held, for a game that is left in mid-drag (the game calls it as
    // its scene is left; the services may be gone by the time the tree is torn down).
    void silence();
    bool held() const { return hasBegan_; }
    Picture& picture() const { return *picture_; }

protected:
    virtual void animate() = 0;
    virtual void stopAnimate();
    virtual void moved() {}
    virtual void grabbed() {}
    void burst(Node& parent, Vec2 at, std::optional<Colour> tint = std::nullopt);
    // A picture of the sheet at the tool's origin, at the widgets' scale.
    Picture& add_picture(const char* frame);
    Node& game() const { return *parent(); }

    Services& services_;
    SheetRef sheet_;
    Picture* picture_ = nullptr;  // the picture that appears, vanishes and (but for the wind) pulses
    float rest_scale_ = 1;

private:
    bool touch(const TouchEvent& e);
    void let_go();

    ToolKind kind_;
    bool hasBegan_ = false;
    bool gate_open_ = true;
    std::optional<int> channel_;
    TweenId leaving_;
};

// Stage 1: a puffing cloud whose gust blows the leaves off.
class Wind : public Tool {
public:
    explicit Wind(Services& services);
    Picture& blast() const { return *blast_; }

protected:
    void animate() override;
    void stopAnimate() override;

private:
    void cycle();
    void puffs();
    void puff(Ms delay);
    Picture* blast_ = nullptr;
};

// Stage 2: the sponge, which throws soap bubbles as it scrubs.
class Sponge : public Tool {
public:
    explicit Sponge(Services& services);

protected:
    void animate() override;
    void moved() override { emitSoapBubbles(); }

private:
    void emitSoapBubbles();
};

// Stage 3: the rain cloud; its rain column below is what rinses.
class Rain : public Tool {
public:
    explicit Rain(Services& services);

protected:
    void animate() override;

private:
    void cycle();
    void drops();
};

// Stage 4: the sun with its glowing halo; the sun itself is the sensor.
class Sun : public Tool {
public:
    explicit Sun(Services& services);

    void explodeIn() override;
    void explodeOut() override;

protected:
    void animate() override;
    void stopAnimate() override;
    void grabbed() override;

private:
    Picture* halo_ = nullptr;
    TweenId vanishing_;
};

}  // namespace zr::cleaning
