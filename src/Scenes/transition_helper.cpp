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
    const std::string next = p && p->next_scene ? *p->next_scene : services_.director.home;
    services_.director.animateFadeTo(next, p ? std::optional<SceneParams>(*p) : std::nullopt);
    // While it is current, every back press is swallowed: the callback pushes a copy of itself again.
    struct Swallow {
        BackButton* back;
        void operator()() const { back->push(*this); }
    };
    services_.backbutton.push(Swallow{&services_.backbutton});
}

}  // namespace zr
