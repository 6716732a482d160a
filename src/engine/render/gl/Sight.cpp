#include "engine/render/gl/Sight.h"

#include <bit>
#include <utility>

#include "engine/render/gl/View.h"

namespace stillpoint {
namespace {

/// A facet is small when it is no wider than a shadow's soft edge, or covers few pixels.
constexpr float kSmallWidth = 0.3f;
constexpr float kSmallPixels = 400;
/// Facets that cover less of a pixel than one of its samples are left out.
constexpr float kSpeckPixels = 0.2f;

constexpr float kNearestSlice = 1.0f / 16;
constexpr float kFarthestSlice = 512;

/// The leading bits of a float are nearly its logarithm, which makes each slice about 1% deeper than the last.
constexpr int SliceAt(float depth) {
    constexpr int kDroppedBits = 17;
    const float within = std::clamp(depth, kNearestSlice, kFarthestSlice);
    return (std::bit_cast<int>(within) - std::bit_cast<int>(kNearestSlice)) >> kDroppedBits;
}

/// What is small and far off hides too little to repay the time. Near figures are made of small facets, and hide much.
bool IsWorthCovering(const Footprint& footprint) {
    constexpr float kFar = 8, kFewPixels = 150;
    return footprint.Near < kFar || footprint.Pixels() > kFewPixels;
}

struct PatchInView {
    float Distance;
    const Prop* Whole;
    const Patch* Part;
    /// From a facet's area times the eye's height above it, both in the prop's units, to the most pixels it covers.
    float ToPixels;
};

std::vector<PatchInView> NearestFirst(const std::vector<Prop>& props, const View& view) {
    std::vector<PatchInView> patches;
    for (const Prop& prop : props) {
        if (prop.IsOnlyShadow || !view.Sees(prop.Bounds)) continue;
        for (const Patch& patch : *prop.Patches) {
            const Extent bounds = patch.Bounds.Transformed(prop.ToWorld);
            if (!view.Sees(bounds)) continue;
            const float nearest = std::max(view.DistanceTo(bounds), 0.01f) / prop.Scale;
            const float toPixels = view.Focus * view.Focus / (nearest * nearest * nearest);
            patches.push_back({Distance(view.Eye, bounds.Center()), &prop, &patch, toPixels});
        }
    }
    std::ranges::sort(patches, {}, &PatchInView::Distance);
    return patches;
}

} // namespace

void Sight::Look(const Stage& stage, const View& view) {
    mCoverage.Clear(view.ScreenSize, view.Near);
    // The arms are drawn in front of the world, however deep they reach into it.
    Gather(stage.FirstPerson, view, true);
    Sweep(FirstPerson);
    Gather(stage.Solid, view, false);
    Sweep(World);
}

void Sight::Gather(const std::vector<Prop>& props, const View& view, bool firstPerson) {
    mCandidates.clear();
    mCorners.clear();
    for (const PatchInView& patch : NearestFirst(props, view)) {
        const Prop& prop = *patch.Whole;
        const Mat4 toScreen = view.ToScreen * prop.ToWorld;
        const Vec4 eye = prop.ToLocal * Vec4(view.Eye, 1);
        const float smallWidth = kSmallWidth / (prop.Scale * (firstPerson ? kFirstPersonLightReach : 1));
        for (const Facet& facet : patch.Part->Members) {
            if (facet.IsEnclosed) continue;
            // Negative for a facet that faces away.
            const float pixels = facet.Area * glm::dot(facet.Plane, eye) * patch.ToPixels;
            // An outlined prop marks all of its outline's inside, also where it is hidden.
            if (pixels < (prop.IsOutlined() ? 0 : kSpeckPixels)) continue;
            Consider({&prop, &facet, facet.Width < smallWidth || pixels < kSmallPixels}, toScreen);
        }
    }
}

void Sight::Consider(Sighting sighting, const Mat4& toScreen) {
    const auto first = static_cast<std::uint32_t>(mCorners.size());
    const Facet& facet = *sighting.Part;
    for (const Vertex& vertex :
         std::span(sighting.Whole->Shape->Vertices).subspan(facet.FirstVertex, facet.VertexCount)) {
        mCorners.emplace_back(toScreen, vertex.Position);
    }
    const Footprint footprint = mCoverage.FootprintOf(std::span(mCorners).subspan(first));
    if (mCoverage.IsOnScreen(footprint)) {
        sighting.Depth = footprint.Near;
        mCandidates.push_back({sighting, footprint, first});
    } else {
        mCorners.resize(first);
    }
}

// From near to far, a facet is tested where it begins and covers its pixels where it ends. So it is only ever tested
// against what lies wholly in front of it, and no depth needs to be kept for a pixel.
void Sight::Sweep(std::vector<Sighting>& seen) {
    std::array<Slice, SliceAt(kFarthestSlice) + 1> slices;
    for (int i = 0; i < std::ssize(mCandidates); ++i) {
        mCandidates[i].Next = std::exchange(slices[SliceAt(mCandidates[i].Where.Near)].Beginning, i);
    }
    for (const Slice& slice : slices) {
        for (int i = slice.Beginning, next; i != kNone; i = next) {
            Candidate& candidate = mCandidates[i];
            next = candidate.Next;
            candidate.IsSeen = candidate.What.Whole->IsOutlined() || !mCoverage.Hides(candidate.Where);
            if (!candidate.IsSeen || !IsWorthCovering(candidate.Where)) continue;
            candidate.Next = std::exchange(slices[SliceAt(candidate.Where.Far)].Ending, i);
        }
        for (int i = slice.Ending; i != kNone; i = mCandidates[i].Next) Cover(mCandidates[i]);
    }

    seen.clear();
    for (const Candidate& candidate : mCandidates) {
        if (candidate.IsSeen) seen.push_back(candidate.What);
    }
}

void Sight::Cover(const Candidate& candidate) {
    const Facet& facet = *candidate.What.Part;
    const std::span corners(&mCorners[candidate.FirstCorner], facet.VertexCount);
    if (facet.IsConvex) return mCoverage.Cover(corners);
    const std::uint32_t* indices = &candidate.What.Whole->Shape->Indices[facet.FirstIndex];
    const auto corner = [&](std::uint32_t at) { return corners[indices[at] - facet.FirstVertex]; };
    for (std::uint32_t i = 0; i < facet.IndexCount; i += 3) {
        mCoverage.Cover(std::array{corner(i), corner(i + 1), corner(i + 2)});
    }
}

} // namespace stillpoint
