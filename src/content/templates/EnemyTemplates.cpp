/*
 * Registers a template for each enemy name and builds the whole enemy from that name: its look,
 * its weapon and the parts that come off it. BuildEnemy adds the Enemy component and sets its two
 * types first, because the figure's outline and the weapon are chosen by them. The figure then
 * supplies the objects that the later steps fit with triggers and a weapon, and Enemy keeps
 * references to them.
 */
#include "content/models/EnemyFigure.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Layers.h"
#include "content/templates/Parts.h"
#include "content/templates/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Catalogue.h"
#include "level/enemies/Enemy.h"
#include "level/weapons/PlayerTrigger.h"

namespace stillpoint::templates {
namespace {

using models::BodyPart;
using models::kEnemyHeight;

// The root is at the feet, so boxes and the capsule are centred half a height above it.
constexpr Vec3 kMiddle{0, kEnemyHeight / 2, 0};
/// Wider than the figure, so that the aim is not lost between its limbs.
constexpr Vec3 kAimBox{0.8f, kEnemyHeight, 0.6f};
/// Reaches a player who has stayed where the attack holds its distance, and misses one who has stepped back.
constexpr Vec3 kKnifeBox{0.8f, 1.2f, 2.4f};
/// Turns the push of a killing blow into a few units a second.
constexpr float kSeveredMass = 4;
/// Units a second at which its spring throws a part up, where it is not hidden behind the body.
constexpr float kSpringSpeed = 2.5f;

// Finds a word anywhere in the name, with case counting, and the first match wins: a name with
// both BoBi and Red is BOBI. A name with none of the three words gets NONE.
EnemyType LookOf(std::string_view name) {
    const auto has = [name](std::string_view word) { return name.find(word) != name.npos; };
    if (has("BoBi")) return EnemyType::BOBI;
    if (has("Red")) return EnemyType::RED;
    return has("Blue") ? EnemyType::BLUE : EnemyType::NONE;
}

Template SeveredTemplate(std::string_view name, BodyPart part) {
    // The closure holds only a view of the name, so the characters must outlive the template.
    return [name, part](Object& root) {
        const Extent bounds = models::AddSeveredPart(root, name, part);
        root.Name = "SeveredPart";
        root.Layer = layers::kEnemyBody;
        auto& body = root.Add<RigidBody>();
        body.Mass = kSeveredMass;
        root.Add<BoxCollider>(bounds.Size(), bounds.Center());
        // An impulse is mass times speed: 2.5 * 4 = 10 starts the part upward at 2.5 units a
        // second, and the product keeps that speed if the mass is changed.
        body.AddImpulse(kUp * (kSpringSpeed * kSeveredMass));
    };
}

void AddBody(Enemy& enemy, const models::EnemyFigure& figure, std::string_view name) {
    for (const models::FigurePart& part : figure.Parts) {
        part.Hit->Tag = tags::kEnemy;
        AddMovingTrigger(*part.Hit, layers::kEnemy, part.HitSize);
    }

    const auto wire = [&](BodyPart part, Ref<Object>& hit, Ref<Object>& model, Template& severed) {
        hit = figure[part].Hit;
        model = figure[part].Model;
        severed = SeveredTemplate(name, part);
    };
    wire(BodyPart::Head, enemy.BodyHead, enemy.BodyHeadModel, enemy.BodyHeadPrefab);
    wire(BodyPart::LeftHand, enemy.BodyLeftHand, enemy.BodyLeftHandModel, enemy.BodyLeftHandPrefab);
    wire(BodyPart::RightHand, enemy.BodyRightHand, enemy.BodyRightHandModel, enemy.BodyRightHandPrefab);
    wire(BodyPart::LeftLeg, enemy.BodyLeftLeg, enemy.BodyLeftLegModel, enemy.BodyLeftLegPrefab);
    wire(BodyPart::RightLeg, enemy.BodyRightLeg, enemy.BodyRightLegModel, enemy.BodyRightLegPrefab);
    // The trunk hands over its model only; no severed template is made for it.
    enemy.BodyTrunkModel = figure[BodyPart::Trunk].Model;

    enemy.EnemyBox = enemy.Owner().AddChild("EnemyBox", kMiddle);
    enemy.EnemyBox->Tag = tags::kEnemyBox;
    // The collision table lets this layer touch nothing, so the box is there for rays alone.
    enemy.EnemyBox->Layer = layers::kEnemyRaycastBox;
    enemy.EnemyBox->Add<BoxCollider>(kAimBox).IsTrigger = true;
}

void AddLegwork(Enemy& enemy) {
    Object& root = enemy.Owner();
    root.Layer = layers::kEnemyWalker;
    root.Add<CharacterController>(models::kEnemyRadius, kEnemyHeight, kMiddle);
    root.Add<NavAgent>().Speed = models::kEnemyRunSpeed;
    enemy.Footsteps = AddSound(root, sounds::kEnemyFootsteps, 1);
    enemy.Footsteps->Loop = true;
}

void Arm(Enemy& enemy, Object& holder) {
    const bool knife = enemy.Type == WeaponType::WEAPON_1;
    enemy.WeaponHolder = holder;
    Object& weapon = holder.AddChild("");
    BuildWeapon(weapon, knife ? "Weapon1" : "Weapon3");
    // BuildWeapon makes a weapon that lies free, but in a hand it must neither fall nor collide.
    // Get finds the solid box here, since the pick-up box is on a child.
    weapon.Get<RigidBody>()->SetKinematic(true);
    weapon.Get<BoxCollider>()->SetEnabled(false);
    if (!knife) return;

    // The box runs from the middle of the body to 2.4 ahead. It starts inactive, so that merely
    // standing near the player is no blow.
    enemy.Weapon1Box = enemy.Owner().AddChild("Weapon1Box", kMiddle);
    AddHitBox(*enemy.Weapon1Box, layers::kEnemyBlow, WeaponType::WEAPON_1, kKnifeBox).Enemy = true;
    enemy.Weapon1Box->SetActive(false);
}

void BuildEnemy(Object& root, std::string_view name) {
    root.Tag = tags::kEnemy;
    auto& enemy = root.Add<Enemy>();
    enemy.EType = LookOf(name);
    // Any name that does not begin with EnemyKnife gets WEAPON_3.
    enemy.Type = name.starts_with("EnemyKnife") ? WeaponType::WEAPON_1 : WeaponType::WEAPON_3;

    const models::EnemyFigure figure = models::AddEnemyFigure(root, name, OutlineIndex(enemy.EType));
    AddBody(enemy, figure, name);
    AddLegwork(enemy);
    Arm(enemy, *figure.WeaponHolder);
}

} // namespace

void RegisterEnemies(Catalogue& catalogue) {
    for (const std::string_view name : models::kEnemyNames) {
        catalogue.AddTemplate("Prefabs/Enemy/" + std::string(name), [name](Object& root) { BuildEnemy(root, name); });
    }
}

} // namespace stillpoint::templates
