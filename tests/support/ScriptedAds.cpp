/*
 * Answers load and show requests through posted steps, with the outcome set by the fields of the
 * unit that serves the format. A load records which format its ad unit has, and showing looks it
 * up there, so loading must come first. Showing uses up the loaded ad and, unless the display
 * fails, covers the game until a further step sends the closing notices.
 */
#include "support/ScriptedAds.h"

namespace stillpoint {

void ScriptedAds::NoFill() {
    for (Unit* unit : {&InterstitialUnit, &RewardedUnit}) {
        unit->Loads = Loading::Fails;
        unit->Ready = false;
    }
}

void ScriptedAds::Initialize() {
    Post([this] { Notify(Initialized); });
}

void ScriptedAds::Load(AdFormat format, const std::string& adUnitId) {
    mFormats[adUnitId] = format;
    ++UnitOf(format).LoadCount;
    // The outcome is read when this step runs, so a test can still change it after the call.
    // NeverAnswers leaves the unit not ready and sends neither notice.
    Post([=, this] {
        Unit& unit = UnitOf(format);
        unit.Ready = unit.Loads == Loading::Succeeds;
        if (unit.Ready) Notify(NoticesOf(format).Loaded, InfoOf(adUnitId));
        if (unit.Loads == Loading::Fails) Notify(NoticesOf(format).LoadFailed, adUnitId, "No fill");
    });
}

bool ScriptedAds::IsReady(const std::string& adUnitId) const {
    const auto format = mFormats.find(adUnitId);
    if (format == mFormats.end()) return false;
    return (format->second == AdFormat::Rewarded ? RewardedUnit : InterstitialUnit).Ready;
}

void ScriptedAds::Show(const std::string& adUnitId) {
    const AdFormat format = mFormats.at(adUnitId);
    Unit& unit = UnitOf(format);
    unit.Ready = false;
    ++unit.ShowCount;
    // The script is copied here, so changing Shows later does not affect this ad.
    Post([this, format, showing = unit.Shows, info = InfoOf(adUnitId)] {
        if (showing == Showing::DisplayFails) return Notify(NoticesOf(format).DisplayFailed, info, "Not displayed");
        Engine::Get().SetCovered(true);
        Notify(NoticesOf(format).Displayed, info);
        Post([=, this] { Finish(format, showing, info); });
    });
}

void ScriptedAds::Finish(AdFormat format, Showing showing, const AdInfo& info) {
    const AdNotices& notices = NoticesOf(format);
    mDevice.Now += WatchSeconds;
    if (showing == Showing::RewardThenHidden || showing == Showing::RewardNeverHidden) {
        Notify(notices.ReceivedReward, info, "1 reward");
    }
    Engine::Get().SetCovered(false);
    if (showing != Showing::RewardNeverHidden) Notify(notices.Hidden, info);
    if (showing == Showing::HiddenThenReward) Notify(notices.ReceivedReward, info, "1 reward");
}

} // namespace stillpoint
