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

void KeptInterface::Forget() {
    mChanges.Forget();
    if (!std::exchange(mHasBuffer, false)) return;
    // Without the changes, the next page is drawn whole, into a picture made anew.
    glBindRenderbuffer(GL_RENDERBUFFER, mColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 0, 0);
    LetGoOfPages();
}

// A driver may keep frames ready to be prepared, each holding what it last drew from until it is used again, and
// keep more of them where its threads fall behind. After the menus those hold the pages' pictures and the kept one,
// which the game has just given up: about 10 MB. A few frames handed over at once, clears of the window that the
// world's copy then covers, make the driver take up those frames, and so let go of what they held. The first clears
// the whole window, so that the driver is still at it when the next come; the rest a single pixel each.
void KeptInterface::LetGoOfPages() {
    constexpr int kFrames = 4;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, mSize.x, mSize.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    for (int frame = 1; frame < kFrames; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace stillpoint
