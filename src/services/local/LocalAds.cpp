/*
 * Plays the part of an ad network with a built-in card. Load and Show mark the unit at once, while
 * their results wait in the Service queue and reach the handlers from Deliver. Deliver first adds
 * the frame's real time to the card, then runs the notices, then redraws what is still up. Card
 * and debugger exclude each other, so one covered flag serves both.
 */
#include "services/local/LocalAds.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "services/local/AdScreens.h"

namespace stillpoint {
namespace {

/// Real seconds that start-up and each load take.
constexpr float kAnswerSeconds = 0.1f;

const char* NameOf(AdFormat format) {
    return format == AdFormat::Rewarded ? "Rewarded" : "Interstitial";
}

/// Puts a screen over the game. It outlasts scene loads, which a reward may start while it is up.
template <class Screen>
Screen& Cover(const char* path) {
    Object& screen = CreatePrefab(path);
    screen.MakePersistent();
    Engine::Get().SetCovered(true);
    return *screen.Get<Screen>();
}

// Empties the reference before destroying the object, so later tests of mCard or mDebugger find no
// screen.
template <class Screen>
void Uncover(Ref<Screen>& screen) {
    std::exchange(screen, nullptr)->Owner().Destroy();
    Engine::Get().SetCovered(false);
}

} // namespace

void LocalAds::Initialize() {
    if (SdkKey.empty()) return;
    Post(
        [this] {
            mInitialized = true;
            Notify(Initialized);
        },
        kAnswerSeconds);
}

void LocalAds::Load(AdFormat format, const std::string& adUnitId) {
    // A map keeps its elements in place when others are added, and no unit is erased, so the
    // posted calls may hold this reference.
    Unit& unit = mUnits[adUnitId];
    if (unit.Now == State::Loading || unit.Now == State::Showing) return;
    unit.Format = format;
    unit.Info = {.AdUnitId = adUnitId, .NetworkName = "House", .NetworkPlacement = "toy_town"};
    unit.Now = State::Loading;
    Post(
        [this, &unit] {
            unit.Now = State::Ready;
            Notify(NoticesOf(unit.Format).Loaded, unit.Info);
        },
        kAnswerSeconds);
}

bool LocalAds::IsReady(const std::string& adUnitId) const {
    const auto unit = mUnits.find(adUnitId);
    return unit != mUnits.end() && unit->second.Now == State::Ready;
}

void LocalAds::Show(const std::string& adUnitId) {
    if (!IsReady(adUnitId)) return;
    Unit& unit = mUnits[adUnitId];
    unit.Now = State::Showing;
    Post([this, &unit] { Display(unit); });
}

void LocalAds::Display(Unit& unit) {
    const AdNotices& notices = NoticesOf(unit.Format);
    // Two units can both pass Show before either is displayed. The later one ends up idle and has
    // to be loaded again.
    if (mCard || mDebugger) {
        unit.Now = State::Idle;
        return Notify(notices.DisplayFailed, unit.Info, "Another ad is on the screen");
    }
    mShowing = &unit;
    mWatched = 0;
    ++unit.Shown;
    mCard = Cover<AdCard>(kCardPath);
    for (const Ref<Button>& button : {mCard->CloseButton, mCard->ContinueButton}) {
        // Posted rather than run here, since CloseCard destroys the button whose click is being
        // handled.
        button->OnClick.Add([this] { Post([this] { CloseCard(); }); });
    }
    Notify(notices.Displayed, unit.Info);
    Notify(notices.RevenuePaid, unit.Info);
}

void LocalAds::Deliver() {
    // Before the notices, so that a card which appears in this frame starts from zero.
    if (mCard) Watch(Time::Get().RealDelta());
    Service::Deliver();
    // Tested again, as a notice may have closed the card and cleared mShowing, which CardSeconds
    // reads.
    if (mCard) mCard->Show(mShowing->Format == AdFormat::Rewarded, mWatched, CardSeconds());
    if (mDebugger) mDebugger->Report->Value = Report();
}

float LocalAds::CardSeconds() const {
    return mShowing->Format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
}

void LocalAds::Watch(float seconds) {
    const bool wasOver = mWatched >= CardSeconds();
    mWatched += seconds;
    // Pays on the one step that crosses the limit: 8.99 plus 0.02 gives 9.01 and pays, and the
    // next frame finds wasOver true.
    if (!wasOver && mWatched >= CardSeconds() && mShowing->Format == AdFormat::Rewarded) {
        Notify(Rewarded.ReceivedReward, mShowing->Info, "1 reward");
    }
}

void LocalAds::CloseCard() {
    // Two fingers can click in one frame.
    if (!mCard) return;
    Unit& unit = *std::exchange(mShowing, nullptr);
    // Idle before Hidden is sent, so its handler can load the unit again at once; Load ignores one
    // that is still Showing.
    unit.Now = State::Idle;
    Uncover(mCard);
    Notify(NoticesOf(unit.Format).Hidden, unit.Info);
}

void LocalAds::ShowMediationDebugger() {
    Post([this] {
        if (mCard || mDebugger) return;
        mDebugger = Cover<AdDebugger>(kDebuggerPath);
        mDebugger->CloseButton->OnClick.Add([this] {
            Post([this] {
                if (mDebugger) Uncover(mDebugger);
            });
        });
    });
}

std::string LocalAds::Report() const {
    // In the order of State, whose value is the index.
    constexpr const char* kStateNames[] = {"idle", "loading", "ready", "showing"};
    std::string report = fmt::format("Provider: house ads, {}", mInitialized ? "initialised" : "not initialised");
    for (const auto& [id, unit] : mUnits) {
        report +=
            fmt::format("\n{}: {}, {} shown", NameOf(unit.Format), kStateNames[static_cast<int>(unit.Now)], unit.Shown);
    }
    return mUnits.empty() ? report + "\nNo unit has been loaded" : report;
}

} // namespace stillpoint
