#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <array>
#include <map>
#include <string>

namespace zr::dressup {

class ClothPiece;

// The pony who is dressed: body, hands, head and her own dress, mane and tail, with a silhouette for every
// piece she may wear, shown while that piece is dragged.
class Pony : public Group {
public:
    explicit Pony(Services& services);

    void moveHands();  // the wave; then onPonyReady
    void jump();       // a word and two hops; then onPonyCompleted

    Vec2 getPieceCoords(const std::string& kind, int variant) const;
    void showShadow(const std::string& kind, int variant);
    void hideShadow(const std::string& kind, int variant);
    void addClothes(ClothPiece& piece, int variant);
    void adjustIndexes(int variant);
    void adjustShadowIndexes();
    void hideDefault(const std::string& kind);
    void hideDefaults();
    void headToFront();

    Group& body() const { return *body_; }
    Group& hands() const { return *hands_; }
    Picture& bodyPicture() const { return *body_picture_; }
    Picture& head() const { return *head_; }
    Picture& leftHand() const { return *left_hand_; }
    Picture& rightHand() const { return *right_hand_; }
    Picture* defaultPart(const std::string& kind) const;
    Picture& shadow(const std::string& kind, int variant) const;
    ClothPiece* worn(const std::string& kind) const;

    Signal<> onPonyReady;
    Signal<> onPonyCompleted;

private:
    Services& services_;
    Group* body_ = nullptr;
    Group* hands_ = nullptr;
    Picture* body_picture_ = nullptr;
    Picture* left_hand_ = nullptr;
    Picture* right_hand_ = nullptr;
    Picture* dress_ = nullptr;
    Picture* head_ = nullptr;
    Picture* hair_ = nullptr;
    Picture* tail_ = nullptr;
    std::map<std::string, std::array<Picture*, 3>> shadowClothes_;
    std::map<std::string, ClothPiece*> clothes_;
};

}  // namespace zr::dressup
