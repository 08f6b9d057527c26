#pragma once

#include "Classes/services.hpp"
#include "platform/display/sprite.hpp"

#include <array>

// The pieces that stay for the whole board: the pony at the cannon, the three hearts and the storm.
namespace zr::bubbles {

// The pony beside the cannon, in one of five poses at a time.
class Ponny : public Group {
public:
    Ponny(Services& services, SheetRef sheet);

    void hideAll();
    void default_pose();
    void stand();
    void fire();
    void stopFire();
    void win();
    void lost();

    // The frame showing, or empty when none is.
    std::string showing() const;

private:
    void show_only(Picture& pose);

    Services& services_;
    Picture *pause_, *stand_1_, *stand_2_, *level_over_, *end_;
};

// Three hearts, numbered from the left; losing one greys it while its red copy swells and fades.
class Lives : public Group {
public:
    Lives(Services& services, SheetRef sheet);

    void decrease();
    int getLivesCount() const;

    struct Heart {
        Group* group;
        Picture* red;
        Picture* grey;
        void setOff() const;
    };
    const std::array<Heart, 3>& hearts() const { return hearts_; }

private:
    Services& services_;
    std::array<Heart, 3> hearts_{};
    int lost_ = 0;
};

// Two emitters at the screen's edges and a bolt between them across the middle of the screen.
class Storm : public Group {
public:
    explicit Storm(Services& services);
    void play();
    Sprite& bolt() const { return *bolt_; }

private:
    Services& services_;
    Sprite* bolt_ = nullptr;
};

}  // namespace zr::bubbles
