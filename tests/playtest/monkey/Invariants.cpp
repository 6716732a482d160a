/*
 * Watches a running game for states that must not occur, and throws a std::runtime_error through
 * Broken at the first one. The constructor takes coins, items and progress from the saved values;
 * Check compares the game with them and then stores what it found, so the next call measures
 * against this one. Poses and the interface are judged by themselves at intervals, without any
 * memory.
 */
#include "playtest/monkey/Invariants.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "content/templates/Layers.h"
#include "core/GameGlobal.h"
#include "core/Split.h"
#include "core/StoreKeys.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/DrawList.h"
#include "level/Names.h"
#include "level/player/Player.h"
#include "menus/panels/GameMenu.h"
#include "tables/GameData.h"

namespace stillpoint::playtest {
namespace {

constexpr const char* kOwnedKey = "UnlockItemData";
/// Frames between the checks that visit the whole scene. A position that is not a number stays so.
constexpr int kSceneInterval = 7;
constexpr int kInterfaceInterval = 45;
constexpr float kWidestArena = 300;
constexpr float kLongestFall = 20;

template <class... Args>
[[noreturn]] void Broken(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string Shown(Vec3 place) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", place.x, place.y, place.z);
}

// The local pose points to the object that is itself broken, not to a child that takes a bad place
// from its parent.
void CheckPose(Object& object) {
    const Vec3 position = object.LocalPosition(), scale = object.LocalScale();
    const Quat turn = object.LocalRotation();
    // One term that is not finite spoils the sum.
    const float sum =
        position.x + position.y + position.z + scale.x + scale.y + scale.z + turn.x + turn.y + turn.z + turn.w;
    if (!std::isfinite(sum)) Broken("the pose of {} in {} is not finite", object.Name, object.Root().Name);
}

/// This also runs the text layout and the pictures, which nothing else does without a screen.
void CheckInterface() {
    for (const DrawList& list : {BuildScreenDrawList(), BuildWorldDrawList()}) {
        for (const UiVertex& vertex : list.Vertices) {
            const Vec3& place = vertex.Position;
            if (!std::isfinite(place.x + place.y + place.z)) Broken("a widget's position is not finite");
        }
    }
}

bool MeetsScenery(Vec3 from, Vec3 direction, float length) {
    return Physics::Get().Raycast(from, direction, length, {layers::kScenery, layers::kBounds}).has_value();
}

// Looks down for a floor and to four sides for walls. Each side has a second ray that leans by
// 0.1, about 6 degrees, and one hit of the two is enough.
bool IsInArena(Vec3 place) {
    const auto isWalled = [&](Vec3 side) {
        // A ray can slip through the very corner in which two walls meet; one beside it cannot as well.
        return MeetsScenery(place, side, kWidestArena) ||
               MeetsScenery(place, side + Cross(kUp, side) * 0.1f, kWidestArena);
    };
    return MeetsScenery(place, -kUp, kLongestFall) &&
           std::ranges::all_of(std::array{kForward, -kForward, kRight, -kRight}, isWalled);
}

} // namespace

Invariants::Invariants(const StoreValues& saved) {
    // Only the keys entered here are followed. They start at 0, which stands for a save that lacks
    // them, so this must come before the loop over the saved values.
    mProgress[kUnlockMainLevelKey] = 0;
    for (const auto& [weapon, price] : GameData::WeaponUpgradePrice) mProgress["WeaponLevel:" + weapon] = 0;
    for (std::size_t index = 0; index < GameData::MainLevelUnlockPrice.size(); ++index) {
        if (GameData::MainLevelUnlockPrice[index] > 0) mProgress[fmt::format("MainLevelUnlock_{}", index)] = 0;
    }
    for (const auto& [key, value] : saved) {
        if (mProgress.contains(key)) mProgress[key] = std::get<int>(value);
        if (key == kOwnedKey) mOwned = std::get<std::string>(value);
        if (key == "GameCoin") mCoins = std::stod(std::get<std::string>(value));
    }
}

void Invariants::Check() {
    const std::uint64_t frame = Time::Get().FrameCount();
    if (frame % kSceneInterval == 0) {
        for (const auto& object : Scene::Get().Objects()) CheckPose(*object);
    }
    if (frame % kInterfaceInterval == 0) CheckInterface();
    if (Player::instance) CheckPlayer();
    if (GameGlobal::instance) CheckCoins();
    CheckItems();
    CheckProgress();
}

void Invariants::CheckPlayer() {
    Object& player = Player::instance->Owner();
    CheckPose(player);
    if (GameMenu::instance->IsPausedBySettings() && !Player::instance->GamePause)
        Broken("play goes on behind the settings");
    const Vec3 place = player.Position();
    // Stored before the early return, so the next call has a start to measure from. A player who
    // has not moved is left out below, as a ray of no length has no direction.
    const Vec3 from = std::exchange(mPlayerWas, place);
    // In the first frames of a level the player may still be rising out of the floor.
    if (std::exchange(mPlayer, player) != player || from == place) return;

    if (!IsInArena(place)) Broken("the player is outside the arena, at {}", Shown(place));
    // A fast step can end beyond a wall and still be inside the arena, so the way there is tested
    // too.
    if (MeetsScenery(from, place - from, Distance(from, place))) {
        Broken("the player went through the scenery, from {} to {}", Shown(from), Shown(place));
    }
}

void Invariants::CheckCoins() {
    const double coins = GameGlobal::instance->Coin;
    if (!std::isfinite(coins) || coins < 0) Broken("the player has {} coins", coins);
    // While no owner is noted, the amount must match exactly: a save of 250 coins has to start
    // with 250. Later it may rise or fall, as long as it is finite and not negative.
    if (!mCoinOwner && coins != mCoins) Broken("the start made {} coins of {}", coins, mCoins);
    mCoinOwner = GameGlobal::instance.Get();
    mCoins = coins;
}

void Invariants::CheckItems() {
    const std::string owned = Store::Get().GetString(kOwnedKey);
    if (owned == mOwned) return;
    const std::vector<std::string> items = Split(owned, ':');
    // New items and another order are fine: a:b may become b:c:a, while b:c reports a as lost.
    for (const std::string& item : Split(std::exchange(mOwned, owned), ':')) {
        if (std::ranges::count(items, item) == 0) Broken("the item {} is lost", item);
    }
}

void Invariants::CheckProgress() {
    for (auto& [key, highest] : mProgress) {
        const int now = Store::Get().GetInt(key);
        // A rise from 3 to 5 makes 5 the new floor, and a later 4 is reported.
        if (now < highest) Broken("{} fell from {} to {}", key, highest, now);
        highest = now;
    }
}

} // namespace stillpoint::playtest
