#pragma once

#include <map>

#include "engine/render/gl/LampMap.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/Sight.h"

namespace stillpoint {

/// Draws the lit meshes, each facet with the cheapest shader that makes it look right.
class SolidPainter {
public:
    /// Brings the shadows and the lamps up to date. It leaves another framebuffer bound.
    void Prepare(const Stage& stage, const View& view);
    void Draw(const Sight& sight, const View& view);
    /// Has the driver build one more of the shaders for the bound framebuffer, by drawing a triangle without area.
    void Rehearse();

private:
    enum Way { Sunlit, Sunless, PerCorner, WayCount };

    void DrawFacets(const std::vector<Sighting>& sightings, const View& view, float lightReach);
    const gl::Program& UseProgram(Way way, bool withLamps);
    void Flush(Way way, const View& view, float lightReach);

    ShadowMap mShadows;
    LampMap mLamps;
    std::array<SolidBatch, WayCount> mBatches;
    /// By their defines; each is compiled when it is first needed.
    std::map<std::string, gl::Program> mPrograms;
    int mRehearsed = 0;
};

} // namespace stillpoint
