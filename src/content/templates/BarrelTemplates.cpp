#include "content/models/Barrels.h"
#include "content/templates/Templates.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Catalogue.h"
#include "level/Names.h"
#include "level/enemies/BoomScript.h"

namespace stillpoint::templates {
namespace {

/// Heavy enough to shrug off a weapon that lands on it.
constexpr float kMass = 60;

void BuildBarrel(Object& root, models::Barrel kind) {
    const Extent bounds = models::AddBarrel(root, kind);
    const float radius = bounds.Size().x / 2;

    root.Tag = tags::kBarrel;
    root.Layer = layers::kBoom;
    root.Add<RigidBody>().Mass = kMass;
    root.Add<HullCollider>(HullCollider::Cylinder(radius, bounds.Size().z, kForward));
    // An agent that never goes anywhere, so that chasers walk round it.
    root.Add<NavAgent>().Radius = radius;
    root.Add<BoomScript>();
}

} // namespace

void RegisterBarrels(Catalogue& catalogue) {
    catalogue.AddTemplate("Prefabs/Boom1", [](Object& root) { BuildBarrel(root, models::Barrel::PowderKeg); });
    catalogue.AddTemplate("Prefabs/Boom2", [](Object& root) { BuildBarrel(root, models::Barrel::Boiler); });
}

} // namespace stillpoint::templates
