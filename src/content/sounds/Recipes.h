#pragma once

#include <span>

#include "engine/audio/SoundClip.h"

namespace stillpoint::sounds {

/// How to make the clip that the game loads from a path.
struct Recipe {
    const char* Path;
    SoundClip (*Make)();
};

// Slow motion plays the sounds of the level at pitch 0.15, which turns 2 kHz into 300 Hz and everything below 700 Hz
// into rumble. So each of them has a bright layer, and that layer is what a player who stands still hears.
std::span<const Recipe> GunRecipes();
std::span<const Recipe> PlayerRecipes();
std::span<const Recipe> EnemyRecipes();
std::span<const Recipe> BossRecipes();

std::span<const Recipe> InterfaceRecipes();
std::span<const Recipe> MusicRecipes();

} // namespace stillpoint::sounds
