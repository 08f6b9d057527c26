#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <optional>
#include <string>

namespace zr::clouds {

// The duel's moves, in the order of the buttons from the left.
inline constexpr const char* kMoves[] = {"rock", "sizers", "paper"};
// The move that `move` beats.
std::string beaten_by(const std::string& move);

// The pony of the duel: standing, jumping, playing a move with its sign held out, or crowned winner.
class Pony : public Group {
public:
    explicit Pony(Services& services);

    void normal();
    void jump();
    void action(const std::string& move);
    void changeAction(const std::string& move);
    void win();
    void clean();
    void cleanAction();

    std::string currentAction;
    Picture* sign() const { return sign_; }

private:
    void pose(const char* frame);

    Services& services_;
    Picture* sign_ = nullptr;
    Picture* leef_ = nullptr;
};

// The dragon of the duel: flying with flapping wings and puffs of fire, playing its move, or defeated.
class Dragon : public Group {
public:
    explicit Dragon(Services& services);

    void normal();
    void fly();
    void stop();
    void action();
    // Plays a move 500 ms later: the one that `pony_move` beats when it is given, else a random one.
    void changeAction(std::optional<std::string> pony_move);
    void defeated();
    void clean();
    void cleanAction();
    const std::string& getCurrentAction() const { return currentAction; }

    Signal<const std::string&> dragonActionChanged;
    std::string currentAction;

private:
    void flap(Picture& wing);
    void puff();

    Services& services_;
    Group* flying_ = nullptr;
    Picture* wing_back_ = nullptr;
    Picture* wing_front_ = nullptr;
    Picture* fire_ = nullptr;
    Picture* forearm_ = nullptr;
    Picture* hand_ = nullptr;
    Picture* sign_ = nullptr;
};

// One of the three move buttons: the pony's sign on a round button, lit while its turn is played.
class PlayButton : public Group {
public:
    PlayButton(Services& services, const std::string& move);

    void setAction(const std::string& move);
    void setActive() { active_->set_visible(true); }
    void setInActive() { active_->set_visible(false); }
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    bool enabled() const { return enabled_; }
    const std::string& move() const { return move_; }

    Signal<const std::string&> onButtonPressed;
    float ty = 0, sy = 0;

private:
    Services& services_;
    Picture* face_ = nullptr;
    Picture* active_ = nullptr;
    Picture* sign_ = nullptr;
    std::string move_;
    bool enabled_ = true;
};

// A caption that grows in after `delay`, holds and fades away ("win", "oops"), or one that spins in by a
// hand's sign and goes without fading.
class GameText : public Group {
public:
    GameText(Services& services, const std::string& frame, Ms delay);
};
class HandText : public Group {
public:
    HandText(Services& services, const std::string& frame, Ms delay);
};

}  // namespace zr::clouds
