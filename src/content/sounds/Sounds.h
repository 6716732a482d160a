#pragma once

namespace stillpoint {
class Catalogue;
}

namespace stillpoint::sounds {

// The clips that templates put on sources of their own. All others are played by name through `AudioManager`.

/// Made to loop.
constexpr const char* kPlayerFootsteps = "Audio/PlayerFootsteps";
constexpr const char* kPlayerGasp = "Audio/PlayerGasp";
/// Made to loop.
constexpr const char* kEnemyFootsteps = "Audio/EnemyFootsteps";
// Each of the boss's clips lasts as long as its step of her cycle; none loops.
constexpr const char* kBossMusic = "Audio/BossMusic";
constexpr const char* kBossAlarm = "Audio/BossAlarm";
constexpr const char* kBossRotate = "Audio/BossRotate";
constexpr const char* kBossRay = "Audio/BossRay";

/// Registers every `SoundClip` under its path. A clip is synthesised when it is first loaded.
void Register(Catalogue& catalogue);

} // namespace stillpoint::sounds
