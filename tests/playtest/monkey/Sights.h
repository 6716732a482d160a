#pragma once

#include <set>
#include <string>
#include <string_view>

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
    /// Whether the sight of that name has yet to come up. Throws std::logic_error for a name that is no sight's.
    bool IsMissing(std::string_view name) const;
    const std::set<std::string>& Arenas() const { return mArenas; }
    /// Counts the looks from 1, and is 0 before anything came up.
    int LookOfLastNewSight() const { return mLookOfLastNewSight; }

private:
    std::set<std::string> mSeen;
    std::set<std::string> mArenas;
    int mLooks = 0;
    int mLookOfLastNewSight = 0;
};

} // namespace stillpoint::playtest
