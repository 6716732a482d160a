/*
 * Keeps a record of which screens, modes, endings and arenas a run has come to. A table pairs each
 * sight's name with a function that tells from the live scene whether it is showing. Look goes
 * through the table and adds to the two sets of names, seen sights and arenas; Print, Missed and
 * IsMissing only read them. The saves and the monkey's own choices ask IsMissing by name, so the
 * names in the table are shared with other files.
 */
#include "playtest/monkey/Sights.h"

#include <fmt/core.h>

#include <stdexcept>

#include "content/arenas/Arenas.h"
#include "core/SceneLoadManager.h"
#include "core/StoreKeys.h"
#include "core/TipCanvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "level/player/Player.h"
#include "menus/pages/CoverMenu.h"
#include "menus/pages/MainMenu.h"
#include "menus/pages/MapMenu.h"
#include "menus/pages/MenuHelpCanvas.h"
#include "menus/pages/WarehouseMenu.h"
#include "menus/panels/BuffMenu.h"
#include "menus/panels/ContinueMenu.h"
#include "menus/panels/CountryItem.h"
#include "menus/panels/FailMenu.h"
#include "menus/panels/SettingMenu.h"
#include "menus/panels/TrialMenu.h"
#include "menus/panels/WinMenu.h"
#include "menus/windows/BlindBox.h"
#include "menus/windows/QuitGameTip.h"
#include "menus/windows/RewardCoin.h"
#include "menus/windows/StoreScore.h"
#include "menus/windows/UnlockItemTip.h"
#include "menus/windows/UnlockMainLevelTip.h"
#include "menus/windows/UnlockWeapon.h"
#include "menus/windows/WeaponUpgrade.h"
#include "menus/windows/WinRanking.h"
#include "services/local/AdScreens.h"
#include "support/Pilot.h"

