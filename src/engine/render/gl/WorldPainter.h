#pragma once

#include "engine/render/gl/SolidPainter.h"

namespace stillpoint {

class Camera;
class UiPainter;

/// Draws what a camera sees, with smooth edges, into the window.
class WorldPainter {
public:
    WorldPainter(glm::ivec2 size, UiPainter& ui);

    void Draw(const Camera& camera);
    /// Uses a frame without a camera to get ready for the first level, a little at a time.
    void Rehearse();
    void ForgetUnused() { mStage.ForgetUnused(); }

private:
    void DrawSky(const View& view);
    void DrawOutlines(const View& view);

    glm::ivec2 mSize;
    UiPainter& mUi;
    gl::Program mSoft;
    gl::Renderbuffer mColor;
    gl::Renderbuffer mDepth;
    gl::Framebuffer mTarget;
    Stage mStage;
    Sight mSight;
    SolidPainter mSolids;
};

} // namespace stillpoint
