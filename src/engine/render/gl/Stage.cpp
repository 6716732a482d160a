/*
 * Turns the running mesh renderers and solid particles into props, sorted into solid, first-person
 * and see-through lists. Each gathering starts from empty lists and a mark of 0, so unchanged
 * scenery met in the same order folds to the same mark. Props point into their meshes and facets
 * without owning them, so they are good only as long as those live.
 */
#include "engine/render/gl/Stage.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace stillpoint {

void Stage::Gather() {
    Solid.clear();
    FirstPerson.clear();
    SeeThrough.clear();
    SceneryMark = 0;
    for (const MeshRenderer* renderer : Scene::Get().Running<MeshRenderer>()) Add(*renderer);

    for (const ParticleSystem* system : Scene::Get().Running<ParticleSystem>()) {
        if (system->Settings.Look != ParticleLook::Solid) continue;
        for (const Particle& particle : system->Particles()) {
            // Particles keep the defaults: they are lit, cast no shadow and leave the scenery's
            // mark alone.
            Prop prop{.Tint = particle.Tint};
            const Mat4 pose = Compose(particle.Position, particle.Rotation, Vec3(particle.Size));
            if (Place(prop, system->Settings.Shape, pose)) Solid.push_back(prop);
        }
    }
}

/// False when there is nothing to draw: no triangles, or a scale of zero.
bool Stage::Place(Prop& prop, const SharedMesh& mesh, const Mat4& toWorld) {
    const float volume = glm::determinant(glm::mat3(toWorld));
    // Besides zero, isnormal turns away infinite, undefined and vanishingly small volumes, for
    // which the inverse below would be useless.
    if (!mesh || mesh->Indices.empty() || !std::isnormal(volume)) return false;
    prop.Shape = mesh.get();
    prop.Patches = &mFacets.Of(mesh).Patches();
    prop.ToWorld = toWorld;
    prop.ToLocal = AffineInverse(toWorld);
    prop.Bounds = mesh->Bounds.Transformed(toWorld);
    prop.Scale = std::max({Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))});
    // An exact comparison: only a mesh at the origin, unturned and unscaled, can have its vertices
    // used as they are.
    prop.IsMoved = toWorld != Mat4(1);
    return true;
}

void Stage::Add(const MeshRenderer& renderer) {
    const Object& object = renderer.Owner();
    Prop prop{
        .CastsShadow = renderer.CastsShadow, .IsScenery = renderer.IsScenery, .IsOnlyShadow = renderer.IsOnlyShadow};
    if (renderer.Materials.empty() || !Place(prop, renderer.Shape, object.Matrix())) return;
    prop.Kind = renderer.Materials.front().Kind;
    prop.Tint = renderer.Materials.front().GetColor("_Color");
    // The first material sets the kind and tint, while an outline may come from any of them; the
    // last one found wins.
    for (const Material& material : renderer.Materials) {
        if (material.Kind != Shading::Outline) continue;
        prop.OutlineWidth = material.GetFloat("_Outline");
        prop.OutlineColor = material.GetColor("_OutlineColor");
    }

    // Tested before the first-person case, so see-through parts of the arms join the other
    // see-through props.
    if (prop.Kind == Shading::Transparent || prop.Kind == Shading::Additive) {
        SeeThrough.push_back(prop);
    } else if (!prop.IsScenery && object.GetInParents<stillpoint::FirstPerson>()) {
        FirstPerson.push_back(prop);
    } else {
        Solid.push_back(prop);
        // Only scenery that casts shadows counts towards the mark, so moving props leave it
        // unchanged.
        if (!prop.IsScenery || !prop.CastsShadow) return;
        Fold(SceneryMark, renderer.Identity().Slot);
        Fold(SceneryMark, renderer.Identity().Generation);
        Fold(SceneryMark, object.PoseVersion());
        Fold(SceneryMark, reinterpret_cast<std::size_t>(prop.Shape));
    }
}

} // namespace stillpoint
