#pragma once

#include "engine/render/gl/SolidPainter.h"

namespace stillpoint {

class Camera;
class UiPainter;
struct SoftShapes;

/// Draws what a camera sees, with smooth edges, into the window.
class WorldPainter {
public:
    WorldPainter(glm::ivec2 size, UiPainter& ui);

    void Draw(const Camera& camera);
    /// For a frame without a camera: gives memory back, and gets ready for the first level a little at a time.
    void Rest();
    void ForgetUnused() { mStage.ForgetUnused(); }

private:
    /// What is drawn over the solid things, in this order.
    enum class Layer { Dome, SkyBodies, OutlineMask, OutlineStrokes, SeeThrough };

    void BindTarget(glm::ivec2 size);
    void DrawSky(const View& view);
    void DrawOutlines(const View& view);
    void DrawLayer(Layer layer, const SoftShapes& shapes);
    void CopyToWindow() const;
    void PlanRehearsal();

    glm::ivec2 mSize;
    UiPainter& mUi;
    gl::Program mSoft;
    /// Draws no colour.
    gl::Program mBare;
    gl::Renderbuffer mColor;
    gl::Renderbuffer mDepth;
    gl::Framebuffer mTarget;
    glm::ivec2 mTargetSize{0};
    Stage mStage;
    Sight mSight;
    SolidPainter mSolids;
    Rehearsal mRehearsal;
};

} // namespace stillpoint
