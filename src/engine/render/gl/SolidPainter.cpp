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

// The large facets go first. They are few, and the driver can fill them while the many small ones are prepared.
void SolidPainter::DrawFacets(const std::vector<Sighting>& sightings, const View& view, float lightReach) {
    for (const auto& [prop, facet, isSmall] : sightings) {
        if (!isSmall) mBatches[facet->Faces(prop->ToLocal * Vec4(view.ToSun, 0)) ? Sunlit : Sunless].Add(*prop, *facet);
    }
    for (const Way way : {Sunless, Sunlit}) Flush(way, view, lightReach);
    if (lightReach == 1) glFlush();

    for (const auto& [prop, facet, isSmall] : sightings) {
        if (isSmall) mBatches[PerCorner].Add(*prop, *facet);
    }
    Flush(PerCorner, view, lightReach);
}

void SolidPainter::Rehearse() {
    if (mRehearsed == 2 * WayCount) return;
    const auto way = static_cast<Way>(mRehearsed % WayCount);
    UseProgram(way, mRehearsed++ >= WayCount);
    const Mesh point{{Vertex()}, {0, 0, 0}};
    mBatches[way].Add({.Shape = &point}, {.VertexCount = 1, .IndexCount = 3});
    mBatches[way].Flush();
}

const gl::Program& SolidPainter::UseProgram(Way way, bool withLamps) {
    constexpr const char* kDefines[WayCount] = {"", "#define SUNLESS\n", "#define PER_CORNER\n"};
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
