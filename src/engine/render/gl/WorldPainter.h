#pragma once

#include <functional>
#include <optional>

#include "engine/Errand.h"
#include "engine/render/Environment.h"
#include "engine/render/gl/SolidPainter.h"

namespace stillpoint {

class Camera;
class UiPainter;
struct Sky;
struct Outlines;
struct SoftShapes;

/// Draws what a camera sees, with smooth edges, into the window.
class WorldPainter {
public:
    WorldPainter(glm::ivec2 size, UiPainter& ui);

    /// The two halves of a frame, neither of which waits for the driver to finish it. The first works out what can be
    /// seen and hands over the shadows; `beside` is called before the moving things' shadows are handed over, and may
    /// copy the last frame's picture to the window, since only the second half draws into the picture's buffers. The
    /// second waits for what was handed over before it.
    void BeginPicture(const Camera& camera, const std::function<void()>& beside);
    void FinishPicture();
    void CopyToWindow() const;
    /// Uses a frame without a camera to get ready for the first level, a little at a time.
    void Rehearse();
    /// For a frame without a camera: the menus have no use for the picture's buffers.
    void Rest();
    void ForgetUnused() { mStage.ForgetUnused(); }

private:
    /// What is drawn besides the solid things.
    enum class Layer { Dome, SkyBodies, OutlineStrokes, SeeThrough };

    /// Gives the buffers this size if they have another.
    void BindTarget(glm::ivec2 size);
    void ClearTarget(const View& view);
    void DrawSky(const View& view, const Sky& sky);
    void DrawLayer(Layer layer, const SoftShapes& shapes);
    void PlanRehearsal();

    glm::ivec2 mSize;
    UiPainter& mUi;
    gl::Program mSoft;
    gl::Renderbuffer mColor;
    gl::Renderbuffer mDepth;
    gl::Framebuffer mTarget;
    glm::ivec2 mBufferSize{0};
    Stage mStage;
    Sight mSight;
    Errand mLooker;
    SolidPainter mSolids;
    /// The air of a scene without an Environment of its own, for the picture that was begun. As an entity it takes a
    /// slot, and gives it back once the picture is handed over, so that the slots that the game's own entities get, and
    /// the order in which they are visited, are as if nothing were drawn.
    std::optional<Environment> mAfternoon;
    std::optional<View> mView;
    std::optional<Errand::Job> mLooking;
    Rehearsal mRehearsal;
};

} // namespace stillpoint
