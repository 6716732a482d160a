#pragma once

namespace stillpoint {
class Catalogue;
class Object;
} // namespace stillpoint

namespace stillpoint::screens {

/// A scene that loads SceneLoadManager's SceneName in the background.
constexpr const char* kLoadingScene = "Loading";
/// The developer's overlay; instantiate it in any scene.
constexpr const char* kFrameRateOverlay = "Prefabs/FPSDisplay";

/// Adds the floating tip, the loading scene, the frame-rate overlay and the local ad provider's screens.
void RegisterServiceScreens(Catalogue& catalogue);

/// The house ad: a ride through the toy town on its wind-up tram.
void BuildAdCard(Object& root);

} // namespace stillpoint::screens
