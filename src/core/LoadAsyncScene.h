#pragma once

#include "engine/scene/Routine.h"

namespace stillpoint {

class Slider;
class Text;

/// A loading screen: loads the scene that SceneLoadManager names in the background and shows how far it has got.
/// The game's own flow loads its scenes directly.
class LoadAsyncScene : public Component {
public:
    Ref<Text> progress;
    /// A scene may carry a bar, but only the text shows the progress.
    Ref<Slider> slider;

    void OnStart() override;

private:
    Routine LoadScene();
    void UnloadScene();

    /// From 0 to 1.
    float progressValue = 0;
};

} // namespace stillpoint
