#pragma once

#include "platform/system/device.hpp"

namespace zr {

// Flags about the device, fixed when the app starts.
struct DeviceFlags {
    bool isApple, is_iPad, isAndroid, isGoogle, isKindleFire, isNook, isTall, isSimulator, hasEffects;

    static DeviceFlags of(const DeviceInfo& info);
};

}  // namespace zr
