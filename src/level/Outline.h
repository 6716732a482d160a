#pragma once

#include <cstddef>

namespace stillpoint {

class Material;
class Object;

/// The material of a model that draws its outline; null where the model, its renderer or that material is missing.
Material* FindOutline(const Object* model, std::size_t index);

/// Green marks what is under the crosshair.
void ShowOutline(Material& outline, bool show);
void SetOutlineWidth(Material& outline, float width);

} // namespace stillpoint
