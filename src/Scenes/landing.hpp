#pragma once

#include "Classes/services.hpp"
#include "platform/scene/scene.hpp"

#include <array>

namespace zr {

class Slider;

// The sixteen activities, in card order: the scene each opens and the picture it shows.
struct HomeCard {
    const char* scene;
    const char* picture;
};
extern const std::array<HomeCard, 16> kHomeCards;

// The home screen: sixteen cards four to a page, the title in the current language, and the footer.
class Landing : public Scene {
public:
    explicit Landing(Services& services) : services_(services) {}
    void create(const std::any& params) override;
    void enter(const std::any& params) override;

    Slider* slider() const { return slider_; }

private:
    void add_card(Group& page, std::size_t index, float gap);
    void add_title();

    Services& services_;
    Slider* slider_ = nullptr;
};

// How far a finger may travel sideways on a card and still open it.
inline constexpr float kCardTravel = 30;

// A home screen's footer, centred at the bottom: its language button leads to the languages screen and
// its info button to the parents' screen.
void add_home_footer(Services& services, Node& view);

}  // namespace zr
