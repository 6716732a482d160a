/*
 * Turns an item key into a weapon in the scene. One table ties each key to the function that
 * shapes it and, for guns, to the place and size of the muzzle flash. WeaponMesh looks the key up
 * there and shares the mesh under that key, and AddWeapon hangs it on a child, gives it a beacon
 * and adds a flash where the table has a muzzle.
 */
#include "content/models/Weapons.h"

#include "content/models/Beacon.h"
#include "content/models/Emitters.h"
#include "content/models/WeaponShapes.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"

namespace stillpoint::models {
namespace {

struct Design {
    std::string_view Key;
    void (*Shape)(MeshBuilder&);
    /// How far ahead of the grip a gun's muzzle is; 0 for other weapons.
    float Muzzle = 0;
    float FlashSize = 1;
};

constexpr float kBoreHeight = 0.122f;

// A key that is not listed here ends in Fail, so a new weapon needs a row. Leaving out the muzzle
// marks it as no gun.
constexpr Design kDesigns[] = {
    {"Weapon1", Machete},
    {"Weapon1_1", IronPipe},
    {"Weapon1_2", LightSword},
    {"Weapon2", Pistol, 0.33f},
    {"Weapon2_1", BanknoteGun, 0.33f, 0.7f},
    {"Weapon3", Rifle, 0.58f},
    {"Weapon4", Shotgun, 0.54f, 1.6f},
    {"Weapon7", Dart},
    {"Weapon7_1", HoneyCandy},
    {"Weapon7_2", RoseCandy},
    {"Weapon7_3", MintCandy},
    {"Weapon7_4", CocoaCandy},
    {"Weapon7_5", Dagger},
    {"Weapon7_6", Kunai},
    {"Weapon7_7", Shuriken},
};

// The reference points into the constant table, so it stays valid. The code relies on Fail not
// returning, since the end of the table must not be read.
const Design& DesignOf(std::string_view key) {
    const Design* design = std::ranges::find(kDesigns, key, &Design::Key);
    if (design == std::end(kDesigns)) Fail("No model for the weapon " + std::string(key));
    return *design;
}

// `size` scales the flash, the flame, the smoke and the speed of the sparks, but not the sparks'
// own size. The shotgun's 1.6 makes the flash 0.48 where a pistol's is 0.3.
ParticleSystem& AddMuzzleFlash(Object& muzzle, float size) {
    Emitter flash = Flash(0.3f * size, 0.08f, Rgb(0xffc85a));
    Emitter flame = Pop(0.34f * size, 0.08f);
    flame.Cone = 0;
    flame.Radius = 0.06f * size;
    flash.Attached = flame.Attached = true;
    Emitter sparks = Sparks(8, 5 * size, 0.1f);
    sparks.Cone = 28;
    sparks.Size = {0.012f, 0.022f};
    Emitter smoke = Smoke(4, 0.07f * size, 1.2f, 0.35f);
    smoke.Cone = 30;
    return AddEmitters(muzzle, {flash, flame, sparks, smoke}, false);
}

} // namespace

SharedMesh WeaponMesh(std::string_view key) {
    return Modelled(std::string(key), DesignOf(key).Shape);
}

WeaponModel AddWeapon(Object& root, std::string_view key) {
    const SharedMesh mesh = WeaponMesh(key);
    WeaponModel weapon{&root.AddChild("Modle"), mesh->Bounds};
    weapon.Model->Add<MeshRenderer>(mesh, std::vector<Material>{Shading::Lit, Shading::Outline});
    AddBeacon(root, *weapon.Model, mesh->Bounds);
    // A pistol's flash sits at (0, 0.122, 0.33); without a muzzle the pointer stays null.
    if (const Design& design = DesignOf(key); design.Muzzle > 0)
        weapon.MuzzleFlash =
            &AddMuzzleFlash(root.AddChild("Muzzle", {0, kBoreHeight, design.Muzzle}), design.FlashSize);
    return weapon;
}

} // namespace stillpoint::models
