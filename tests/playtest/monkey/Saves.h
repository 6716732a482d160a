#pragma once

#include "engine/store/Store.h"
#include "playtest/monkey/Chance.h"

namespace stillpoint::playtest {

struct StartingSave {
    std::string Description;
    StoreValues Values;
};

/// The saves take turns. Most stand a step before something that random play would take hours to get to.
StartingSave DrawSave(int turn, Chance& chance);

} // namespace stillpoint::playtest
