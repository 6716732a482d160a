#pragma once

#include <map>

#include "engine/render/gl/LampMap.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/Sight.h"
#include "engine/render/gl/SolidBatch.h"

namespace stillpoint {

/// Draws the lit meshes, each facet with the cheapest shader that makes it look right.
class SolidPainter {
public:
    /// Brings the shadows and the lamps up to date. It leaves another framebuffer bound.
    void Prepare(const Stage& stage, const View& view);
    /// The arms go first, in front of all the world however deep they reach into it. With several samples to a pixel
    /// the driver shades the world behind them all the same, so only what the search leaves out is saved.
    void DrawFirstPerson(const Sight& sight, const View& view);
    void DrawWorld(const Sight& sight, const View& view);
    /// Adds a step for each shader, which has the driver build it for the framebuffer that is bound then.
    void PlanRehearsal(Rehearsal& rehearsal);

private:
    enum Way { Sunless, Sunlit, SunlitFar, SunlitTile, PerCorner, PerCornerTile, WayCount };

    Way WayOf(const Sighting& sighting, const View& view) const;
    bool IsLampLit(const Sighting& sighting, const View& view, float lightReach) const;
    void DrawFacets(const std::vector<Sighting>& sightings, bool small, const View& view, float lightReach);
    const gl::Program& UseProgram(Way way, bool withLamps);
    void Flush(Way way, bool withLamps, const View& view, float lightReach);

    ShadowMap mShadows;
    LampMap mLamps;
    /// Without and with the lamps' light.
    std::array<std::array<SolidBatch, WayCount>, 2> mBatches;
    /// By their defines; each is compiled when it is first needed.
    std::map<std::string, gl::Program> mPrograms;
};

} // namespace stillpoint
