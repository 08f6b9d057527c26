#pragma once

#include "Classes/services.hpp"
#include "platform/scene/scene.hpp"

#include <array>
#include <memory>

namespace zr::spare {

inline constexpr const char* kLandingGamesScene = "Scenes.landing-games";

// The earlier home screen: the first game pack's four games as one row of cards (the cards and pictures of
// the live home screen's second page), the title above and the footer below. The first card pulses in the
// first creation of a run only; `pulsed` is that run's record of it.
class LandingGames : public Scene {
public:
    LandingGames(Services& services, std::shared_ptr<bool> pulsed)
        : services_(services), pulsed_(std::move(pulsed))
    {
    }

    void create(const std::any& params) override;
    void enter(const std::any& params) override;

    Group* row() const { return row_; }
    Group* card(int i) const { return cards_.at(static_cast<std::size_t>(i - 1)); }

    // The cards' gap in units before scaling: wider on wide screens.
    static float card_gap(const std::string& aspect) { return aspect == "wi" ? 35.0f : 20.0f; }

private:
    void pulse(Group& card);
    void add_title();

    Services& services_;
    std::shared_ptr<bool> pulsed_;
    Group* row_ = nullptr;
    std::array<Group*, 4> cards_{};
};

}  // namespace zr::spare
