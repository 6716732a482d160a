#pragma once

#include <memory>
#include <span>

#include "engine/animation/Clip.h"
#include "engine/scene/Ref.h"

namespace stillpoint {

/// One run of a clip over some objects. A track whose object is missing is skipped.
class Playback {
public:
    /// Looks for each track's object below every root. For `fadeSeconds` poses blend in from those they have now.
    void Start(std::shared_ptr<const Clip> clip, std::span<const Ref<Object>> roots, float fadeSeconds = 0);
    /// Moves on and poses the objects.
    void Advance(float seconds);

    /// In lengths of the clip; it keeps counting past 1.
    float NormalizedTime() const { return mClip && mClip->Length() > 0 ? mTime / mClip->Length() : 0; }
    /// Seconds since a clip that does not loop reached its end; negative until then.
    float Overrun() const { return mClip && !mClip->Loops() ? mTime - mClip->Length() : -1; }
    float Length() const { return mClip ? mClip->Length() : 0; }

private:
    struct Binding {
        const Clip::Track* Track;
        Ref<Object> Target;
        Vec3 StartPosition;
        Quat StartRotation;
        Vec3 StartScale;
    };

    static void Apply(const Binding& binding, Object& target, Vec4 value, float weight);

    std::shared_ptr<const Clip> mClip;
    std::vector<Binding> mBindings;
    float mTime = 0;
    float mFadeSeconds = 0;
    bool mSettled = true;
};

} // namespace stillpoint
