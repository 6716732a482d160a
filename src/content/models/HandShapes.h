#pragma once

#include "content/models/Toybox.h"

// The player's right hand: a toymaker's, in a fingerless glove. Its thumb is on top and its knuckles point along +z.
namespace stillpoint::models {

/// Closed round the y axis.
void Fist(MeshBuilder& m);
void OpenHand(MeshBuilder& m);
/// From the wrist, at the origin, back along -z.
void Sleeve(MeshBuilder& m, float length);

} // namespace stillpoint::models
