#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Companions.h"
#include "engine/render/gl/Facets.h"

namespace stillpoint {

/// A mesh where it stands in this frame.
struct Prop {
    /// Where the vertex that the mesh lists at this place among its indices lies in the world.
    Vec3 Corner(std::uint32_t at) const {
        return TransformPoint(ToWorld, Shape->Vertices[Shape->Indices[at]].Position);
    }

    const Mesh* Shape = nullptr;
    const std::vector<Patch>* Patches = nullptr;
    Mat4 ToWorld;
    Mat4 ToLocal;
    Extent Bounds;
    Color Tint;
    Shading Kind = Shading::Lit;
    /// The largest of its three.
    float Scale = 1;
    bool IsMoved = false;
    bool CastsShadow = false;
    bool IsScenery = false;
    bool IsOnlyShadow = false;
    float OutlineWidth = 0;
    Color OutlineColor;

    bool IsOutlined() const { return OutlineWidth > 0 && OutlineColor.A > 0; }
};

/// The scene's meshes, gathered once a frame and sorted by how they are drawn.
class Stage {
public:
    std::vector<Prop> Solid;
    std::vector<Prop> FirstPerson;
    std::vector<Prop> SeeThrough;
    /// Differs whenever the scenery that casts shadows does.
    std::size_t SceneryMark = 0;

    void Gather();
    void ForgetUnused() { mFacets.ForgetUnused(); }

private:
    bool Place(Prop& prop, const SharedMesh& mesh, const Mat4& toWorld);
    void Add(const MeshRenderer& renderer);

    Companions<Mesh, Facets> mFacets;
};

/// Folds a value into a mark that tells whether something has changed.
constexpr void Fold(std::size_t& mark, std::size_t value) {
    mark = (mark ^ value) * 1099511628211u + 1;
}

} // namespace stillpoint
