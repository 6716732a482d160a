/*
 * Explores an arena by moving a character controller from cell to cell until no new place turns
 * up. Explore tries four ways from a place and PlaceAt gives each cell reached one index, shared
 * by mPlaces and mComesFrom. Trap later follows those links backwards from index 0, the start.
 */
#include "content/WalkMap.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

constexpr float kCell = 0.7f;
constexpr float kLongestDrop = 5;
constexpr float kFarthest = 150;

// Moves the walker down as well as testing: no floor within the longest drop counts as having
// fallen out.
bool Land(CharacterController& walker) {
    walker.Move(-kUp * kLongestDrop);
    return walker.LastCollisions().Below;
}

} // namespace

WalkMap::WalkMap(Vec3 start) {
    Object& object = Scene::Get().Create("Walker");
    auto& walker = object.Add<CharacterController>(0.3f, 1.4f);
    object.SetPosition(start);
    if (!Land(walker)) mEscape = start;
    // Stored even if the start has no ground, so that index 0 exists for Trap.
    PlaceAt(object.Position());
    // Explore appends to the list being walked, so the size is read anew each time.
    for (std::size_t next = 0; next < mPlaces.size() && !mEscape; ++next) Explore(walker, next);
    object.SetActive(false);
}

void WalkMap::Explore(CharacterController& walker, std::size_t from) {
    // A copy, since PlaceAt may grow the vector and move its elements.
    const Vec3 start = mPlaces[from];
    // Aims at cell middles so that errors do not add up: from x = 1.5 the middle is 1.4, and a
    // step right moves 0.6 to 2.1.
    const Vec3 toMiddle = Flat(glm::round(start / kCell) * kCell - start);
    for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
        walker.Owner().SetPosition(start);
        walker.Move(toMiddle + way * kCell);
        if (!Land(walker) || Length(walker.Owner().Position()) > kFarthest) {
            mEscape = start;
            return;
        }
        const std::size_t reached = PlaceAt(walker.Owner().Position());
        mComesFrom[reached].push_back(from);
    }
}

std::size_t WalkMap::PlaceAt(Vec3 position) {
    const Vec3 cell = position / Vec3(kCell, 0.5f, kCell);
    // Cells are 0.5 high, which keeps floors above one another apart. A known cell keeps its index
    // and first position.
    const auto [found, isNew] =
        mByCell.try_emplace({std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}, mPlaces.size());
    if (isNew) {
        mPlaces.push_back(position);
        mComesFrom.emplace_back();
    }
    return found->second;
}

std::optional<Vec3> WalkMap::Trap() const {
    std::vector<bool> leadsBack(mPlaces.size());
    for (std::vector<std::size_t> open{0}; !open.empty();) {
        const std::size_t place = open.back();
        open.pop_back();
        // Ends loops and repeated links. If 0 and 1 lead to each other and 1 also to 2, only 0 and
        // 1 are marked, and 2 is the trap.
        if (leadsBack[place]) continue;
        leadsBack[place] = true;
        open.insert(open.end(), mComesFrom[place].begin(), mComesFrom[place].end());
    }
    for (std::size_t place = 0; place < mPlaces.size(); ++place) {
        if (!leadsBack[place]) return mPlaces[place];
    }
    return std::nullopt;
}

} // namespace stillpoint
