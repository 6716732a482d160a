/*
 * Finds the outline among a model's materials and sets its colour and width.
 */
#include "level/Outline.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace stillpoint {

Material* FindOutline(const Object* model, std::size_t index) {
    auto* renderer = model ? model->Get<MeshRenderer>() : nullptr;
    // Points into the renderer's own list, so don't keep it across a change of that list.
    return renderer && index < renderer->Materials.size() ? &renderer->Materials[index] : nullptr;
}

void ShowOutline(Material& outline, bool show) {
    outline.SetColor("_OutlineColor", {0, 1, 0, show ? 1.0f : 0.0f});
}

void SetOutlineWidth(Material& outline, float width) {
    outline.SetFloat("_Outline", width);
}

} // namespace stillpoint
