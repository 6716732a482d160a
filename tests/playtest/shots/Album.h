#pragma once

#include <string>

#include "playtest/Options.h"
#include "support/TestGame.h"

namespace stillpoint::playtest {

/// The folder that `playtest shots` fills.
class Album {
public:
    explicit Album(const Options& options);

    /// Whether a picture passes the command line's filter, so that the way to one that does not can be skipped.
    bool Wants(const std::string& name) const { return name.find(mFilter) != name.npos; }
    /// `setup` with the command line's seed and size.
    TestGameSetup Setup(TestGameSetup setup = {}) const;
    /// Draws the game as it is now to NAME.png, if that is wanted.
    void Take(const std::string& name) const;

private:
    Options mOptions;
    std::string mFilter;
};

// The groups of pictures, one source file each and listed in Shots.cpp.

void ShootArenas(const Album& album);
void ShootWeapons(const Album& album);
void ShootEnemies(const Album& album);
void ShootActions(const Album& album);
void ShootLevelScreens(const Album& album);
void ShootMenus(const Album& album);

} // namespace stillpoint::playtest
