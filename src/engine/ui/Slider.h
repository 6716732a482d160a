#pragma once

#include "engine/ui/Image.h"

namespace stillpoint {

/// A bar that shows a value from 0 to 1 by how far an image is filled.
class Slider : public Copyable<Slider, WidgetPart> {
public:
    Ref<Image> Bar;

    float Value() const { return Bar->FillAmount; }
    void SetValue(float value) { Bar->FillAmount = Clamp01(value); }

    void Relink(const CopyMap& copies) override;
};

} // namespace stillpoint
