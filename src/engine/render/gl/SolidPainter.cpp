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

// The world's large facets go first. They are few, and the driver can fill them while the many small ones are prepared.
void SolidPainter::Draw(const Sight& sight, const View& view) {
    glDepthRangef(kFirstPersonDepth, 1);
    DrawFacets(sight.World, false, view, 1);
    glFlush();
    DrawFacets(sight.World, true, view, 1);
    glDepthRangef(0, kFirstPersonDepth);
    for (const bool small : {false, true}) DrawFacets(sight.FirstPerson, small, view, kFirstPersonLightReach);
}

SolidPainter::Way SolidPainter::WayOf(const Sighting& sighting, const View& view) const {
    if (sighting.Part->HasRim) return sighting.IsSmall ? PerCornerTile : SunlitTile;
    if (sighting.IsSmall) return PerCorner;
    if (!sighting.Part->Faces(sighting.Whole->ToLocal * Vec4(view.ToSun, 0))) return Sunless;
    return sighting.Depth > mShadows.TexelWidth() * view.Focus ? SunlitFar : Sunlit;
}

void SolidPainter::DrawFacets(const std::vector<Sighting>& sightings, bool small, const View& view, float lightReach) {
    for (const Sighting& sighting : sightings) {
        if (sighting.IsSmall == small) mBatches[WayOf(sighting, view)].Add(*sighting.Whole, *sighting.Part);
    }
    for (int way = 0; way < WayCount; ++way) Flush(static_cast<Way>(way), view, lightReach);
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
    constexpr const char* kDefines[WayCount] = {"#define SUNLESS\n",    "",
                                                "#define FAR\n",        "#define RIM\n",
                                                "#define PER_CORNER\n", "#define PER_CORNER\n#define RIM\n"};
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
