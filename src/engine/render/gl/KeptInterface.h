#pragma once

#include "engine/render/gl/UiPainter.h"
#include "engine/ui/Changes.h"

namespace stillpoint {

/// Draws an interface that covers the whole window into a picture that is kept from frame to frame, and there only
/// where it changed, then copies the picture to the window. A menu page mostly stands still.
class KeptInterface {
public:
    KeptInterface(glm::ivec2 size, UiPainter& ui) : mSize(size), mUi(ui) {}

    void Draw(DrawList list, const Mat4& toClip);
    /// Call it while the window shows a world, so that the pictures of the last page, and the kept picture, are freed.
    /// Tells whether there was a picture, as after a page.
    bool Forget();

private:
    glm::ivec2 mSize;
    UiPainter& mUi;
    Changes mChanges;
    gl::Renderbuffer mColor;
    gl::Framebuffer mTarget;
    /// Made with the first picture, since a game may never show a page.
    bool mHasBuffer = false;
};

} // namespace stillpoint
