/*
 * Sorts the visible facets into batches by group, by whether lamps reach them and by shader
 * variant, then draws each batch that isn't empty with its own program. Fit comes before Sort,
 * because the choice of variant reads the shadow map's texel width and the choice of lamps reads
 * the lamp map. Drawing empties the batches, so each frame needs a new Sort. The light reach given
 * to Sort for a group must be the one it is drawn with, or facets could land among those without
 * lamps while the shader takes their light from elsewhere.
 */
#include "engine/render/gl/SolidPainter.h"

#include "engine/render/Environment.h"

namespace stillpoint {
namespace {

// Squaring approximates the step from display values to linear light: 0.5 becomes 0.25.
Vec3 Linear(Color color) {
    return gl::ToVec3(color) * gl::ToVec3(color);
}

} // namespace

void SolidPainter::Fit(const Stage& stage, const View& view) {
    mLamps.Update();
    mShadows.Fit(stage, view);
}

void SolidPainter::GatherShadows(const Stage& stage, const View& view) {
    mShadows.StartGathering(stage, view);
}

void SolidPainter::DrawShadows(const Stage& stage, const std::function<void()>& beside) {
    mShadows.Update(stage, beside);
}

void SolidPainter::Sort(const Sight& sight, const View& view) {
    // What a frame that failed left behind.
    for (Batches& group : mGroups) {
        for (auto& ways : group) std::ranges::for_each(ways, &SolidBatch::Clear);
    }
    for (const Sighting& sighting : sight.FirstPerson) {
        Add(sighting.IsSmall ? SmallArms : LargeArms, sighting, view, kFirstPersonLightReach);
    }
    for (const Sighting& sighting : sight.World) {
        // Being outlined outweighs size here, but WayOf still looks at the size, so a small
        // outlined facet is shaded as other small ones are.
        Add(sighting.Whole->IsOutlined() ? Outlined : sighting.IsSmall ? SmallWorld : LargeWorld, sighting, view, 1);
    }
}

void SolidPainter::DrawFirstPerson(const View& view) {
    // The arms and the world get separate slices of the depth buffer. The farthest point of an arm
    // is at kFirstPersonDepth, which is the nearest that anything in the world can be.
    glDepthRangef(0, kFirstPersonDepth);
    for (const Group group : {LargeArms, SmallArms}) DrawGroup(group, view, kFirstPersonLightReach);
}

void SolidPainter::DrawWorld(const View& view) {
    glDepthRangef(kFirstPersonDepth, 1);
    DrawGroup(LargeWorld, view, 1);
    glFlush();
    DrawGroup(SmallWorld, view, 1);
    MarkingOutlined([&] { DrawGroup(Outlined, view, 1); });
}

void SolidPainter::MarkingOutlined(const std::function<void()>& draw) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    // The second GL_REPLACE is for samples that fail the depth test: they are marked too, so the
    // hidden parts of a prop count as covered.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    draw();
    glDisable(GL_STENCIL_TEST);
}

// The order of the tests matters: a rim decides first, then size, and only large facets without a
// rim are tested against the sun. The sun's direction has a w of 0, so the prop's position does
// not shift it.
SolidPainter::Way SolidPainter::WayOf(const Sighting& sighting, const View& view) const {
    if (sighting.Part->HasRim) return sighting.IsSmall ? PerCornerTile : SunlitTile;
    if (sighting.IsSmall) return PerCorner;
    if (!sighting.Part->Faces(sighting.Whole->ToLocal * Vec4(view.ToSun, 0))) return Sunless;
    // The limit grows with the width of a shadow texel and with the focus: for 0.05 and 800,
    // facets deeper than 40 take the far variant.
    return sighting.Depth > mShadows.TexelWidth() * view.Focus ? SunlitFar : Sunlit;
}

/// Many faces lie beyond every lamp's light, and need not look it up.
bool SolidPainter::IsLampLit(const Sighting& sighting, const View& view, float lightReach) const {
    if (mLamps.IsEmpty()) return false;
    // The light is taken from a point part of the way from the eye.
    const Facet& facet = *sighting.Part;
    // With a reach of 1 the points are the vertices themselves; with a smaller one they are drawn
    // in towards the eye, as for the arms. The box round them may touch a lamp's light that the
    // facet misses, which costs a lookup but loses no light.
    Extent litAt;
    for (const Vertex& vertex :
         std::span(sighting.Whole->Shape->Vertices).subspan(facet.FirstVertex, facet.VertexCount)) {
        litAt.Include(Lerp(view.Eye, TransformPoint(sighting.Whole->ToWorld, vertex.Position), lightReach));
    }
    return mLamps.Reaches(litAt);
}

void SolidPainter::Add(Group group, const Sighting& sighting, const View& view, float lightReach) {
    mGroups[group][IsLampLit(sighting, view, lightReach)][WayOf(sighting, view)].Add(*sighting.Whole, *sighting.Part);
}

void SolidPainter::DrawGroup(Group group, const View& view, float lightReach) {
    for (const bool withLamps : {false, true}) {
        for (int way = 0; way < WayCount; ++way) {
            Flush(mGroups[group][withLamps][way], static_cast<Way>(way), withLamps, view, lightReach);
        }
    }
}

void SolidPainter::PlanRehearsal(Rehearsal& rehearsal) {
    // The steps hold a pointer to this painter, so it must outlive them and stay where it is.
    rehearsal.push_back([this] { mShadows.Rehearse(); });
    for (const bool withLamps : {false, true}) {
        for (int way = 0; way < WayCount; ++way) {
            for (const bool marking : {false, true}) {
                // The outlined props are figures and things to pick up, which have no tiles.
                if (marking && (way == SunlitTile || way == PerCornerTile)) continue;
                rehearsal.push_back([this, way, withLamps, marking] {
                    const auto draw = [&] {
                        UseProgram(static_cast<Way>(way), withLamps);
                        SolidBatch& batch = mGroups[LargeWorld][withLamps][way];
                        // An empty batch would return before its draw call, so a triangle without
                        // area is added to make the driver see the program in use.
                        batch.AddNothing();
                        batch.Flush();
                    };
                    marking ? MarkingOutlined(draw) : draw();
                });
            }
        }
    }
}

const gl::Program& SolidPainter::UseProgram(Way way, bool withLamps) {
    // In the order of Way; a new way needs its entry at the same place.
    constexpr const char* kDefines[WayCount] = {"#define SUNLESS\n",    "",
                                                "#define FAR\n",        "#define RIM\n",
                                                "#define PER_CORNER\n", "#define PER_CORNER\n#define RIM\n"};
    const std::string defines = std::string(kDefines[way]) + (withLamps ? "#define LAMPS\n" : "");
    const gl::Program::Files vertexFiles{"air.glsl", "surface.glsl", "solid.vert"};
    const gl::Program::Files fragmentFiles{"air.glsl", "surface.glsl", "solid.frag"};
    // The program is built only when its defines are not in the map yet. A map's entries stay
    // where they are as others join, so the returned reference stays valid.
    const gl::Program& program = mPrograms.try_emplace(defines, vertexFiles, fragmentFiles, defines).first->second;
    program.Use();
    mShadows.Apply(program);
    mLamps.Apply(program);
    return program;
}

void SolidPainter::Flush(SolidBatch& batch, Way way, bool withLamps, const View& view, float lightReach) {
    // Skipping here also keeps a variant that nothing uses from being compiled.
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
