#include "engine/render/gl/KeptInterface.h"

#include <utility>

namespace stillpoint {

void KeptInterface::Draw(DrawList list, const Mat4& toClip) {
    glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    if (!std::exchange(mHasBuffer, true)) {
        glBindRenderbuffer(GL_RENDERBUFFER, mColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, mSize.x, mSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColor);
    }
    glViewport(0, 0, mSize.x, mSize.y);
    std::vector<Rect> parts = mChanges.Update(std::move(list), mSize);
    // A part may reach past the edge, where the pictures that hide it end.
    for (Rect& part : parts) part = part.Overlap({0, 0, float(mSize.x), float(mSize.y)});
    mUi.DrawWithin(mChanges.Last(), toClip, parts);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, mTarget);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, mSize.x, mSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool KeptInterface::Forget() {
    mChanges.Forget();
    if (!std::exchange(mHasBuffer, false)) return false;
    // Without the changes, the next page is drawn whole, into a picture made anew.
    glBindRenderbuffer(GL_RENDERBUFFER, mColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 0, 0);
    return true;
}

} // namespace stillpoint
