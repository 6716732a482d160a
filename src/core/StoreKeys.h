#pragma once

// The store keys that one class writes and another reads. Every other key stays with its only user.
namespace stillpoint {

constexpr const char* kMusicKey = "Music";
constexpr const char* kShockKey = "Shock";
constexpr const char* kPlayerNameKey = "GamePlayerName";
constexpr const char* kPlayerCountryKey = "GamePlayerCountry";
/// Read it through HighestMainLevel.
constexpr const char* kUnlockMainLevelKey = "UnlockMainLevel";
/// Not 0 once that menu tutorial is done.
constexpr const char* kMenuHelp1DoneKey = "GameHelpMenu1";
constexpr const char* kMenuHelp2DoneKey = "GameHelpMenu2";
/// Not 0 once the rating prompt is offered no more.
constexpr const char* kRatingOverKey = "ShowStoreScoreTip";

} // namespace stillpoint
