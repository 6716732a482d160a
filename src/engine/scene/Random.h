#pragma once

#include "engine/System.h"
#include "engine/math/Dice.h"

namespace stillpoint {

/// The source of all chance in the game's rules. Decoration rolls Dice of its own, so that it cannot change a run.
class Random : public Dice, public System<Random> {
public:
    using Dice::Dice;
};

} // namespace stillpoint
