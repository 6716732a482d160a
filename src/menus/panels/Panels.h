#pragma once

#include <string>

// What the panels have in common.
namespace stillpoint::panels {

/// Seconds for which a panel shows only its offer, before the way past it appears.
constexpr float kDeclineDelay = 1.5f;

/// Ends the level's sounds, as before an ad or when play begins, and clicks.
void HushAndClick();
/// Does nothing in the menu scene, which has no HUD.
void PlayTransition(const char* state);
/// After a main level: the panel's own interstitial, unless the menu's pop-up takes its place.
void OfferLevelInterstitial(const std::string& placement);
/// To the main page after an endless run, and to the map after any other level.
void LeaveLevel();

} // namespace stillpoint::panels