namespace stillpoint::playtest {
namespace {

// A template without parameters, so that IsUp of a type fits the plain function pointer in Sight.
template <class T>
bool IsUp() {
    return !Scene::Get().Running<T>().empty();
}

// The tabs are objects within one page, so finding the page is not enough; the member given as Tab
// must be active too.
template <Ref<Object> WarehouseMenu::*Tab>
bool IsTabUp() {
    return std::ranges::any_of(Scene::Get().Running<WarehouseMenu>(),
                               [](const WarehouseMenu* page) { return (page->*Tab)->IsActive(); });
}

// Both tutorials use the same canvas. The stored key of the first tells them apart: absent means
// the first is showing, present means the second, which also needs the warehouse page. With a
// player about, neither counts.
template <bool Second>
bool IsMenuTutorialUp() {
    return IsUp<MenuHelpCanvas>() && Store::Get().Has(kMenuHelp1DoneKey) == Second && !Player::instance &&
           (!Second || IsUp<WarehouseMenu>());
}

// Goes by the last character of the card's name. An empty name ends with no digit, so it matches
// no card.
template <char Number>
bool IsCardUp() {
    return ShownTutorialCard().ends_with(Number);
}

// A paused level does not count. The player is tested first because the other two conditions read
// from it.
template <SceneModeEnum Mode>
bool IsPlayed() {
    return Player::instance && !Player::instance->GamePause && Player::instance->NowSceneMode == Mode;
}

// The same panel serves several endings, so the play mode has to say which one it is.
template <PlayModeEnum Mode, class Panel>
bool EndsWith() {
    return SceneLoadManager::instance.PlayMode == Mode && IsUp<Panel>();
}

struct Sight {
    const char* Name;
    bool (*IsShown)();
};

// A full run of the monkey fails if one of these has not been seen, so an entry added here must be
// within its reach, perhaps through a save that stands before it. The order is also that of the
// printed lists.
const std::pair<const char*, std::vector<Sight>> kKinds[] = {
    {"pages",
     {{"cover", IsUp<CoverMenu>},
      {"main", IsUp<MainMenu>},
      {"map", IsUp<MapMenu>},
      {"weapons", IsTabUp<&WarehouseMenu::WeaponObject>},
      {"effects", IsTabUp<&WarehouseMenu::EffectObject>},
      {"looks", IsTabUp<&WarehouseMenu::AvaterObject>}}},
    {"windows",
     {{"blind box", IsUp<BlindBox>},
      {"reward", IsUp<RewardCoin>},
      {"new weapon", IsUp<UnlockWeapon>},
      {"upgrade", IsUp<WeaponUpgrade>},
      {"locked item", IsUp<UnlockItemTip>},
      {"priced level", IsUp<UnlockMainLevelTip>},
      {"quit", IsUp<QuitGameTip>},
      {"rating", IsUp<StoreScore>},
      {"ranking", IsUp<WinRanking>},
      {"tip", IsUp<TipCanvas>},
      {"ad card", IsUp<AdCard>},
      {"ad debugger", IsUp<AdDebugger>}}},
    {"panels",
     {{"settings", [] { return IsUp<SettingMenu>() && !Player::instance; }},
      {"pause", [] { return IsUp<SettingMenu>() && Player::instance; }},
      {"name field", [] { return Ui::Get().EditedField() != nullptr; }},
      {"countries", IsUp<CountryItem>},
      {"buff", IsUp<BuffMenu>},
      {"trial", IsUp<TrialMenu>},
      {"continue", IsUp<ContinueMenu>},
      {"fail", IsUp<FailMenu>},
      {"win", IsUp<WinMenu>}}},
    {"tutorials",
     {{"first menu tutorial", IsMenuTutorialUp<false>},
      {"second menu tutorial", IsMenuTutorialUp<true>},
      {"intro card", IsCardUp<'0'>},
      {"look card", IsCardUp<'2'>},
      {"move card", IsCardUp<'1'>},
      {"attack card", IsCardUp<'3'>},
      {"pick-up card", IsCardUp<'4'>},
      {"throw card", IsCardUp<'5'>}}},
    {"modes",
     {{"normal", IsPlayed<SceneModeEnum::Normal>},
      {"countdown", IsPlayed<SceneModeEnum::Countdown>},
      {"waves", IsPlayed<SceneModeEnum::Increase>},
      {"boss", IsPlayed<SceneModeEnum::Boss1>},
      {"endless", IsPlayed<SceneModeEnum::Endless>}}},
    {"endings",
     {{"main level won", EndsWith<PlayModeEnum::Main, WinMenu>},
      {"main level lost", EndsWith<PlayModeEnum::Main, FailMenu>},
      {"branch level won", EndsWith<PlayModeEnum::Branch, WinMenu>},
      {"branch level lost", EndsWith<PlayModeEnum::Branch, FailMenu>},
      {"endless run paid", EndsWith<PlayModeEnum::Endless, WinMenu>}}},
};

void Append(std::string& list, std::string_view name) {
    list += (list.empty() ? "" : ", ") + std::string(name);
}

} // namespace

// Meant to be called once a frame, so that the number kept for the last new sight can be read as a
// frame of the run.
void Sights::Look() {
    ++mLooks;
    const auto note = [this](std::set<std::string>& seen, std::string name) {
        // insert reports true only for a name that was not there, so repeats leave the number
        // alone.
        if (seen.insert(std::move(name)).second) mLookOfLastNewSight = mLooks;
    };
    // A scene counts as played in as soon as it has a player, paused or not.
    if (Player::instance) note(mArenas, SceneLoader::Get().CurrentName());
    for (const auto& [kind, sights] : kKinds) {
        for (const Sight& sight : sights) {
            // Looks the name up first, so that a sight already seen costs no further search of the
            // scene.
            if (!mSeen.contains(sight.Name) && sight.IsShown()) note(mSeen, sight.Name);
        }
    }
}

void Sights::Print() const {
    for (const auto& [kind, sights] : kKinds) {
        std::string seen;
        for (const Sight& sight : sights) {
            if (mSeen.contains(sight.Name)) Append(seen, sight.Name);
        }
        // Pads the heading to 11 columns, so "pages" is followed by six blanks and the lists line
        // up.
        fmt::print("{:11}{}\n", kind, seen);
    }
    fmt::print("{:11}{} of {}\n", "arenas", mArenas.size(), arenas::Plans().size());
    const std::string missed = Missed();
    fmt::print("{:11}{}\n", "missed", missed.empty() ? "no screen, mode or arena" : missed);
}

// An empty result means that nothing is missing, and the monkey's run relies on that to pass.
// Otherwise it reads like "boss, rating", with the arenas after the sights.
std::string Sights::Missed() const {
    std::string missed;
    for (const auto& [kind, sights] : kKinds) {
        for (const Sight& sight : sights) {
            if (!mSeen.contains(sight.Name)) Append(missed, sight.Name);
        }
    }
    for (const arenas::ArenaPlan& plan : arenas::Plans()) {
        if (!mArenas.contains(plan.Scene)) Append(missed, fmt::format("arena {}", plan.Scene));
    }
    return missed;
}

bool Sights::IsMissing(std::string_view name) const {
    for (const auto& [kind, sights] : kKinds) {
        for (const Sight& sight : sights) {
            // Name is a plain pointer, but the string_view on the other side makes this compare
            // the text.
            if (sight.Name == name) return !mSeen.contains(sight.Name);
        }
    }
    // A misspelt name would otherwise count as missing for ever and keep drawing the monkey to it.
    // Arenas are not found here either; they have their own set.
    throw std::logic_error(fmt::format("there is no sight called {}", name));
}

} // namespace stillpoint::playtest
