/*
 * Finishes initialising in the next delivery after the request, not inside the call.
 */
#pragma once

#include "services/SocialSdk.h"

namespace stillpoint {

/// A social service without accounts or screens.
class LocalSocial : public SocialSdk {
public:
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)>) override {
        Post([this, onInitialized] {
            // Set before the callback runs, so that IsInitialized is already true for it.
            mInitialized = true;
            Notify(onInitialized);
        });
    }

    bool IsInitialized() const override { return mInitialized; }
    bool IsLoggedIn() const override { return false; }

private:
    bool mInitialized = false;
};

} // namespace stillpoint
