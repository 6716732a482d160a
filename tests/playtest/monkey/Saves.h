#pragma once

#include <set>

#include "engine/store/Store.h"
#include "playtest/monkey/Chance.h"

namespace stillpoint::playtest {

struct StartingSave {
    std::string Description;
    StoreValues Values;
};

/// The level scenes that have been played in.
using PlayedArenas = std::set<std::string>;

/// The saves take turns. Most stand a step before something that random play would take hours to get to, in an arena
/// that has not been played in where there is a choice.
StartingSave DrawSave(int turn, Chance& chance, const PlayedArenas& played);

} // namespace stillpoint::playtest
