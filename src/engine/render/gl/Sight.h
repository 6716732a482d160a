#pragma once

#include "engine/render/gl/Coverage.h"
#include "engine/render/gl/Stage.h"

namespace stillpoint {

struct View;

/// A facet that is to be drawn.
struct Sighting {
    const Prop* Whole;
    const Facet* Part;
    /// It is narrow, or covers few pixels, so that lighting it at its corners will do.
    bool IsSmall;
    /// Of its nearest point.
    float Depth = 0;
};

/// Finds the solid facets that can be seen: those that face the eye, are on the screen and lie behind no others. Of an
/// outlined prop, every facet that faces the eye is kept, since it marks where the outline is not to be drawn.
/// With several samples to a pixel a software driver shades even what fails the depth test, so whatever is left out
/// here is saved in full. It calls no OpenGL, and may run on any thread.
class Sight {
public:
    /// Roughly from front to back.
    std::vector<Sighting> FirstPerson;
    std::vector<Sighting> World;

    void Look(const Stage& stage, const View& view);
    /// The pixels that the solids seen last cover wholly.
    const Coverage& Covered() const { return mCoverage; }

private:
    static constexpr int kNone = -1;

    struct Candidate {
        Sighting What;
        Footprint Where;
        std::uint32_t FirstCorner;
        /// The next in its slice's list.
        int Next = kNone;
        bool IsSeen = false;
    };

    /// A thin range of depths, with lists of the candidates that begin and that end in it.
    struct Slice {
        int Beginning = kNone;
        int Ending = kNone;
    };

    void Gather(const std::vector<Prop>& props, const View& view, bool firstPerson);
    void Consider(Sighting sighting, const Mat4& toScreen);
    void Sweep(std::vector<Sighting>& seen);
    void Cover(const Candidate& candidate);

    Coverage mCoverage;
    std::vector<Candidate> mCandidates;
    std::vector<ScreenPoint> mCorners;
};

} // namespace stillpoint
