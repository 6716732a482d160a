#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace stillpoint::models {

/// Lets a weapon be found from across an arena. While `root` lies free and at rest, `model` grows to a size that reads
/// from afar, a soft glow rises behind it and a golden pointer hangs over it, though never over a figure. `bounds` are
/// the model's, in its own space, which is the root's. In the hand and in flight the model keeps its size.
void AddBeacon(Object& root, Object& model, Extent bounds);

} // namespace stillpoint::models
