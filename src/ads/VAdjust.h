#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace stillpoint {

/// Configures and starts the attribution service once per run, and logs what it reports.
class VAdjust : public Component {
public:
    /// Acts on the first call only. The service starts with the object "VAdjust" that this makes.
    static void InitializeSdk(const std::string& appToken, bool debug);

    void OnStart() override;

private:
    static inline Ref<VAdjust> sInstance;

    std::string mAppToken;
    bool mDebug = false;
};

} // namespace stillpoint
