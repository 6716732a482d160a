#pragma once

#include <string_view>

// The log lines that report a fault. The code that meets the fault prints one with Log; the playtests read the log and
// fail on any, since with the game's own assets on a sound disk none may appear. A new line of that kind belongs here.
namespace stillpoint::faults {

constexpr char kNoScene[] = "There is no scene \"{}\"";
constexpr char kMissingPicture[] = "The picture \"{}\" is missing";
constexpr char kUnreadableSave[] = "The save file {} cannot be read ({}). It is left alone, and this run is not saved.";
constexpr char kUnwritableSave[] =
    "The save file {} cannot be written ({}). Play goes on, and is saved as soon as it can be.";
constexpr char kDamagedSave[] =
    "The save file is damaged ({}). It is kept as {}, and the game starts afresh with what could be read.";

/// Whether the line is one of those above, whatever it names.
bool IsFaultLine(std::string_view line);

} // namespace stillpoint::faults
