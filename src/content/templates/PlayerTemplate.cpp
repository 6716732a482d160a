/*
 * Builds the player as a capsule with a view object inside it, which carries the camera, the arms
 * and the box of a swing, so that these turn together with the view. The hand positions from the
 * arms model go to WeaponManager, and the view, camera, sounds and effects go to Player. Weapon
 * templates are taken from the catalogue, so registration must come before this.
 */
#include <tuple>

#include "content/models/Arms.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Layers.h"
#include "content/templates/Parts.h"
#include "content/templates/Templates.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Catalogue.h"
#include "level/player/Player.h"
#include "level/player/ShakeCamera.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint::templates {
namespace {

constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.4f;
constexpr Vec3 kEye{0, 0.15f, 0};

/// The aim takes an enemy's roomy box for the enemy, so a blow must reach further and wider than the aim does.
constexpr float kBlowLength = Player::kReach + 0.5f;
constexpr Vec3 kPunchBox{0.7f, 0.5f, kBlowLength};
constexpr Vec3 kSwingBox{1.1f, 0.5f, kBlowLength};

Camera& AddCamera(Object& view) {
    Object& eye = view.AddChild("MainCamera");
    eye.Add<AudioListener>();
    // The shake is present but disabled, so the camera is still until something enables it.
    eye.Add<ShakeCamera>().SetEnabled(false);
    return eye.Add<Camera>();
}

void AddHands(Object& root, Object& view) {
    auto& hands = root.Add<WeaponManager>();
    hands.WeaponLayer = {layers::kPickUpBox, layers::kWeaponRaycastHit, layers::kWeapon};
    // This compiles only if HandPositions has exactly eight entries, and their order decides which
    // position each number gets.
    std::tie(hands.WeaponPosition0, hands.WeaponPosition1, hands.WeaponPosition2, hands.WeaponPosition3,
             hands.WeaponPosition4, hands.WeaponPosition5, hands.WeaponPosition6, hands.WeaponPosition7) =
        std::tuple_cat(models::AddArms(view).HandPositions);
    AddHitBox(*hands.WeaponPosition0, layers::kPlayerBlow, WeaponType::WEAPON_0, kPunchBox);
    // The punch box sits on a hand position and moves with it, while this one hangs on the view
    // and follows the aim.
    hands.Weapon1Box = view.AddChild("Weapon1Box");
    AddHitBox(*hands.Weapon1Box, layers::kPlayerBlow, WeaponType::WEAPON_1, kSwingBox);
}

} // namespace

void BuildPlayer(Object& root) {
    root.Tag = tags::kPlayer;
    root.Layer = layers::kPlayer;
    root.SetLocalPosition(kUp * kHeight / 2.0f);
    root.Add<CharacterController>(kRadius, kHeight);
    Object& view = root.AddChild("View", kEye);
    AddHands(root, view);

    auto& player = root.Add<Player>();
    player.CameraPosition = view;
    player.MainCamera = AddCamera(view);
    // A drag across the whole screen turns about half a circle, and a flick a little more.
    player.CameraMoveSpeed_1 = 18;
    player.CameraMoveSpeed_2 = 19;
    player.CameraMoveSpeed_3 = 20;

    // A blend of 0 leaves out direction and distance, as these sounds come from the listener's own
    // body.
    player.Footsteps = AddSound(root, sounds::kPlayerFootsteps, 0);
    player.Footsteps->Loop = true;
    player.Gasp = AddSound(root, sounds::kPlayerGasp, 0);

    // The order counts: Weapon1 gets index 0, Weapon2 index 1 and Weapon3 index 2.
    for (const char* path : {"Prefabs/Weapon1", "Prefabs/Weapon2", "Prefabs/Weapon3"}) {
        player.WeaponPrefabs.push_back(Catalogue::Get().FindTemplate(path));
    }
    player.Weapon01HitPrefab = EffectTemplate(models::Effect::Punch);
    player.Weapon02HitPrefab = EffectTemplate(models::Effect::KnockOut);
    player.Weapon1HitPrefab = EffectTemplate(models::Effect::WeaponBlow);
}

} // namespace stillpoint::templates
