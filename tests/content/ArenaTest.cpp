/*
 * Builds the arena of one plan and checks it against every layout that the level tables hold for
 * its scene. A WalkMap is walked first, from the start of the first layout, and must find neither
 * an escape nor a trap. Then each distinct entry needs ground under it, room around it and a
 * walked place near it with a clear view, and an enemy also needs a path to its layout's start.
 */
#include <gtest/gtest.h>

#include "content/SceneLayouts.h"
#include "content/WalkMap.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

bool InSight(Vec3 from, Vec3 to) {
    return !Physics::Get().Raycast(from, to - from, Distance(from, to), LayerMask::All());
}

class ArenaTest : public testing::TestWithParam<std::size_t> {
protected:
    void Check(const ObjectEntry& entry, Vec3 start, const WalkMap& walks) const {
        SCOPED_TRACE(std::string(entry.Kind) + " at " + Shown(PlaceOf(entry)));
        const auto ground = GroundOf(entry);
        ASSERT_TRUE(ground) << "has nothing close under it, or is buried";

        // Half a unit up, a ball of radius 0.33 clears level ground by 0.17, so the floor itself
        // does not count as a wall.
        const Vec3 middle = *ground + kUp * 0.5f;
        EXPECT_TRUE(Physics::Get().OverlapSphere(middle, 0.33f, LayerMask::All()).empty()) << "is in a wall";

        const bool isWeapon = entry.Kind.starts_with("Weapon");
        const float reach = isWeapon || entry.Kind == "Girl" ? 2 : 1.2f;
        // Height does not count for a weapon, so one on a ledge passes if a place less than 2
        // units away sees it.
        EXPECT_TRUE(std::ranges::any_of(walks.Places(), [&](Vec3 place) {
            return Distance(place, middle) < reach && (isWeapon || std::abs(place.y - middle.y) < 0.6f) &&
                   InSight(place, middle);
        })) << "cannot be walked up to";

        // Raised enemies too: whoever climbs up to one must not be safe from the others there.
        if (entry.Kind.starts_with("Enemy")) {
            const std::vector<Vec3> path = mRoot.Get<NavSurface>()->Mesh().FindPath(middle, start);
            // A path may begin or end elsewhere than asked, so both ends are compared. The start's
            // height is left out, since that entry may lie well above its ground.
            EXPECT_TRUE(!path.empty() && Distance(path.front(), *ground) < 0.6f &&
                        Length(Flat(path.back() - start)) < 0.6f)
                << "has no path to the start";
        }
    }

    TestEngine mEngine;
    const arenas::ArenaPlan& mPlan = arenas::Plans()[GetParam()];
    Object& mRoot = arenas::Build(mPlan);
};

TEST_P(ArenaTest, IsClosedAndServesEveryLayoutOfItsScene) {
    const std::vector<Layout> layouts = LayoutsOf(mPlan.Scene);
    ASSERT_FALSE(layouts.empty());

    // Without a trap, all that can be reached from one start can be reached from every start among it.
    const WalkMap walks(PlaceOf(layouts.front().front()));
    // Fatal, because the walk stops at an escape and an unfinished map would make the checks below
    // meaningless.
    ASSERT_FALSE(walks.Escape()) << "a way leads out at " << Shown(*walks.Escape());
    EXPECT_FALSE(walks.Trap()) << "no way leads back from " << Shown(*walks.Trap());

    std::vector<ObjectEntry> checked;
    for (const Layout layout : layouts) {
        for (const ObjectEntry& entry : layout) {
            if (std::ranges::count(checked, entry) == 0)
                Check(checked.emplace_back(entry), PlaceOf(layout.front()), walks);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ArenaTest, EachScene(), SceneName);

} // namespace
} // namespace stillpoint
