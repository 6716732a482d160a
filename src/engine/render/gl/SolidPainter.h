#pragma once

#include <functional>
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
    /// Brings the lamps up to date and fits the shadows to the view, as Sort needs.
    void Fit(const Stage& stage, const View& view);
    /// Sets threads to sort out the moving things' shadows, for DrawShadows.
    void GatherShadows(const Stage& stage, const View& view);
    /// It leaves another framebuffer bound. `beside` is as for ShadowMap::Update.
    void DrawShadows(const Stage& stage, const std::function<void()>& beside);
    /// Sorts what the sight found into batches by shader. It calls no OpenGL, so it can run beside DrawShadows: the
    /// driver's threads would otherwise wait while it ran between the shadows and the first draw.
    void Sort(const Sight& sight, const View& view);
    /// The arms go first, in front of all the world however deep they reach into it. With several samples to a pixel
    /// the driver shades the world behind them all the same, so only what the search leaves out is saved.
    void DrawFirstPerson(const View& view);
    void DrawWorld(const View& view);
    /// Adds a step for each shader, which has the driver build it for the framebuffer that is bound then.
    void PlanRehearsal(Rehearsal& rehearsal);

private:
    enum Way { Sunless, Sunlit, SunlitFar, SunlitTile, PerCorner, PerCornerTile, WayCount };
    /// Drawn in this order, the large facets before the small ones, so that the driver can fill the few large ones
    /// while the many small ones are handed over. The outlined props come last, and mark the stencil where they lie,
    /// in front or behind, so that their outline is drawn only round them.
    enum Group { LargeArms, SmallArms, LargeWorld, SmallWorld, Outlined, GroupCount };
    /// Without and with the lamps' light.
    using Batches = std::array<std::array<SolidBatch, WayCount>, 2>;

    Way WayOf(const Sighting& sighting, const View& view) const;
    bool IsLampLit(const Sighting& sighting, const View& view, float lightReach) const;
    void Add(Group group, const Sighting& sighting, const View& view, float lightReach);
    void DrawGroup(Group group, const View& view, float lightReach);
    /// Draws with each sample that the outlined props cover marked in the stencil.
    static void MarkingOutlined(const std::function<void()>& draw);
    const gl::Program& UseProgram(Way way, bool withLamps);
    void Flush(SolidBatch& batch, Way way, bool withLamps, const View& view, float lightReach);

    ShadowMap mShadows;
    LampMap mLamps;
    std::array<Batches, GroupCount> mGroups;
    /// By their defines; each is compiled when it is first needed.
    std::map<std::string, gl::Program> mPrograms;
};

} // namespace stillpoint
