/*
 * Picks a spoken cheer at random, prepares its file under the current language's path, then plays
 * it in sequence with the applause.
 */
#include "Classes/cheer.hpp"

#include "common/cheers.hpp"

namespace zr {

void play_cheer(Services& services, CheerOptions options)
{
    Settings& settings = services.settings;
    const auto names = get_random_cheer(settings, services.resources);
    if (!names || names->empty()) {
        if (options.applause_alone) services.sound_controls.play_effect("aplause");
        return;
    }
    // An empty list has already returned above, so size() - 1 cannot wrap.
    const auto pick =
        static_cast<std::size_t>(services.engine.random.between(0, static_cast<double>(names->size() - 1)));
    services.sound_controls.prepare_effect(
        {{"cheer", settings.lang_path + "cheer/" + (*names)[pick] + ".mp3"}});
    services.sound_controls.play_effectseq("cheer", "aplause");
}

}  // namespace zr
