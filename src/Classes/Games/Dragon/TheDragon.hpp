#pragma once

#include "Classes/Games/Dragon/DragonSheet.hpp"

namespace zr::dragon {

// The dragon hovering at the far end of the course: it flaps its wings and swings its tail now and then,
// changes its face, and shows circling stars once the pony has landed on it.
class TheDragon : public Group {
public:
    static constexpr const char* SAD = "faceSad";
    static constexpr const char* SURPRISED = "faceSurprised";
    static constexpr const char* BLOW = "faceBllow";
    static constexpr const char* DEFAULT = "faceStandard";

    explicit TheDragon(Services& services);

    void setFaceDefault() { face(DEFAULT); }
    void setFaceSurprised() { face(SURPRISED); }
    void setFaceBlow() { face(BLOW); }
    void setFaceSad() { face(SAD); }
    // Stops the tail where it is and lets no new flap or swing begin.
    void cancelAnimation();
    void animateWings();
    void animateTail();
    void animateStars();

    // The height of the dragon's own parts, unscaled, without the stars.
    float body_height() const;
    Sprite& face_sprite() const { return *face_; }
    Sprite& stars() const { return *stars_; }
    bool stopped() const { return stopped_; }

private:
    Picture& part(const char* frame, Vec2 at);
    void face(const char* sequence);
    void flap(std::size_t move);

    Services& services_;
    Picture* tail_ = nullptr;
    Picture* wing_l_ = nullptr;
    Picture* wing_r_ = nullptr;
    Picture* body_ = nullptr;
    Sprite* face_ = nullptr;
    Sprite* stars_ = nullptr;
    bool stopped_ = false;
};

}  // namespace zr::dragon
