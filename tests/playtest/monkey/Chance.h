#pragma once

#include <iterator>

#include "engine/math/Dice.h"

namespace stillpoint::playtest {

/// The monkey's own dice, apart from the game's.
class Chance : public Dice {
public:
    using Dice::Dice;

    bool OneIn(int count) { return Int(0, count) == 0; }

    /// The list must not be empty.
    template <class List>
    auto Pick(const List& choices) {
        return std::data(choices)[Int(0, static_cast<int>(std::size(choices)))];
    }
};

} // namespace stillpoint::playtest
