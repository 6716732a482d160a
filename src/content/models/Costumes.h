#pragma once

#include <string_view>

#include "content/models/Toybox.h"

namespace stillpoint::models {

/// What sets one automaton apart from another.
struct Costume {
    std::string_view Name;
    /// From the neck up; the face's middle is at kFace.
    Modeller Head;
    /// Whatever is worn on the plain trunk, from the hips up.
    Modeller Trimmings;
    Paint Coat;
    Paint Sleeves;
    Paint Hands;
    Paint Trousers;
    Paint Boots;
    /// A trunk of sheet tin instead of a turned one.
    bool IsBoxy = false;
};

constexpr Vec3 kFace{0, 0.165f, 0};

const Costume& CostumeOf(std::string_view name);

} // namespace stillpoint::models
