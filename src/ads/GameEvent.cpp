#include "ads/GameEvent.h"

#include "engine/Log.h"
#include "engine/store/Store.h"
#include "services/AttributionSdk.h"
#include "services/Settings.h"

namespace stillpoint {

void GameEvent::Send(const std::string& name) {
    const std::string* token = Settings::Get().TokenOf(name);
    if (!token) return;
    AttributionSdk::Get().Track({*token});
    Log("[GameEvent] eventName:{}", name);
}

void GameEvent::SendOnce(const std::string& name) {
    // The token first: an event that cannot be sent must not use up its one time.
    if (Settings::Get().TokenOf(name) && IsFirstTime(name)) Send(name);
}

bool GameEvent::IsFirstTime(const std::string& name) {
    const std::string key = "GameEventFirst:" + name;
    if (Store::Get().GetInt(key) != 0) return false;
    Store::Get().SetInt(key, 1);
    return true;
}

} // namespace stillpoint
