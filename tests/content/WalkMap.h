#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/math/Math.h"

namespace stillpoint {

class CharacterController;

/// Every place that a player-sized character gets to from a start, found by really walking it over a grid.
class WalkMap {
public:
    explicit WalkMap(Vec3 start);

    /// The middle of the character, for each place.
    const std::vector<Vec3>& Places() const { return mPlaces; }
    /// Where the character fell out of the arena or walked off into the distance, if it did.
    std::optional<Vec3> Escape() const { return mEscape; }
    /// A place from which no walk leads back to the start, if there is one.
    std::optional<Vec3> Trap() const;

private:
    void Explore(CharacterController& walker, std::size_t from);
    std::size_t PlaceAt(Vec3 position);

    std::vector<Vec3> mPlaces;
    std::vector<std::vector<std::size_t>> mComesFrom;
    std::map<std::tuple<long, long, long>, std::size_t> mByCell;
    std::optional<Vec3> mEscape;
};

} // namespace stillpoint
