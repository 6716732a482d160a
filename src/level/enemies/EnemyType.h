#pragma once

namespace stillpoint {

/// An enemy's look. It only decides which material of a body model carries the outline.
enum class EnemyType { NONE, RED, GREEN, BLUE, BOBI };

constexpr int OutlineIndex(EnemyType look) {
    return look == EnemyType::RED || look == EnemyType::BLUE ? 2 : 1;
}

} // namespace stillpoint
