/*
 * Feeds the entries of the level layout onto the field while the level runs. The wave mode goes
 * through the layout once, from mIncreaseIndex on, and then allows the win. The endless mode goes
 * round it again and again, with one index for enemies and one for drops, and adds a boss when
 * none is left. Its timers use real time, so standing still does not hold back supplies.
 */
#include "core/SceneLoadManager.h"
#include "engine/Log.h"
#include "engine/scene/Time.h"
#include "level/enemies/EnemyGirl.h"
#include "level/player/Kinds.h"
#include "level/player/Player.h"

namespace stillpoint {
namespace {

/// Scaled seconds from the end of the waves until an empty field counts as a win.
constexpr float kWavesFinishDelay = 1;
/// With more enemies than this on the field the endless mode skips a wave.
constexpr int kCrowd = 20;

Layout LevelLayout() {
    return SceneLoadManager::instance.SceneObjects;
}

int EntryCount() {
    return static_cast<int>(LevelLayout().size());
}

} // namespace

// Goes on where the last wave stopped and skips entries that are not wave enemies. The end is
// noticed only by a call that runs out of entries: with 4 enemies and a count of 2, the third call
// places nothing and schedules the finish.
void Player::IncreaseSceneEnemy(int count, bool /*blackScreen*/) {
    if (mIncreaseFinish) return;

    int placed = 0;
    for (int i = mIncreaseIndex; i < EntryCount(); ++i) {
        if (!kinds::IsWaveEnemy(LevelLayout()[i].Kind)) continue;
        _CreateGameObject(LevelLayout()[i], true);
        mIncreaseIndex = i + 1;
        if (++placed >= count) return;
    }
    CallLater(kWavesFinishDelay, &Player::_IncreaseFinish);
}

void Player::EndlessAddGameObject() {
    // False means a crowded field: drops and boss are skipped for this frame too, and their timers
    // do not advance.
    if (!SpawnEndlessWave()) return;
    SpawnEndlessDrop();
    SpawnEndlessBoss();
}

bool Player::SpawnEndlessWave() {
    mEndlessEnemyTimer -= Time::Get().RealDelta();
    // While a boss stands, one remaining enemy counts as an empty field, so the boss does not hold
    // up the next wave.
    if (EnemyCount <= (mEndlessBoss ? 1 : 0)) {
        mEndlessEnemyTimer = 0;
        Log("EndlessAddGameObject Enemy EnemyCount == 0");
    }
    if (mEndlessEnemyTimer > 0) return true;

    Log("EndlessAddGameObject Enemy mEndlessEnemyIndex:{} / {}", mEndlessEnemyIndex, EntryCount());
    // Restarted before the crowd test, so a skipped wave waits a whole period instead of being
    // tried again in the next frame.
    mEndlessEnemyTimer = mEndlessEnemyTime;
    if (EnemyCount > kCrowd) {
        Log("EndlessAddGameObject Enemy EnemyCount > {} Return", kCrowd);
        return false;
    }
    if (!SpawnEndlessEntries("Enemy", kinds::IsWaveEnemy, mEndlessEnemyCount, mEndlessEnemyIndex)) {
        Log("EndlessAddGameObject Enemy Reset 2");
    }
    return true;
}

void Player::SpawnEndlessDrop() {
    mEndlessWeaponTimer -= Time::Get().RealDelta();
    if (mEndlessWeaponTimer > 0) return;

    Log("EndlessAddGameObject Weapon mEndlessWeaponIndex:{} / {}", mEndlessWeaponIndex, EntryCount());
    mEndlessWeaponTimer = mEndlessWeaponTime;
    // The player's own entry takes a place in a drop too, and fills it with nothing.
    const auto isDrop = [](std::string_view kind) { return !kinds::IsOpponent(kind); };
    SpawnEndlessEntries("Weapon", isDrop, mEndlessWeaponCount, mEndlessWeaponIndex);
}

// The caller's index is moved past each placed entry. A group does not continue from the start of
// the layout: with 10 entries, index 8, a count of 3 and both last entries wanted, two are placed,
// index becomes 0 and the result is false.
bool Player::SpawnEndlessEntries(const char* group, bool (*wanted)(std::string_view kind), int count, int& index) {
    int taken = 0;
    for (int i = index; i < EntryCount(); ++i) {
        const ObjectEntry& entry = LevelLayout()[i];
        if (!wanted(entry.Kind)) continue;
        SpawnEndlessEntry(entry);
        index = (i + 1) % EntryCount();
        if (index == 0) Log("EndlessAddGameObject {} Reset 1", group);
        if (++taken >= count) return true;
    }
    index = 0;
    return false;
}

Object* Player::SpawnEndlessEntry(const ObjectEntry& entry) {
    Log("EndlessAddGameObject:{}", entry.Kind);
    return _CreateGameObject(entry, true);
}

void Player::SpawnEndlessBoss() {
    // The boss timer stands still while a boss is present, so the wait for the next one begins
    // after its removal.
    if (mEndlessBoss) {
        if (mEndlessBossName == kinds::kBoss && mEndlessBoss->Get<EnemyGirl>()->IsDead()) {
            mEndlessBoss->Destroy();
            mEndlessBoss = nullptr;
        }
        return;
    }

    mEndlessBossTimer -= Time::Get().RealDelta();
    if (mEndlessBossTimer > 0) return;

    Log("EndlessAddGameObject Boss");
    // Set before the search, so a layout without a boss is searched once per period, not in each
    // frame.
    mEndlessBossTimer = mEndlessBossTime;
    const Layout layout = LevelLayout();
    const auto boss = std::ranges::find(layout, kinds::kBoss, &ObjectEntry::Kind);
    if (boss == layout.end()) return;
    mEndlessBoss = SpawnEndlessEntry(*boss);
    mEndlessBossName = boss->Kind;
}

} // namespace stillpoint
