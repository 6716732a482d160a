#include "engine/render/gl/SolidPainter.h"

#include "engine/render/Environment.h"

namespace stillpoint {
namespace {

constexpr float kFirstPersonLightReach = 0.3f;
/// A facet is lit at its corners only when it is no wider than a shadow's soft edge, or covers few pixels.
constexpr float kSmallWidth = 0.3f;
constexpr float kSmallPixels = 400;
/// Facets that cover less of a pixel than one of its samples are left out.
constexpr float kSpeckPixels = 0.2f;

Vec3 Linear(Color color) {
    return gl::ToVec3(color) * gl::ToVec3(color);
}

struct Sighting {
    float Distance;
    const Prop* Whole;
    const Patch* Part;
    /// From a facet's area times the eye's height above it, both in the prop's units, to the most pixels it covers.
    float ToPixels;
};

// What is drawn first spares the pixels behind it their shading.
std::vector<Sighting> NearestFirst(const std::vector<Prop>& props, const View& view) {
    std::vector<Sighting> sightings;
    for (const Prop& prop : props) {
        if (prop.IsOnlyShadow) continue;
        if (!view.Sees(prop.Bounds)) continue;
        for (const Patch& patch : *prop.Patches) {
            const Extent bounds = patch.Bounds.Transformed(prop.ToWorld);
            if (!view.Sees(bounds)) continue;
            const float nearest = std::max(view.DistanceTo(bounds), 0.01f) / prop.Scale;
            const float toPixels = view.Focus * view.Focus / (nearest * nearest * nearest);
            sightings.push_back({Distance(view.Eye, bounds.Center()), &prop, &patch, toPixels});
        }
    }
    std::ranges::sort(sightings, {}, &Sighting::Distance);
    return sightings;
}

} // namespace

void SolidPainter::Prepare(const Stage& stage, const View& view) {
    mLamps.Update();
    mShadows.Update(stage, view);
}

void SolidPainter::Draw(const Stage& stage, const View& view) {
    glDepthRangef(0, kFirstPersonDepth);
    DrawProps(stage.FirstPerson, view, kFirstPersonLightReach);
    glDepthRangef(kFirstPersonDepth, 1);
    DrawProps(stage.Solid, view, 1);
}

// The large facets go first. They are few, and the driver can fill them while the many small ones are prepared.
void SolidPainter::DrawProps(const std::vector<Prop>& props, const View& view, float lightReach) {
    const std::vector<Sighting> sightings = NearestFirst(props, view);
    for (const bool small : {false, true}) {
        for (const Sighting& sighting : sightings) {
            const Prop& prop = *sighting.Whole;
            const Vec4 eye = prop.ToLocal * Vec4(view.Eye, 1);
            const Vec4 sun = prop.ToLocal * Vec4(view.ToSun, 0);
            const float smallWidth = kSmallWidth / (lightReach * prop.Scale);
            for (const Facet& facet : sighting.Part->Members) {
                // Negative for a facet that faces away.
                const float pixels = facet.Area * glm::dot(facet.Plane, eye) * sighting.ToPixels;
                if (pixels < kSpeckPixels || (facet.Width < smallWidth || pixels < kSmallPixels) != small) continue;
                mBatches[small ? PerCorner : facet.Faces(sun) ? Sunlit : Sunless].Add(prop, facet);
            }
        }
        for (const Way way : {Sunless, Sunlit, PerCorner}) Flush(way, view, lightReach);
        if (!small && lightReach == 1) glFlush();
    }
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
