#pragma once

#include "Classes/services.hpp"
#include "platform/display/sprite.hpp"

namespace zr::feeding {

// The unicorn behind the table, facing the child: she chews, smiles, nods, shakes her head and sends
// hearts. The bottom of her body is at the group's origin. Every action starts from where the parts stand.
class Unicorn : public Group {
public:
    explicit Unicorn(Services& services);

    void eat();
    void eyesSmile();
    void eyesNormal();
    void nodHead();
    void no();
    void love();

    Group& head() const { return *head_; }
    Picture& head_picture() const { return *head_picture_; }
    Sprite& mouth() const { return *mouth_; }
    Sprite& left_eye() const { return *left_eye_; }
    Sprite& right_eye() const { return *right_eye_; }

private:
    Sprite& part(Node& parent, const char* sequence, Vec2 at);

    Services& services_;
    SheetRef sheet_;
    Group* head_ = nullptr;
    Picture* head_picture_ = nullptr;
    Sprite *mouth_ = nullptr, *left_eye_ = nullptr, *right_eye_ = nullptr;
    Vec2 head_rest_, mouth_rest_, left_rest_, right_rest_;
};

// The chef behind the table, who cheers at each plate eaten.
class Chef : public Group {
public:
    explicit Chef(Services& services);

    void cheer();
    Sprite& sprite() const { return *sprite_; }

private:
    Services& services_;
    Sprite* sprite_ = nullptr;
};

}  // namespace zr::feeding
