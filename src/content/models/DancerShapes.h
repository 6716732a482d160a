#pragma once

#include "content/models/Toybox.h"

namespace stillpoint::models {

constexpr float kPedestalHeight = 0.7f;
constexpr float kPedestalRadius = 0.95f;
/// The middle of the head, from the tip of her toe.
constexpr Vec3 kDancerHead{0, 2.72f, 0};
/// From the middle of the head.
constexpr Vec3 kDancerLens{0, 0.43f, 0.3f};

void Pedestal(MeshBuilder& m);
/// Stands open behind the dancer, on the pedestal's rim.
void MusicBoxLid(MeshBuilder& m);
void DancerBody(MeshBuilder& m);
void DancerHead(MeshBuilder& m);

} // namespace stillpoint::models
