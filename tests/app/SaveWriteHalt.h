#pragma once

#include <string>

namespace stillpoint {

// For a test's child process that is to be killed while it saves. The writes still reach the disk as they would; the
// process only comes to a halt at a chosen one of them and waits there for the kill.

/// Makes the saves that open from now on pass each write and each flush of their log here.
void WatchSaveWrites();
/// Halts before the step-th write or flush of a log from now, counting from 0, and prints `note` when it does.
void HaltAtSaveStep(int step, std::string note);
/// Calls off the halt; whether it was still to come.
bool CallOffHalt();
/// Prints the note on a line of its own and waits to be killed.
[[noreturn]] void HaltHere(const std::string& note);

} // namespace stillpoint
