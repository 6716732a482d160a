#pragma once

#include <array>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace stillpoint::models {

/// Units a second at which "knife_run" keeps its feet from sliding. Give the navigation agent this speed.
constexpr float kEnemyRunSpeed = 3.0f;
constexpr float kEnemyHeight = 1.25f;
constexpr float kEnemyRadius = 0.28f;

/// The names of the templates under "Prefabs/Enemy/" that are automata.
constexpr std::array<std::string_view, 11> kEnemyNames{
    "EnemyKnife",    "EnemyKnifeBlue", "EnemyKnifeBlackMask", "EnemyKnifeBoBi", "EnemyGun",    "EnemyGunRed_0",
    "EnemyGunRed_1", "EnemyGunRed_2",  "EnemyGunRed_3",       "EnemyGunMask_1", "EnemyGunBoBi"};

enum class BodyPart { Head, LeftHand, RightHand, LeftLeg, RightLeg, Trunk };

struct FigurePart {
    /// Visible, with the outline material, and not under "Armature".
    Object* Model = nullptr;
    /// Under "Armature", moving with the model and named after the part. It wants a box collider of HitSize about its
    /// origin.
    Object* Hit = nullptr;
    Vec3 HitSize{0};
};

struct EnemyFigure {
    /// In the order of BodyPart.
    std::array<FigurePart, 6> Parts;
    /// In the right hand. A weapon belongs at its origin, unturned.
    Object* WeaponHolder = nullptr;

    const FigurePart& operator[](BodyPart part) const { return Parts[static_cast<std::size_t>(part)]; }
};

/// Adds the automaton of one of kEnemyNames, standing on the origin and facing +z, with "Armature" and, on `root`, the
/// Animator with its eight states. The knife attack's leap moves the figure and not the root.
EnemyFigure AddEnemyFigure(Object& root, std::string_view name, int outlineIndex);

/// Adds a part that has broken off, made to be created at the pose of that part's Hit object. Returns its bounds.
Extent AddSeveredPart(Object& root, std::string_view name, BodyPart part);

} // namespace stillpoint::models
