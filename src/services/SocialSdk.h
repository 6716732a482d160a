#pragma once

#include "engine/System.h"
#include "services/Service.h"

namespace stillpoint {

class SocialSdk : public Service, public System<SocialSdk> {
public:
    /// `onGameShown` tells when a screen of the service hides the game, and when it shows it again.
    virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool isShown)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
};

} // namespace stillpoint
