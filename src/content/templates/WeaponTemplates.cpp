/*
 * Builds each weapon, and the projectile it fires or throws, from one row of a table. The key
 * picks both the row, which holds the numbers, and the model, so a new weapon needs a row here and
 * a model of the same key. BuildWeapon makes the weapon as it lies free in the level; whoever puts
 * one into a hand must switch off its physics, as the enemies' template does.
 */
#include "content/models/Projectiles.h"
#include "content/models/Weapons.h"
#include "content/templates/Layers.h"
#include "content/templates/Parts.h"
#include "content/templates/Templates.h"
#include "content/templates/WeaponBody.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Catalogue.h"
#include "level/weapons/BulletMovement.h"
#include "level/weapons/PlayerTrigger.h"
#include "level/weapons/Weapon.h"

namespace stillpoint::templates {
namespace {

using enum WeaponType;

// The defaults describe a weapon of a single piece, and a row names only what differs. Weapon4,
// for example, sets 4 pieces and a range of 20 but keeps the speed of 20.
struct WeaponRecipe {
    std::string_view Key;
    WeaponType Type;
    // Tells apart the variants of a type whose rules differ. The WEAPON_7 rows all keep 0, so only
    // their keys distinguish them.
    int SubId = 0;
    /// Bullets or pieces. A throwing weapon is used up at once unless upgrades add to this.
    int Ammunition = 1;
    float Range = 30;
    float Speed = 20;
};

// The templates keep references to these rows and views of their keys, so the table must last as
// long as the program runs.
constexpr WeaponRecipe kWeapons[] = {
    {"Weapon1", WEAPON_1},
    {"Weapon1_1", WEAPON_1, 1},
    {"Weapon1_2", WEAPON_1, 2},
    {.Key = "Weapon2", .Type = WEAPON_2, .Ammunition = 6},
    {.Key = "Weapon2_1", .Type = WEAPON_2, .SubId = 1, .Ammunition = 10},
    // Three bursts.
    {.Key = "Weapon3", .Type = WEAPON_3, .Ammunition = 9},
    {.Key = "Weapon4", .Type = WEAPON_4, .Ammunition = 4, .Range = 20},
    {"Weapon7", WEAPON_7},
    {"Weapon7_1", WEAPON_7},
    {"Weapon7_2", WEAPON_7},
    {"Weapon7_3", WEAPON_7},
    {"Weapon7_4", WEAPON_7},
    {"Weapon7_5", WEAPON_7},
    {"Weapon7_6", WEAPON_7},
    {"Weapon7_7", WEAPON_7},
};

/// No side of the solid box is thinner, so that a flat weapon neither slips past its target nor rests in the floor.
constexpr float kThinnest = 0.12f;
/// The pick-up box is this much larger on every side. The tutorial's aim passes 0.15 above the grip.
constexpr float kPickUpMargin = 0.3f;

void BuildProjectile(Object& root, const WeaponRecipe& recipe) {
    const models::ProjectileModel model = models::AddProjectile(root, recipe.Key);
    root.Name = "Projectile";
    root.Layer = layers::kProjectile;
    // BulletMovement moves the projectile, not physics: a kinematic body takes no gravity or push,
    // and the trigger reports a touch without bouncing.
    root.Add<RigidBody>().SetKinematic(true);
    root.Add<SphereCollider>(model.Radius).IsTrigger = true;

    auto& bullet = root.Add<BulletMovement>();
    bullet.Type = recipe.Type;
    bullet.Model = model.Model;
    bullet.PlayerLook = model.PlayerLook;
    bullet.EnemyLook = model.EnemyLook;
    bullet.HitParticlePrefab = EffectTemplate(models::Effect::BulletHit);
    bullet.HitHeadParticlePrefab = EffectTemplate(models::Effect::HeadHit);
}

void AddColliders(Object& root, const models::WeaponModel& model) {
    // Only sides below 0.12 are raised: a size of 0.05 x 0.3 x 0.9 becomes 0.12 x 0.3 x 0.9.
    AddWeaponBody(root, glm::max(model.Bounds.Size(), Vec3(kThinnest)), model.Bounds.Center());

    // Apart from the model, which grows while it lies.
    Object& pickUpBox = root.AddChild(Weapon::kPickUpBoxName);
    pickUpBox.Layer = layers::kPickUpBox;
    // The margin counts twice, once for each end, so a side of 0.05 becomes 0.65. It is added to
    // the model's true size, not to the thickened one.
    pickUpBox.Add<BoxCollider>(model.Bounds.Size() + 2 * kPickUpMargin, model.Bounds.Center()).IsTrigger = true;
}

} // namespace

void BuildWeapon(Object& root, std::string_view key) {
    // The key must be one of the table's, since the row found is used at once. The templates below
    // and the enemies' Arm pass only such keys.
    const WeaponRecipe& recipe = *std::ranges::find(kWeapons, key, &WeaponRecipe::Key);
    const models::WeaponModel model = models::AddWeapon(root, key);
    root.Name = key;
    root.Tag = tags::kWeapon;
    root.Layer = layers::kWeaponRaycastHit;
    AddColliders(root, model);

    auto& weapon = root.Add<Weapon>();
    weapon.Name = key;
    weapon.Type = recipe.Type;
    weapon.SubId = recipe.SubId;
    weapon.Model = model.Model;
    weapon.ParticleEffect = model.MuzzleFlash;
    weapon.MaxBulletAmount = recipe.Ammunition;
    weapon.ShotDistance = recipe.Range;
    weapon.BulletSpeed = recipe.Speed;

    // A blade strikes with its own body, so it carries the trigger itself, inactive at first. The
    // other types get a projectile template instead.
    if (recipe.Type == WEAPON_1) {
        auto& blade = root.Add<PlayerTrigger>();
        blade.Type = WEAPON_1;
        blade.Active = false;
    } else {
        // Capturing by reference is sound here because the recipe is a row of the static table,
        // not a local copy.
        weapon.BulletPrefab = [&recipe](Object& projectile) { BuildProjectile(projectile, recipe); };
    }
}

void RegisterWeapons(Catalogue& catalogue) {
    for (const WeaponRecipe& recipe : kWeapons) {
        catalogue.AddTemplate("Prefabs/" + std::string(recipe.Key),
                              [key = recipe.Key](Object& root) { BuildWeapon(root, key); });
    }
}

} // namespace stillpoint::templates
