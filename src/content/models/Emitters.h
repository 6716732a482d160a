#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"

// The kinds of particle that effects are put together from. Speeds and lives are the greatest; most get less.
namespace stillpoint::models {

Emitter Flash(float size, float life, Color color);
/// A spiky ball of fire that swells and is gone.
Emitter Pop(float size, float life, Color color = {});
Emitter Sparks(int count, float speed, float life, std::vector<Color> colors = {Rgb(0xffe08a), Rgb(0xffa63d)});
Emitter Smoke(int count, float size, float speed, float life, Color color = Rgb(0xf2e9dc, 0.55f));
/// Tumbling pieces that fall.
Emitter Debris(SharedMesh shape, int count, float size, float speed, std::vector<Color> colors);

// Shapes for Debris, white so that they take any colour.
SharedMesh CogBit();
SharedMesh SpringBit();
SharedMesh ShardBit();
SharedMesh StarBit();
SharedMesh SweetBit();
SharedMesh LollipopBit();
/// A faceted ball, for billows of fire or of smoke.
SharedMesh FireBit();
SharedMesh CloudBit();

/// Puts the first on `object` and the others on children, and returns the first, which plays them all.
ParticleSystem& AddEmitters(Object& object, const std::vector<Emitter>& emitters, bool playOnStart);

} // namespace stillpoint::models
