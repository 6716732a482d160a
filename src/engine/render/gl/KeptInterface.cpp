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
    const std::vector<Rect> parts = mChanges.Update(std::move(list), mSize);
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& part : parts) {
        glScissor(static_cast<GLint>(part.X), static_cast<GLint>(part.Y), static_cast<GLsizei>(part.Width),
                  static_cast<GLsizei>(part.Height));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    mUi.DrawWithin(mChanges.Last(), toClip, parts);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, mTarget);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, mSize.x, mSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void KeptInterface::Forget() {
    mChanges.Forget();
    if (!std::exchange(mHasBuffer, false)) return;
    // Without the changes, the next page is drawn whole, into a picture made anew.
    glBindRenderbuffer(GL_RENDERBUFFER, mColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 0, 0);
}

} // namespace stillpoint
