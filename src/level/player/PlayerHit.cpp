/*
 * Shows the hearts on the damage overlay and flashes its tip for a moment when their number falls.
 */
#include "level/player/PlayerHit.h"

#include <utility>

#include "engine/scene/Time.h"
#include "level/hud/Hearts.h"

namespace stillpoint {
namespace {

/// Seconds of scaled time.
constexpr float kFlashTime = 0.3f;

} // namespace

void PlayerHit::_Init() {
    if (std::exchange(_IsInit, true)) return;
    instance = this;
    Tip->SetActive(false);
}

void PlayerHit::OnFrame() {
    if (mTimer <= 0) return;
    mTimer -= Time::Get().Delta();
    if (mTimer <= 0) Tip->SetActive(false);
}

void PlayerHit::SetHeart(int quantity) {
    ShowHearts(HeartImages, quantity);
    // The stored count starts at 0, so a first call with 3 does not flash, while going from 3 to 2
    // does. A further loss during a flash restarts its time.
    if (quantity < mQuantity) {
        Tip->SetActive(true);
        mTimer = kFlashTime;
    }
    mQuantity = quantity;
}

void PlayerHit::SetBuffHeart(bool show) {
    BuffHeart->SetActive(show);
}

} // namespace stillpoint
