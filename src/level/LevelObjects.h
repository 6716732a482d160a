#pragma once

#include "engine/scene/Scene.h"

// What the things of a level ask of the game's state again and again.
namespace stillpoint {

/// Hands an object to the list that the next level load destroys.
Object& KeepListed(Object& object);
Object& CreateListed(const Template& build, Vec3 position, Quat rotation = {});

/// Buzzes the device unless the player has switched that off.
void VibrateIfOn();
/// Whether components may play their own audio sources.
bool IsSoundOn();
/// The first main level is being played, which reports the beginner's events.
bool IsFirstLevel();

} // namespace stillpoint
