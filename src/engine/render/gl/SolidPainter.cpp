#include "engine/render/gl/SolidPainter.h"

#include "engine/render/Environment.h"

namespace stillpoint {
namespace {

Vec3 Linear(Color color) {
    return gl::ToVec3(color) * gl::ToVec3(color);
}

} // namespace

void SolidPainter::Prepare(const Stage& stage, const View& view) {
    mLamps.Update();
    mShadows.Update(stage, view);
}

void SolidPainter::Draw(const Sight& sight, const View& view) {
    glDepthRangef(0, kFirstPersonDepth);
    DrawFacets(sight.FirstPerson, view, kFirstPersonLightReach);
    glDepthRangef(kFirstPersonDepth, 1);
    DrawFacets(sight.World, view, 1);
}

SolidPainter::Way SolidPainter::WayOf(const Sighting& sighting, const View& view) {
    if (sighting.Part->HasRim) return sighting.IsSmall ? PerCornerTile : SunlitTile;
    if (sighting.IsSmall) return PerCorner;
    return sighting.Part->Faces(sighting.Whole->ToLocal * Vec4(view.ToSun, 0)) ? Sunlit : Sunless;
}

// The large facets go first. They are few, and the driver can fill them while the many small ones are prepared.
void SolidPainter::DrawFacets(const std::vector<Sighting>& sightings, const View& view, float lightReach) {
    for (const bool small : {false, true}) {
        for (const Sighting& sighting : sightings) {
            if (sighting.IsSmall == small) mBatches[WayOf(sighting, view)].Add(*sighting.Whole, *sighting.Part);
        }
        for (int way = 0; way < WayCount; ++way) Flush(static_cast<Way>(way), view, lightReach);
        if (!small && lightReach == 1) glFlush();
    }
}

void SolidPainter::PlanRehearsal(Rehearsal& rehearsal) {
    rehearsal.push_back([this] { mShadows.Rehearse(); });
    for (const bool withLamps : {false, true}) {
        for (int way = 0; way < WayCount; ++way) {
            rehearsal.push_back([this, way, withLamps] {
                UseProgram(static_cast<Way>(way), withLamps);
                mBatches[way].AddNothing();
                mBatches[way].Flush();
            });
        }
    }
}

const gl::Program& SolidPainter::UseProgram(Way way, bool withLamps) {
    constexpr const char* kDefines[WayCount] = {"#define SUNLESS\n", "", "#define RIM\n", "#define PER_CORNER\n",
                                                "#define PER_CORNER\n#define RIM\n"};
    const std::string defines = std::string(kDefines[way]) + (withLamps ? "#define LAMPS\n" : "");
    const gl::Program::Files vertexFiles{"air.glsl", "surface.glsl", "solid.vert"};
    const gl::Program::Files fragmentFiles{"air.glsl", "surface.glsl", "solid.frag"};
    const gl::Program& program = mPrograms.try_emplace(defines, vertexFiles, fragmentFiles, defines).first->second;
    program.Use();
    mShadows.Apply(program);
    mLamps.Apply(program);
    return program;
}

void SolidPainter::Flush(Way way, const View& view, float lightReach) {
    if (mBatches[way].VertexCount() == 0) return;
    const gl::Program& program = UseProgram(way, !mLamps.IsEmpty());
    view.Apply(program);
    program.Set("uEye", view.Eye);
    program.Set("uToSun", view.ToSun);
    program.Set("uSunlight", Linear(view.Air.Sunlight));
    program.Set("uSkyLight", Linear(view.Air.SkyLight));
    program.Set("uGroundLight", Linear(view.Air.GroundLight));
    program.Set("uReach", lightReach);
    mBatches[way].Flush();
}

} // namespace stillpoint
