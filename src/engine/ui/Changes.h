#pragma once

#include <vector>

#include "engine/ui/DrawList.h"

namespace stillpoint {

/// Finds where the interface's picture changes from one frame to the next, so that only there it is drawn again.
class Changes {
public:
    /// The parts of a screen of `screenSize` pixels where `list` draws otherwise than the last list that was given,
    /// as a few rectangles in pixels from the lower-left corner; the whole screen at first and after Forget.
    std::vector<Rect> Update(DrawList list, glm::ivec2 screenSize);
    /// The list that was given last. There must be one.
    const DrawList& Last() const { return mLast->List; }
    /// Lets go of the last list, and of the pictures that it holds.
    void Forget() { mLast.reset(); }

private:
    struct Drawn {
        DrawList List;
        /// The version of each batch's texture, which may change while the list is kept.
        std::vector<std::uint32_t> Versions;
    };

    std::optional<Drawn> mLast;
};

} // namespace stillpoint
