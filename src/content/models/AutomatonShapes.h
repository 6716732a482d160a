#pragma once

#include "content/animations/Skeleton.h"
#include "content/models/Costumes.h"

namespace stillpoint::models {

/// Where the key goes in, from the hips.
constexpr Vec3 kKeyhole{0, 0.32f, -0.12f};

/// What moves with a joint, in its frame; null for the weapon holder.
SharedMesh JointMesh(const Costume& costume, animations::Joint joint);
SharedMesh KeyMesh();
/// A dark patch that fades toward its rim, to be drawn transparent.
SharedMesh FootShadeMesh();

/// Adds a whole automaton as it stands, with a weapon in its hand.
void PosedAutomaton(MeshBuilder& m, const Costume& costume, const animations::Stance& stance, const Mesh& weapon);

} // namespace stillpoint::models
