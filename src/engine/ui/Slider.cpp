/*
 * Points a slider's bar reference through the copy map on relinking.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/CopyMap.h"

namespace stillpoint {

void Slider::Relink(const CopyMap& copies) {
    copies.Redirect(Bar);
}

} // namespace stillpoint
