/*
 * Holds the state that outlives single scenes: settings, coins, the player's name and the selected
 * items. OnStart makes the object persistent, publishes it as the instance, starts the ad and
 * social services and then fills the fields from the store. After that OnFrame and OnAppPause
 * report activity events, and IncCoin writes each new balance back. The rest formats coins and
 * times, tracks the objects a level load must destroy and remembers which menu page comes next.
 */
#include "core/GameGlobal.h"

#include "ads/GameEvent.h"
#include "ads/VAdjust.h"
#include "ads/VMaxSdk.h"
#include "core/AudioManager.h"
#include "core/StoreKeys.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/store/Store.h"
#include "services/FlagText.h"
#include "services/Settings.h"
#include "services/SocialSdk.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

constexpr const char* kCoinKey = "GameCoin";

void StartServices() {
    const Settings& settings = Settings::Get();
    Vtk::VMaxSdk::Instance().InitializeSdk(
        {.SdkKey = settings.SdkKey, .InterstitialId = settings.InterstitialId, .RewardedAdId = settings.RewardedAdId});
    VAdjust::InitializeSdk(settings.AppToken, false);
    SocialSdk::Get().Initialize(
        [] {
            Log("[Social] OnInitCompleteCalled IsLoggedIn='{}' IsInitialized='{}'",
                FlagText(SocialSdk::Get().IsLoggedIn()), FlagText(SocialSdk::Get().IsInitialized()));
        },
        [](bool isShown) { Log("[Social] Is game shown: {}", FlagText(isShown)); });
}

double StoredCoin() {
    const double coin = TryParse<double>(Store::Get().GetString(kCoinKey)).value_or(0);
    // Keeps an infinity or NaN out of the balance, where every later addition would leave it
    // stuck.
    return std::isfinite(coin) ? coin : 0;
}

/// Digits and '.' in every locale, never an exponent.
std::string PlainDecimal(double number) {
    char text[400]; // Room for the largest and the smallest double.
    // Without a precision, to_chars gives the shortest digits that read back as the same double.
    // It writes no terminating null, so the string is built from the start and end pointers.
    return {text, std::to_chars(std::begin(text), std::end(text), number, std::chars_format::fixed).ptr};
}

} // namespace

GameGlobal& GameGlobal::Create() {
    return Scene::Get().Create("GameGlobal").Add<GameGlobal>();
}

void GameGlobal::OnAttach() {
    Host::Get().VerticalSyncCount = 2;
    Host::Get().TargetFrameRate = 30;
}

void GameGlobal::OnStart() {
    Owner().MakePersistent();
    // Set before the steps below, so code they run can already reach this object, though its
    // fields still hold their defaults.
    instance = this;
    StartServices();
    Log("USE_DEBUG:false");

    const Store& store = Store::Get();
    // A key that was never stored reads as 1, so music and vibration start switched on.
    Music = store.GetInt(kMusicKey, 1) == 1;
    Shock = store.GetInt(kShockKey, 1) == 1;
    // Started at once: a level that had to make this object goes on to play sounds.
    if (!AudioManager::instance) Scene::Get().Create("AudioManager").Add<AudioManager>().StartNow();
    Coin = StoredCoin();
    PlayerName = store.GetString(kPlayerNameKey, "PLAYER");
    PlayerCountry = store.GetString(kPlayerCountryKey, "null");
    LoadItems();
}

void GameGlobal::OnFrame() {
    const float seconds = Time::Get().RealDelta();
    // Runs out once: the timer is not refilled, so this branch sends a single event per run. The
    // alive timer below is refilled and repeats.
    if (mActiveTimer > 0) {
        mActiveTimer -= seconds;
        if (mActiveTimer <= 0) GameEvent::UserActive();
    }
    mAliveTimer -= seconds;
    if (mAliveTimer <= 0) {
        GameEvent::UserAlive();
        // A full interval again, without carrying over the overshoot, so one very long frame sends
        // one event and not several.
        mAliveTimer = kActivityInterval;
    }
}

void GameGlobal::OnAppPause(bool paused) {
    Log("OnAppPause:{}", FlagText(paused));
    if (paused) return;
    // The first resume sends nothing; each later one reports the user as active.
    if (!mFirstPause) GameEvent::UserActive();
    mFirstPause = false;
}

void GameGlobal::IncCoin(double coin) {
    Coin += coin;
    Store::Get().SetString(kCoinKey, PlainDecimal(Coin));
}

std::string GameGlobal::FormatCoin(double coin) {
    if (coin <= 0) return "0";
    std::string text = PlainDecimal(std::round(coin));
    // Works from the right: "1234567" has 7 characters, so commas go in at 4 and then at 1, giving
    // "1,234,567". "750" starts at place 0 and gets none. The size must be signed, because shorter
    // texts make the place negative.
    for (auto place = std::ssize(text) - 3; place > 0; place -= 3) text.insert(place, 1, ',');
    return text;
}

std::int64_t GameGlobal::GetTimeStamp() {
    return Host::Get().TimeStamp();
}

std::string GameGlobal::FormatTime(int time) {
    const auto twoDigits = [](int number) { return LeftZeroPad(std::to_string(number), 2); };
    // For 3725 seconds, 62 whole minutes leave 2 within the hour and 5 seconds remain: "02:05". As
    // 3725 is not below 3600, the hour is put in front: "01:02:05".
    const std::string withinHour = twoDigits(time / 60 % 60) + ':' + twoDigits(time % 60);
    return time < 3600 ? withinHour : twoDigits(time / 3600) + ':' + withinHour;
}

std::string GameGlobal::LeftZeroPad(const std::string& str, int length) {
    return fmt::format("{:0>{}}", str, length);
}

void GameGlobal::ClearGameObjectList() {
    for (const Ref<Object>& object : ObjectList) {
        if (object) object->Destroy();
    }
    ObjectList.clear();
}

Object& GameGlobal::CreateListed(const std::string& path) {
    // The object is listed before the caller gets it, so ClearGameObjectList reaches it even when
    // the caller keeps no reference.
    return *ObjectList.emplace_back(CreatePrefab(path));
}

// The two page flags exclude each other: each setter clears the other's flag. Both are false until
// one of the setters is called.
void GameGlobal::MenuToMap() {
    mMenuToMap = true;
    mMenuToMain = false;
}

void GameGlobal::MenuToMain() {
    mMenuToMap = false;
    mMenuToMain = true;
}

} // namespace stillpoint
