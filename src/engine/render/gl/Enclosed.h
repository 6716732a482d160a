#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace stillpoint {

/// For each of a mesh's triangles, whether it lies wholly inside a closed convex part of the same mesh, where no eye
/// outside can see it: a sleeve's end inside a hand, a hinge's pin inside its box. Parts are told apart by their
/// triangles sharing edges, so that shapes which only touch or cut into each other stay apart.
std::vector<bool> EnclosedTriangles(const Mesh& mesh);

} // namespace stillpoint
