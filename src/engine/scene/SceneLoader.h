#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/System.h"

namespace stillpoint {

/// Changes from one scene of the catalogue to the next, between frames.
class SceneLoader : public System<SceneLoader> {
public:
    /// How far a background load gets until it is allowed to finish.
    static constexpr float kReadyProgress = 0.9f;

    const std::string& CurrentName() const { return mCurrentName; }

    /// Takes effect after the current frame; the last request wins. An unknown name is logged and changes nothing.
    void Load(const std::string& name);

    /// Prepares a scene over the next frames while the current one runs, and changes to it after AllowFinish().
    /// `onDone` runs once the new scene is built.
    void LoadInBackground(const std::string& name, std::function<void()> onDone = {});
    void AllowFinish();
    /// From 0 to kReadyProgress while a load is under way; 1 otherwise.
    float Progress() const;

    /// Whether Step will put another scene in this one's place, asked for by Load: the frame that is ending would be
    /// seen for a moment only, and is not drawn. A background load's last frame is, since it shows the progress.
    bool ReplacesScene() const { return mRequest && !mRequest->InBackground; }

    /// The engine calls this between frames. True when the scene has changed.
    bool Step();

private:
    struct Request {
        std::string Name;
        bool InBackground = false;
        bool MayFinish = false;
        std::size_t Prepared = 0;
        std::size_t ToPrepare = 0;
        std::function<void()> OnDone;
    };

    std::string mCurrentName;
    std::optional<Request> mRequest;
};

} // namespace stillpoint
