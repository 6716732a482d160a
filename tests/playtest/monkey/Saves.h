#pragma once

#include "engine/store/Store.h"
#include "playtest/monkey/Chance.h"
#include "playtest/monkey/Sights.h"

namespace stillpoint::playtest {

struct StartingSave {
    std::string Description;
    StoreValues Values;
};

/// The level scenes that have been played in.
using PlayedArenas = std::set<std::string>;

/// Most saves stand a step before something that random play would take hours to get to, in an arena that has not been
/// played in where there is a choice. Each kind gets a turn; the turns after that go to kinds that stand before
/// something that has not come up, while there is such a thing.
StartingSave DrawSave(int turn, Chance& chance, const Sights& sights);

} // namespace stillpoint::playtest
