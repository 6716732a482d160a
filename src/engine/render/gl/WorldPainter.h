#pragma once

#include "engine/render/gl/LampMap.h"
#include "engine/render/gl/ShadowMap.h"

namespace stillpoint {

class Camera;
class Environment;
class UiPainter;

/// Draws what a camera sees, with smooth edges, into the window.
class WorldPainter {
public:
    WorldPainter(glm::ivec2 size, UiPainter& ui);

    void Draw(const Camera& camera);
    void ForgetUnused() { mStage.ForgetUnused(); }

private:
    void DrawSolids(const View& view, const Environment& environment);
    void AddNearestFirst(const std::vector<Prop>& props, const View& view);
    void DrawSky(const View& view, const Environment& environment);
    void DrawOutlines(const View& view);
    void DrawSeeThrough(const View& view, const Environment& environment);

    glm::ivec2 mSize;
    UiPainter& mUi;
    gl::Program mSunlit;
    gl::Program mLamplit;
    gl::Program mSilhouette;
    gl::Program mSoft;
    gl::Renderbuffer mColor;
    gl::Renderbuffer mDepth;
    gl::Framebuffer mTarget;
    Stage mStage;
    SolidBatch mBatch;
    ShadowMap mShadows;
    LampMap mLamps;
};

} // namespace stillpoint
