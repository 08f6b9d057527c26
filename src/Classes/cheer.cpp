#include "Classes/cheer.hpp"

#include "platform/data/property_list.hpp"

namespace zr {

void play_cheer(Services& services, const CheerSource& source)
{
    std::vector<std::string> names;
    if (const auto file = services.resources.find(source.folder + "cheer/data.plist", source.root)) {
        if (const auto entries = read_dictionary(*file)) {
            for (const PlistEntry& e : *entries) names.push_back(e.key);
        }
    }
    if (names.empty()) {
        if (source.applause_alone) services.sound_controls.play_effect("aplause");
        return;
    }
    const auto pick =
        static_cast<std::size_t>(services.engine.random.between(0, static_cast<double>(names.size() - 1)));
    services.sound_controls.prepare_effect({{"cheer", source.folder + "cheer/" + names[pick] + ".mp3"}});
    services.sound_controls.play_effectseq("cheer", "aplause");
}

}  // namespace zr
