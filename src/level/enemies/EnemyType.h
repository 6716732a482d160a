#pragma once

namespace stillpoint {

/// An enemy's look. It only decides which material of a body model carries the outline.
enum class EnemyType { NONE, RED, GREEN, BLUE, BOBI };

} // namespace stillpoint
