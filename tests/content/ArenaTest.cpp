#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/WalkMap.h"
#include "content/arenas/Arenas.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "levels/branch/BranchLevelData.h"
#include "levels/main/MainLevelData.h"
#include "support/TestEngine.h"
#include "tables/EndlessLevelData.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

Vec3 PlaceOf(const ObjectEntry& entry) {
    return {ParseFloat(entry.X), ParseFloat(entry.Y), ParseFloat(entry.Z)};
}

std::string Shown(Vec3 place) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", place.x, place.y, place.z);
}

bool InSight(Vec3 from, Vec3 to) {
    return !Physics::Get().Raycast(from, to - from, Distance(from, to), LayerMask::All());
}

class ArenaTest : public testing::TestWithParam<std::size_t> {
protected:
    std::vector<Layout> Layouts() const {
        std::vector<Layout> layouts;
        for (const LevelTable* table : {&MainLevelData::Data(), &BranchLevelData::Data(), &EndlessLevelData::Data()}) {
            for (const LevelRow& row : *table) {
                if (row.Scene == mPlan.Scene) layouts.insert(layouts.end(), row.Group.begin(), row.Group.end());
            }
        }
        return layouts;
    }

    /// The point of the ground that the entry stands or lies on.
    static std::optional<Vec3> GroundOf(const ObjectEntry& entry) {
        constexpr float kDeepestSunk = 0.15f;
        const bool isFigure = entry.Kind.starts_with("Enemy") || entry.Kind == "Girl";
        const float longestFall = entry.Kind == "Role" ? 1.6f : isFigure ? 0.2f : 0.75f;
        const auto hit = Physics::Get().Raycast(PlaceOf(entry) + kUp * kDeepestSunk, -kUp, kDeepestSunk + longestFall,
                                                LayerMask::All());
        return hit ? std::optional(hit->Point) : std::nullopt;
    }

    void Check(const ObjectEntry& entry, Vec3 start, const WalkMap& walks) const {
        SCOPED_TRACE(std::string(entry.Kind) + " at " + Shown(PlaceOf(entry)));
        const auto ground = GroundOf(entry);
        ASSERT_TRUE(ground) << "has nothing close under it, or is buried";

        const Vec3 middle = *ground + kUp * 0.5f;
        EXPECT_TRUE(Physics::Get().OverlapSphere(middle, 0.33f, LayerMask::All()).empty()) << "is in a wall";

        const bool isWeapon = entry.Kind.starts_with("Weapon");
        const float reach = isWeapon || entry.Kind == "Girl" ? 2 : 1.2f;
        EXPECT_TRUE(std::ranges::any_of(walks.Places(), [&](Vec3 place) {
            return Distance(place, middle) < reach && (isWeapon || std::abs(place.y - middle.y) < 0.6f) &&
                   InSight(place, middle);
        })) << "cannot be walked up to";

        // Raised enemies too: whoever climbs up to one must not be safe from the others there.
        if (entry.Kind.starts_with("Enemy")) {
            const std::vector<Vec3> path = mRoot.Get<NavSurface>()->Mesh().FindPath(middle, start);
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
    const std::vector<Layout> layouts = Layouts();
    ASSERT_FALSE(layouts.empty());

    // Without a trap, all that can be reached from one start can be reached from every start among it.
    const WalkMap walks(PlaceOf(layouts.front().front()));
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

INSTANTIATE_TEST_SUITE_P(Scenes, ArenaTest, testing::Range<std::size_t>(0, arenas::Plans().size()),
                         [](const auto& info) { return std::string(arenas::Plans()[info.param].Scene); });

} // namespace
} // namespace stillpoint
