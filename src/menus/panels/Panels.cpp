/*
 * Holds the steps that several panels share: silencing a level, playing a HUD state, offering an
 * interstitial and leaving for the menu.
 */
#include "menus/panels/Panels.h"

#include "ads/AdOffers.h"
#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/animation/Animator.h"
#include "level/hud/HUDCanvas.h"
#include "menus/ButtonSound.h"

namespace stillpoint::panels {

void HushAndClick() {
    AudioManager::instance->StopAll();
    // The click has to follow the stop, which would otherwise cut it off too.
    PlayButtonSound();
}

void PlayTransition(const char* state) {
    if (HUDCanvas::instance) HUDCanvas::instance->mAnimator->Play(state);
}

void OfferLevelInterstitial(const std::string& placement) {
    if (!GameGlobal::instance->IsPopUpAd) OfferInterstitial(placement);
}

// GameGlobal is told the page first, and only then is the menu loaded.
void LeaveLevel() {
    if (SceneLoadManager::instance.PlayMode == PlayModeEnum::Endless) {
        GameGlobal::instance->MenuToMain();
    } else {
        GameGlobal::instance->MenuToMap();
    }
    SceneLoadManager::instance.LoadMenu();
}

} // namespace stillpoint::panels
