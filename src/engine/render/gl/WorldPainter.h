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
    SolidPainter mSolids;
};

} // namespace stillpoint
