#pragma once

#include "playtest/bot/Perception.h"

namespace stillpoint::bot {

/// The direction nearest to `wish` that keeps clear of bullets, knives and the ray. The zero vector wishes to stand.
Vec3 Dodge(const View& view, Vec3 wish);

/// How far the player can walk straight on, up to `most`.
float RoomToWalk(const View& view, Vec3 direction, float most);

} // namespace stillpoint::bot
