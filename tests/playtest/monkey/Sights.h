#pragma once

#include <set>
#include <string>

namespace stillpoint::playtest {

/// Notes which of the game's screens and modes have come up.
class Sights {
public:
    /// Notes what is on the screen now.
    void Look();
    /// One line for each kind of sight, and a last one for those that were missed.
    void Print() const;
    /// The sights and the arenas that have not come up, or an empty string.
    std::string Missed() const;
    const std::set<std::string>& Arenas() const { return mArenas; }

private:
    std::set<std::string> mSeen;
    std::set<std::string> mArenas;
};

} // namespace stillpoint::playtest
