#include "ads/GameEvent.h"

#include <set>

#include "engine/Log.h"
#include "engine/store/Store.h"
#include "services/AttributionSdk.h"
#include "services/Settings.h"

namespace stillpoint {
namespace {

/// The main levels, from index 1, whose events the service follows.
constexpr int kFollowedMainLevels = 5;

/// The only events that can have a token, whatever else the settings name.
std::set<std::string> FollowedEvents() {
    std::set<std::string> names = {"FirstStart",         "NoobStart",     "NoobDouble",  "NoobGet",
                                   "BranchStartFirst_1", "BranchStart_1", "BranchWin_1", "BranchDie_1",
                                   "BranchContinue_1",   "UserActive",    "UserAlive"};
    for (int index = 1; index <= kFollowedMainLevels; ++index) {
        for (const char* prefix : {"MainStartFirst_", "MainStart_", "MainDie_", "MainWin_", "MainContinue_"}) {
            names.insert(prefix + std::to_string(index));
        }
    }
    return names;
}

/// Null for an event that is not sent.
const std::string* EventToken(const std::string& name) {
    static const std::set<std::string> kFollowed = FollowedEvents();
    return kFollowed.contains(name) ? Settings::Get().TokenOf(name) : nullptr;
}

void _log(const std::string& eventName) {
    Log("[GameEvent] eventName:{}", eventName);
}

} // namespace

void GameEvent::Send(const std::string& name) {
    const std::string* token = EventToken(name);
    if (!token) return;
    AttributionSdk::Get().Track({*token});
    _log(name);
}

void GameEvent::SendOnce(const std::string& name) {
    // The token first: an event that cannot be sent must not use up its one time.
    if (EventToken(name) && IsFirstTime(name)) Send(name);
}

bool GameEvent::IsFirstTime(const std::string& name) {
    const std::string key = "GameEventFirst:" + name;
    if (Store::Get().GetInt(key) != 0) return false;
    Store::Get().SetInt(key, 1);
    return true;
}

} // namespace stillpoint
