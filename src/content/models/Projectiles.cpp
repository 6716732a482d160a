/*
 * Builds the object tree of one shot under a single body. AddProjectile sorts the key into bullets
 * and thrown pieces, which decides the part that may spin, the collider's radius and whether the
 * two looks carry a slug or just a thin trail. The meshes come through Modelled, so shots share
 * them by name. A clip on the body then scales everything below it up from a fraction of its size.
 */
#include "content/models/Projectiles.h"

#include "content/models/WeaponShapes.h"
#include "content/models/Weapons.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"

namespace stillpoint::models {
namespace {

constexpr Color kPlayerFire = Rgb(0x1fd2ff);
constexpr Color kEnemyFire = Rgb(0xff2a6d);
constexpr float kTrailLength = 1.5f;
/// Seconds in which a bullet swells to its size and draws out its trail, so that neither fills the shooter's view.
constexpr float kSwellTime = 0.14f;

void Slug(MeshBuilder& m, Color fire) {
    // Each profile starts at the point where the one before it ends, (0.055, 0.02) and then
    // (0.026, 0.095). Change such a pair together, or a gap opens in the slug.
    LatheAlongZ(m, {}, {{0.04f, -0.1f}, {0.055f, -0.085f}, {0.055f, 0.02f}}, Glowing(fire, 0.85f));
    LatheAlongZ(m, {}, {{0.055f, 0.02f}, {0.044f, 0.065f}, {0.026f, 0.095f}}, Glowing(Mix(fire, {}, 0.3f)));
    LatheAlongZ(m, {}, {{0.026f, 0.095f}, {0, 0.115f}}, Glowing({}));
    Disc(m, {0, 0, -0.1f}, 0.028f, 0.01f, Glowing({}));
}

void Trail(MeshBuilder& m, Color fire) {
    // Multiplies the alpha by 1 + z / 1.5: all of it at z = 0 and ahead, half at z = -0.75, none
    // at the tail's tip.
    const auto fade = [](Vec3 at, Paint paint) {
        return Paint(paint.Tint.WithAlpha(paint.Tint.A * Clamp01(1 + at.z / kTrailLength)));
    };
    m.Repaint(fade, [&] {
        LatheAlongZ(m, {}, {{0, -kTrailLength}, {0.03f, -0.09f}}, Mix(fire, {}, 0.6f).WithAlpha(0.9f), 6);
        LatheAlongZ(m, {}, {{0, -kTrailLength}, {0.085f, -0.06f}, {0.08f, 0.05f}, {0, 0.16f}}, fire.WithAlpha(0.4f));
    });
}

Object& AddMesh(Object& parent, const std::string& name, SharedMesh mesh, Shading shading = Shading::Lit) {
    Object& child = parent.AddChild(name);
    child.Add<MeshRenderer>(std::move(mesh), std::vector<Material>{shading}).CastsShadow = false;
    return child;
}

// The colour is baked into meshes that are kept by name, so a side must stay with one colour: with
// another it would get the first mesh again.
Object& AddLook(Object& parent, const std::string& side, Color fire, bool withSlug) {
    Object& look = parent.AddChild(side + "Look");
    if (withSlug) AddMesh(look, "Slug", Modelled(side + "Slug", [fire](MeshBuilder& m) { Slug(m, fire); }));
    Object& trail = AddMesh(look, "Trail", Modelled(side + "Trail", [fire](MeshBuilder& m) { Trail(m, fire); }),
                            Shading::Transparent);
    if (!withSlug) trail.SetLocalScale({0.4f, 0.4f, 1});
    return look;
}

/// A dart flies point first and rolls; the rest whirl, tilted so that the thrower sees their face.
Object& AddThrownPiece(Object& parent, std::string_view key) {
    // Matches the whole key, so "Weapon7_5" whirls although it shares the prefix.
    const bool flies = key == "Weapon7";
    Object& tilt = parent.AddChild("Tilt");
    tilt.SetLocalEuler(flies ? Vec3(90, 0, 0) : Vec3(-40, 0, 15));
    Object& model = tilt.AddChild("Model");
    const SharedMesh mesh = key == "Weapon2_1" ? Modelled("Banknote", Banknote) : WeaponMesh(key);
    Object& piece = AddMesh(model, "Piece", mesh);
    // Undoes the tilt's 90 degrees, so the dart points along +z while the y axis of "Model" lies
    // along the flight. Turning about that axis is then a roll.
    if (flies) piece.SetLocalEuler({-90, 0, 0});
    tilt.SetLocalScale(Vec3(key == "Weapon2_1" ? 1.7f : 1.3f));
    // Brings the middle of the mesh's bounds to the origin of "Model", so that it spins in place.
    // It reads the rotation, so it must come after that is set.
    piece.SetLocalPosition(piece.LocalRotation() * -mesh->Bounds.Center());
    return model;
}

} // namespace

ProjectileModel AddProjectile(Object& root, std::string_view weaponKey) {
    const bool isPiece = weaponKey.starts_with("Weapon7") || weaponKey == "Weapon2_1";
    // Reaches the visible body only through the clip's last key, and the collider through Radius:
    // 0.055 * 0.65 is about 0.036.
    const float size = weaponKey == "Weapon4" ? 0.65f : 1;
    Object& body = root.AddChild("Body");
    ProjectileModel projectile{
        .Model = isPiece ? &AddThrownPiece(body, weaponKey) : &body,
        .Radius = isPiece ? 0.08f : 0.055f * size,
        .PlayerLook = &AddLook(body, "Player", kPlayerFire, !isPiece),
        .EnemyLook = &AddLook(body, "Enemy", kEnemyFire, !isPiece),
    };
    projectile.EnemyLook->SetActive(false);
    // The one to be dodged is mostly seen end on, and from afar.
    projectile.EnemyLook->SetLocalScale({1.35f, 1.35f, 1.2f});

    // At 0.08 along z the trail of 1.5 starts out 0.12 long.
    const Vec3 newborn = isPiece ? Vec3(0.4f) : Vec3(0.25f, 0.25f, 0.08f);
    body.Add<ClipPlayer>()
        .AddClip("Swell", Clip(kSwellTime).Scale("", {{0, newborn}, {kSwellTime, Vec3(size), Ease::Linear}}))
        .Play();
    return projectile;
}

} // namespace stillpoint::models
