#pragma once

#include <string_view>

// The log lines that report a fault, printed through Log where they are named. With the game's own assets on a sound
// disk none of them may appear, and the playtests fail on any. A new line that reports a fault belongs here.
namespace stillpoint::faults {

constexpr char kNoScene[] = "There is no scene \"{}\"";
constexpr char kMissingPicture[] = "The picture \"{}\" is missing";
constexpr char kUnreadableSave[] = "The save file {} cannot be read ({}). It is left alone, and this run is not saved.";
constexpr char kUnwritableSave[] =
    "The save file {} cannot be written ({}). Play goes on, and is saved as soon as it can be.";
constexpr char kDamagedSave[] = "The save file is damaged ({}). It is kept as {}, and the game starts afresh.";

/// Whether the line is one of those above, whatever it names.
bool IsFaultLine(std::string_view line);

} // namespace stillpoint::faults
