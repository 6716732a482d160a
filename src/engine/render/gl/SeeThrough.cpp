/*
 * Collects the triangles of see-through meshes, lines and particles into one list ordered from
 * back to front, as blending needs. The Gatherer appends vertices to a shared list, and EndPiece
 * closes each run of them with its distance from the eye. Once all is added, Sorted copies the
 * runs out, farthest first. Sorting is by whole pieces, so triangles within one keep the order in
 * which they were added.
 */
#include "engine/render/gl/SeeThrough.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/gl/Stage.h"
#include "engine/render/gl/View.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

/// Pure added light would bleach to white against a sunlit wall, so glowing things cover a part of it too.
constexpr float kGlowShare = 0.45f;

/// The bright middle of a glowing thing.
Color CoreOf(Color color, float glow) {
    return Blended(Mix(color, Color{}, 0.75f).WithAlpha(color.A * glow), kGlowShare);
}

class Gatherer {
public:
    explicit Gatherer(const View& view) : mView(view) {}

    void AddProp(const Prop& prop) {
        for (const Patch& patch : *prop.Patches) {
            if (!mView.Sees(patch.Bounds.Transformed(prop.ToWorld))) continue;
            const Vec4 eye = prop.ToLocal * Vec4(mView.Eye, 1);
            // Facet planes are in the mesh's own space, so the eye is brought there. Additive
            // meshes show their far sides too, while others show only what faces the eye.
            for (const Facet& facet : patch.Members) {
                if (prop.Kind == Shading::Additive || facet.Faces(eye)) AddFacet(prop, facet);
            }
        }
    }

    void AddLine(const LineRenderer& line) {
        if (line.Points.size() < 2) return;
        std::vector<Vec3> points = line.Points;
        if (!line.InWorldSpace) {
            for (Vec3& point : points) point = line.Owner().ToWorld(point);
        }
        // The soft rim takes up some of the width, so the ribbon is wider than the line is to look.
        AddRibbon(line, points, 0.8f, Blended(line.StartColor, line.Glow * kGlowShare),
                  Blended(line.EndColor, line.Glow * kGlowShare));
        if (line.Glow > 0)
            AddRibbon(line, points, 0.3f, CoreOf(line.StartColor, line.Glow), CoreOf(line.EndColor, line.Glow));
        // Both ribbons make up one piece, so that the sorting cannot put the core behind its own
        // glow. Only the two end points count for the distance, not a bend between them.
        EndPiece(mView.DistanceTo({glm::min(points.front(), points.back()), glm::max(points.front(), points.back())}));
    }

    void AddParticle(const Particle& particle, ParticleLook look) {
        const float radius = particle.Size / 2;
        const float reach = radius + Length(particle.Streak);
        if (!mView.Sees({particle.Position - reach, particle.Position + reach})) return;
        const float distance = Distance(particle.Position, mView.Eye);
        // A puff that the eye is inside of would fill the screen.
        const Color tint = particle.Tint.WithAlpha(particle.Tint.A * Clamp01(distance / radius - 0.5f));
        // Written this way round, the test also turns away an alpha that is not a number. What
        // passes with a radius above zero is more than half of it away, so the division by
        // distance below holds.
        if (!(tint.A > 0)) return;

        Vec3 center = particle.Position;
        Vec3 across = mView.Right * radius;
        Vec3 up = mView.Up * radius;
        if (look == ParticleLook::Spark) {
            const Vec3 sight = (center - mView.Eye) / distance;
            const Vec3 side = Normalized(Cross(particle.Streak, sight));
            // Without a side to widen towards, the spark stays a round spot that faces the eye.
            if (side != Vec3(0)) {
                center -= particle.Streak / 2.0f;
                across = side * radius;
                // The cross product points along the streak as the eye sees it, so it adds a
                // radius at both ends. A streak of 2 seen from the side, with radius 0.1, gets a
                // half length of 1.1.
                up = particle.Streak / 2.0f + Cross(sight, side) * radius;
            }
        }
        mShapes.Spot(center, across, up, Blended(tint, look == ParticleLook::Soft ? 0 : kGlowShare));
        if (look != ParticleLook::Soft) mShapes.Spot(center, across * 0.45f, up * 0.45f, CoreOf(tint, 0.8f));
        EndPiece(distance);
    }

