/*
 * Draws only a plain background and, on entry, clears the hidden scenes before it starts the fade
 * to the next one.
 */
#include "Scenes/transition_helper.hpp"

#include "Classes/Background.hpp"

namespace zr {

void TransitionHelper::create(const std::any&)
{
    view().add<Background>(services_, Background::Kind::plain);
}

void TransitionHelper::enter(const std::any& params)
{
    services_.engine.scenes.discard_hidden();
    const SceneParams* p = scene_params(params);
    // Parameters that name no scene still travel on to home; without parameters the fade carries
    // none.
    const std::string next = p && p->next_scene ? *p->next_scene : services_.director.home;
    services_.director.animateFadeTo(next, p ? std::optional<SceneParams>(*p) : std::nullopt);
    // While it is current, every back press is swallowed.
    services_.backbutton.push(services_.backbutton.swallower());
}

}  // namespace zr
