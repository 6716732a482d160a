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

void SolidPainter::DrawFirstPerson(const Sight& sight, const View& view) {
    glDepthRangef(0, kFirstPersonDepth);
    for (const bool small : {false, true}) DrawFacets(sight.FirstPerson, small, view, kFirstPersonLightReach);
}

// The world's large facets first, which are few, so that the driver can fill them while the many small ones are
// prepared.
void SolidPainter::DrawWorld(const Sight& sight, const View& view) {
    glDepthRangef(kFirstPersonDepth, 1);
    DrawFacets(sight.World, false, view, 1);
    glFlush();
    DrawFacets(sight.World, true, view, 1);
}

SolidPainter::Way SolidPainter::WayOf(const Sighting& sighting, const View& view) const {
    if (sighting.Part->HasRim) return sighting.IsSmall ? PerCornerTile : SunlitTile;
    if (sighting.IsSmall) return PerCorner;
    if (!sighting.Part->Faces(sighting.Whole->ToLocal * Vec4(view.ToSun, 0))) return Sunless;
    return sighting.Depth > mShadows.TexelWidth() * view.Focus ? SunlitFar : Sunlit;
}

/// Many faces lie beyond every lamp's light, and need not look it up.
bool SolidPainter::IsLampLit(const Sighting& sighting, const View& view, float lightReach) const {
    if (mLamps.IsEmpty()) return false;
    // The light is taken from a point part of the way from the eye.
    const Facet& facet = *sighting.Part;
    Extent litAt;
    for (const Vertex& vertex :
         std::span(sighting.Whole->Shape->Vertices).subspan(facet.FirstVertex, facet.VertexCount)) {
        litAt.Include(Lerp(view.Eye, TransformPoint(sighting.Whole->ToWorld, vertex.Position), lightReach));
    }
    return mLamps.Reaches(litAt);
}

void SolidPainter::DrawFacets(const std::vector<Sighting>& sightings, bool small, const View& view, float lightReach) {
    for (const Sighting& sighting : sightings) {
        if (sighting.IsSmall != small) continue;
        mBatches[IsLampLit(sighting, view, lightReach)][WayOf(sighting, view)].Add(*sighting.Whole, *sighting.Part);
    }
    for (const bool withLamps : {false, true}) {
        for (int way = 0; way < WayCount; ++way) Flush(static_cast<Way>(way), withLamps, view, lightReach);
    }
}

void SolidPainter::PlanRehearsal(Rehearsal& rehearsal) {
    rehearsal.push_back([this] { mShadows.Rehearse(); });
    for (const bool withLamps : {false, true}) {
        for (int way = 0; way < WayCount; ++way) {
            rehearsal.push_back([this, way, withLamps] {
                UseProgram(static_cast<Way>(way), withLamps);
                mBatches[withLamps][way].AddNothing();
                mBatches[withLamps][way].Flush();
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

void SolidPainter::Flush(Way way, bool withLamps, const View& view, float lightReach) {
    SolidBatch& batch = mBatches[withLamps][way];
    if (batch.VertexCount() == 0) return;
    const gl::Program& program = UseProgram(way, withLamps);
    view.Apply(program);
    program.Set("uEye", view.Eye);
    program.Set("uToSun", view.ToSun);
    program.Set("uSunlight", Linear(view.Air.Sunlight));
    program.Set("uSkyLight", Linear(view.Air.SkyLight));
    program.Set("uGroundLight", Linear(view.Air.GroundLight));
    program.Set("uReach", lightReach);
    batch.Flush();
}

} // namespace stillpoint
