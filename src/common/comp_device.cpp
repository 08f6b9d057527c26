/*
 * Derives a fixed set of device flags from the reported model name, screen size, environment and
 * shader support.
 */
#include "common/comp_device.hpp"

namespace zr {

DeviceFlags DeviceFlags::of(const DeviceInfo& info)
{
    const std::string& m = info.model;
    const auto begins = [&](const char* prefix) { return m.rfind(prefix, 0) == 0; };
    DeviceFlags f{};
    f.isApple = begins("iP");
    f.is_iPad = begins("iPad");
    f.isAndroid = !f.isApple;
    f.isKindleFire = !f.isApple && (m == "Kindle Fire" || m == "WFJWI" || begins("KF"));
    f.isNook = !f.isApple && (begins("Nook") || begins("BNRV"));
    f.isGoogle = f.isAndroid && !f.isKindleFire && !f.isNook;
    // A screen of 1080 by 1920 gives 1.78 and is tall; 768 by 1024 gives 1.33 and is not. The
    // width test guards the division.
    f.isTall = info.pixel_width > 0 &&
               static_cast<double>(info.pixel_height) / static_cast<double>(info.pixel_width) > 1.5;
    f.isSimulator = info.environment == "simulator";
    f.hasEffects = info.high_precision_shaders;
    return f;
}

}  // namespace zr
