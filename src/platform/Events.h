#pragma once

namespace stillpoint {

/// Hands all that the player and the system did since the last call to the engine and its input.
/// False once the window was closed.
bool PumpEvents();

/// From now on SIGINT and SIGTERM count as closing the window.
void CloseOnSignals();

} // namespace stillpoint
