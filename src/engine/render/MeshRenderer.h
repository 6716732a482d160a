#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace stillpoint {

enum class Shading {
    /// Solid, lit and shadowed.
    Lit,
    /// Solid, in its own colours.
    Unlit,
    /// Unlit and see-through by the alpha of its colours: glass, water, markers.
    Transparent,
    /// Adds its colours, times their alpha, to what is behind: beams, halos, flashes. Both sides show.
    Additive,
    /// A line of "_OutlineColor" round the silhouette, while "_Outline" and the colour's alpha are above 0. Any width
    /// reads well, and outlined meshes that touch on the screen share one line.
    Outline,
};

/// A way of drawing a mesh, with properties by name. "_Color" multiplies the mesh's own colours.
class Material {
public:
    Shading Kind = Shading::Lit;

    Material(Shading kind = Shading::Lit) : Kind(kind) {}
    Material(Shading kind, Color tint) : Kind(kind) { SetColor("_Color", tint); }

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    /// 0 when unset.
    float GetFloat(std::string_view name) const;
    /// White when unset.
    Color GetColor(std::string_view name) const;

private:
    std::vector<std::pair<std::string, float>> mFloats;
    std::vector<std::pair<std::string, Color>> mColors;
};

/// Shows a mesh at its object's pose.
class MeshRenderer : public Copyable<MeshRenderer> {
public:
    SharedMesh Shape;
    /// The first draws the surface; of the others only an outline has any effect.
    std::vector<Material> Materials;
    /// Only solid surfaces cast shadows. Switch it off for floors and skylines, and for a roof that should let sun in.
    bool CastsShadow = true;
    /// Set it on scenery: its shadows are then drawn once, not in every frame. Changing such an object draws them anew.
    bool IsScenery = false;
    /// Nothing of it is drawn but its shadow.
    bool IsOnlyShadow = false;

    explicit MeshRenderer(SharedMesh shape = nullptr, std::vector<Material> materials = {Material()})
        : Shape(std::move(shape)), Materials(std::move(materials)) {}
};

/// Meshes on this object and below it are drawn in front of the world, so that they never cut into a wall, and cast
/// no shadow. Whatever is put into the hand is among them for as long as it stays there.
class FirstPerson : public Copyable<FirstPerson> {};

} // namespace stillpoint