    SoftShapes Sorted() {
        // Stable, so that pieces at the same distance keep the order in which they were added.
        std::ranges::stable_sort(mPieces, std::greater{}, &Piece::Distance);
        SoftShapes sorted;
        sorted.Vertices.reserve(mShapes.Vertices.size());
        const auto all = mShapes.Vertices.begin();
        for (const Piece& piece : mPieces)
            sorted.Vertices.insert(sorted.Vertices.end(), all + piece.First, all + piece.End);
        return sorted;
    }

private:
    struct Piece {
        float Distance;
        std::ptrdiff_t First;
        std::ptrdiff_t End;
    };

    void EndPiece(float distance) {
        // A piece starts where the last one ended, so whatever adds vertices must end its piece
        // before the next begins; otherwise they would be sorted by the next one's distance. After
        // 3 and then 6 vertices, the pieces are 0 to 3 and 3 to 9.
        mPieces.push_back({distance, mPieces.empty() ? 0 : mPieces.back().End, std::ssize(mShapes.Vertices)});
    }

    void AddFacet(const Prop& prop, const Facet& facet) {
        float farthest = 0;
        for (std::uint32_t i = 0; i < facet.IndexCount; ++i) {
            const Vertex& vertex = prop.Shape->Vertices[prop.Shape->Indices[facet.FirstIndex + i]];
            const Vec3 position = prop.Corner(facet.FirstIndex + i);
            const Color tint = vertex.GetPaint().Tint * prop.Tint;
            // The comparison is handed on as 1 or 0, so additive meshes get the full share where
            // glowing particles get kGlowShare.
            mShapes.Vertices.push_back({position, {}, Blended(tint, prop.Kind == Shading::Additive)});
            farthest = std::max(farthest, Distance(position, mView.Eye));
        }
        // The farthest corner counts, so a large facet tends to be drawn before smaller things
        // that stand in front of it.
        EndPiece(farthest);
    }

    // Needs at least two points, since `along` divides by the last index. Each point's pair of
    // corners is shared by the quads on both sides of it, which leaves no gap at a bend.
    void AddRibbon(const LineRenderer& line, const std::vector<Vec3>& points, float widthShare, Color start,
                   Color end) {
        const std::size_t last = points.size() - 1;
        UiVertex left, right;
        for (std::size_t i = 0; i <= last; ++i) {
            const float along = static_cast<float>(i) / last;
            // From the point before to the point after, so a bend gets the direction between its
            // two stretches; the ends use their only one.
            const Vec3 heading = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
            Vec3 side = Normalized(Cross(Normalized(heading), points[i] - mView.Eye));
            // This goes to each side, so a width of 0.1 with a share of 0.8 gives a ribbon 0.16
            // across.
            side *= Lerp(line.StartWidth, line.EndWidth, along) * widthShare;
            const UiVertex nextLeft{points[i] - side, {-1, 0}, Mix(start, end, along)};
            const UiVertex nextRight{points[i] + side, {1, 0}, nextLeft.Tint};
            if (i > 0) mShapes.Quad(left, nextLeft, nextRight, right);
            left = nextLeft;
            right = nextRight;
        }
    }

    const View& mView;
    SoftShapes mShapes;
    std::vector<Piece> mPieces;
};

} // namespace

SoftShapes GatherSeeThrough(const Stage& stage, const View& view) {
    Gatherer gatherer(view);
    for (const Prop& prop : stage.SeeThrough) gatherer.AddProp(prop);
    for (const LineRenderer* line : Scene::Get().Running<LineRenderer>()) gatherer.AddLine(*line);
    for (const ParticleSystem* system : Scene::Get().Running<ParticleSystem>()) {
        if (system->Settings.Look == ParticleLook::Solid) continue;
        for (const Particle& particle : system->Particles()) gatherer.AddParticle(particle, system->Settings.Look);
    }
    return gatherer.Sorted();
}

} // namespace stillpoint
