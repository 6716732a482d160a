#include "content/SceneLayouts.h"
#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneLoader.h"
#include "level/Names.h"
#include "level/player/Kinds.h"
#include "level/player/Player.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

constexpr float kLongFrame = 0.05f;

/// The height of a figure's feet, or of the lowest corner of a pick-up or barrel.
float FootOf(const Object& object, const ObjectEntry& entry) {
    constexpr float kPlayerHalfHeight = 0.7f;
    if (entry.Kind == kinds::kRole) return object.Position().y - kPlayerHalfHeight;
    if (kinds::IsOpponent(entry.Kind)) return object.Position().y;

    const Collider& shape = *object.Get<Collider>();
    float lowest = std::numeric_limits<float>::max();
    for (const Vec3& corner : shape.LocalForm().Points)
        lowest = std::min(lowest, (object.Position() + object.Rotation() * (shape.Center + corner)).y);
    return lowest;
}

void ExpectAtRest(const Object* object, const ObjectEntry& entry) {
    SCOPED_TRACE(std::string(entry.Kind) + " at " + Shown(PlaceOf(entry)));
    ASSERT_TRUE(object) << "is gone";
    const auto ground = GroundOf(entry);
    ASSERT_TRUE(ground) << "has nothing close under it";

    EXPECT_NEAR(FootOf(*object, entry), ground->y, 0.06f) << "has fallen, is buried or hangs in the air";
    EXPECT_LT(Length(Flat(object->Position() - *ground)), 0.4f) << "has rolled off or was pushed aside";
    if (const RigidBody* body = object->Get<RigidBody>()) {
        EXPECT_LT(Length(body->Velocity), 0.05f) << "is still moving";
    }
    if (object->Tag == tags::kWeapon) {
        EXPECT_LT(std::abs(object->Forward().y), 0.5f) << "stands on end";
    }
}

/// The endless layout lists some entries several times, for waves that come one after another.
std::vector<ObjectEntry> WithoutRepeats(Layout layout) {
    std::vector<ObjectEntry> entries;
    for (const ObjectEntry& entry : layout) {
        if (std::ranges::count(entries, entry) == 0) entries.push_back(entry);
    }
    return entries;
}

class SettlingTest : public testing::TestWithParam<std::size_t> {
protected:
    /// Starts the normal mode, which places at once what waves and endless drops place bit by bit. Gives the object of
    /// each entry.
    std::vector<Ref<Object>> Start(Layout layout) {
        mEntries = WithoutRepeats(layout);
        GameGlobal::instance->ClearGameObjectList();
        SceneLoadManager::instance = {.SceneName = mScene, .SceneObjects = mEntries};
        SceneLoader::Get().Load(mScene);
        mGame.Step(2);

        std::vector<Ref<Object>> placed = GameGlobal::instance->ObjectList;
        placed.insert(placed.begin(), Player::instance->Owner());
        return placed;
    }

    /// Figures find their feet in the first moments after the intro. The pause then holds them before anyone runs off,
    /// while pick-ups and barrels go on settling.
    void Settle() {
        Player& player = *Player::instance;
        for (int frame = 0; frame < 100 && player.GamePause; ++frame) mGame.Step(1, kLongFrame);
        ASSERT_FALSE(player.GamePause) << "the intro never ends";
        mGame.Step(2, kLongFrame);
        player.GamePause = true;
        mGame.Step(20, kLongFrame);
    }

    const std::string mScene{arenas::Plans()[GetParam()].Scene};
    std::vector<ObjectEntry> mEntries;
    TestGame mGame{{.FirstScene = ""}};
};

TEST_P(SettlingTest, EverythingComesToRestNearItsEntry) {
    mGame.Boot();
    for (const Layout layout : LayoutsOf(mScene)) {
        const std::vector<Ref<Object>> placed = Start(layout);
        ASSERT_EQ(placed.size(), mEntries.size());
        ASSERT_NO_FATAL_FAILURE(Settle());
        for (std::size_t i = 0; i < placed.size(); ++i) ExpectAtRest(placed[i].Get(), mEntries[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SettlingTest, EachScene(), SceneName);

} // namespace
} // namespace stillpoint
