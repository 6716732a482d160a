#pragma once

#include "core/GameGlobal.h"

namespace stillpoint {

/// Offers a rewarded ad for a blind box. The box opens also when whoever offered it has gone by then.
inline void OfferBlindBox(const std::string& placement, OnWindowClosed onBoxClosed) {
    GameGlobal::instance->OfferRewardedAd(placement, [onBoxClosed = std::move(onBoxClosed)] {
        GameGlobal::instance->ShowBlindBox(
            true, [] {}, onBoxClosed);
    });
}

} // namespace stillpoint
