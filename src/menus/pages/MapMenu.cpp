/*
 * Runs the level map: shows which points are open, follows the selection, and sells or starts the
 * chosen level. SetUpPoints selects the player's current point, each selection comes back through
 * SetSelectedIndex, and Play acts on the number kept there, whose sign tells main from branch. A
 * priced main level takes one tap to buy and another to start; a branch level is free once and
 * then goes through an ad. Purchases and used free entries live in the store.
 */
#include "menus/pages/MapMenu.h"

#include "ads/GameEvent.h"
#include "core/GameGlobal.h"
#include "core/Language.h"
#include "core/Progress.h"
#include "core/SceneLoadManager.h"
#include "engine/scene/Time.h"
#include "engine/store/Store.h"
#include "menus/ButtonSound.h"
#include "menus/Items.h"
#include "menus/pages/MapPoint.h"
#include "menus/pages/MenuManager.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

std::string BoughtKey(int index) {
    return "MainLevelUnlock_" + std::to_string(index);
}

// Holds 1 once the branch has been entered, so 0 means that the free entry is left.
std::string EnteredKey(int index) {
    return "BranchLevelFirst_" + std::to_string(index);
}

MapPoint* PointOn(const Ref<Object>& object) {
    return object ? object->Get<MapPoint>() : nullptr;
}

} // namespace

void MapMenu::OnStart() {
    // Has to come before SetUpPoints, because a point that gets selected reports to the map
    // through this pointer.
    instance = this;
    OnClickWithSound(*ReturnButton, [] { MenuManager::instance->ToMainMenu(); });
    OnClickWithSound(*StartButton, this, &MapMenu::Play);
    SetUpPoints();
}

void MapMenu::SetUpPoints() {
    const int level = HighestMainLevel();
    int number = 0;
    for (MapPoint* point = PointOn(FirstPoint); point; point = point->Next()) {
        point->SetIndex(++number);
        point->SetSelected(number == level);
        if (number == level) ToPoint(point->Owner());
        if (number > level) {
            point->SetLock();
        } else if (number == level) {
            point->SetUnlockPoint();
        } else {
            point->SetUnlockNext();
        }
    }

    // With 3 main points and level 4, the loop above has selected nothing, so the highest open
    // branch is selected instead. While no branch is open, lastOpen is -1 and none is due.
    const bool isPastTheEnd = level > number;
    const int lastOpen = HighestOpenBranch();
    for (int branch = 0; branch < std::ssize(BranchPoints); ++branch) {
        MapPointBranch& point = *BranchPoints[branch]->Get<MapPointBranch>();
        const bool isDue = isPastTheEnd && branch == lastOpen;
        point.SetIndex(branch + 1);
        point.SetSelected(isDue);
        if (isDue) ToPoint(point.Owner());
        if (branch <= lastOpen) {
            point.SetUnlockPoint();
        } else {
            point.SetLock();
        }
    }
}

void MapMenu::OnFrame() {
    if (GameGlobal::instance) CoinText->Value = GameGlobal::instance->GetStringCoin();
}

void MapMenu::SetSelectedIndex(int index) {
    mSelectedIndex = index;
    UnlockText->Value.clear();
    // Points count from 1 and levels from 0: both 3 and -3 give level 2, of the main or the branch
    // levels.
    const int level = std::abs(index) - 1;
    if (index <= 0) {
        MessionText->Value = Language::Get("branch_level_" + std::to_string(level));
        MessionReward->ShowAtNativeSize("Images/baoxiang");
        StartButtonAdIcon->Owner().SetActive(!BranchLevelFirst(level));
    } else {
        MessionText->Value = Language::Get("main_level_" + std::to_string(level));
        const auto& weapon = GameData::MainTrailUnlockWeapon.at(level).UnlockName;
        MessionReward->ShowAtNativeSize(weapon ? ItemPicturePath(*weapon) : "Images/jinbidui");
        StartButtonAdIcon->Owner().SetActive(false);
        const int price = GetMainLevelUnlockPrice(level);
        if (price != 0) UnlockText->Value = FormatCoin(price) + " Coins Unlock";
    }
    RewardX2Icon->Owner().SetActive(false);
    StartButtonText->Value = "GO";
}

void MapMenu::ClearSelected() {
    for (MapPoint* point = PointOn(FirstPoint); point; point = point->Next()) point->SetSelected(false);
    for (const Ref<Object>& point : BranchPoints) point->Get<MapPointBranch>()->SetSelected(false);
}

void MapMenu::ToPoint(const Object& target) {
    Widget& content = *Scroll->Content;
    const float viewHeight = Scroll->Viewport().RectSize().y;
    // A point 500 above the bottom of a content 2000 high is 1500 below its top. Less half of a
    // view 800 high, that gives an offset of 1100. Nothing is clamped here.
    content.Offset.y = content.RectSize().y - target.Get<Widget>()->Offset.y - viewHeight / 2;
}

void MapMenu::Play() {
    if (mIsLeaving || mBoughtInFrame == Time::Get().FrameCount()) return;
    if (mSelectedIndex > 0) {
        PlayMain(mSelectedIndex - 1);
    } else if (mSelectedIndex < 0) {
        PlayBranch(-mSelectedIndex - 1);
    }
}

void MapMenu::PlayMain(int index) {
    // Selecting the same point again reads its price anew, which leaves the price text empty after
    // a purchase. The Ref is checked because the page may have gone before the tip calls this.
    const auto showAsBought = [map = Ref<MapMenu>(this)] {
        if (map) map->SetSelectedIndex(map->mSelectedIndex);
    };
    if (GetMainLevelUnlockPrice(index) == 0) {
        mIsLeaving = true;
        SceneLoadManager::instance.LoadMainLevel(index);
    } else if (BuyMainLevel(index)) {
        mBoughtInFrame = Time::Get().FrameCount();
        showAsBought();
    } else {
        GameGlobal::instance->ShowUnlockMainLevelTip(index, showAsBought);
    }
}

void MapMenu::PlayBranch(int index) {
    if (BranchLevelFirst(index)) {
        mIsLeaving = true;
        SceneLoadManager::instance.LoadBranchLevel(index);
        SetBranchLevelFirst(index);
    } else {
        // mIsLeaving stays false here, so GO still works if the ad does not lead to the level.
        BranchLevelShowAd(index);
    }
}

void MapMenu::BranchLevelShowAd(int index) {
    GameGlobal::instance->OfferRewardedAd("branch_level_in",
                                          [index] { SceneLoadManager::instance.LoadBranchLevel(index); });
}

std::string MapMenu::FormatCoin(double coin) {
    return GameGlobal::FormatCoin(coin);
}

int MapMenu::GetMainLevelUnlockPrice(int index) {
    return Store::Get().GetInt(BoughtKey(index)) != 0 ? 0 : GameData::MainLevelUnlockPrice.at(index);
}

void MapMenu::SetMainLevelUnlock(int index) {
    Store::Get().SetInt(BoughtKey(index), 1);
}

// Charges the table's price even for a level already bought, so callers check
// GetMainLevelUnlockPrice first. Coins equal to the price are enough: 500 against 500 buys and
// leaves 0.
bool MapMenu::BuyMainLevel(int index) {
    const int price = GameData::MainLevelUnlockPrice.at(index);
    if (GameGlobal::instance->Coin < price) return false;
    GameGlobal::instance->IncCoin(-price);
    SetMainLevelUnlock(index);
    GameEvent::MainUnlock(index);
    return true;
}

// Searches from the last branch down. SetUpPoints opens every branch up to the result, so the
// levels in the table have to rise: with 2, 4, 6, 8, 10 and level 7, the answer is branch 2.
int MapMenu::HighestOpenBranch() {
    const int level = HighestMainLevel();
    int branch = kBranchLevels - 1;
    while (branch >= 0 && GameData::UnlockBranchLevel[branch] > level) --branch;
    return branch;
}

bool MapMenu::BranchLevelFirst(int index) {
    return Store::Get().GetInt(EnteredKey(index)) == 0;
}

void MapMenu::SetBranchLevelFirst(int index) {
    Store::Get().SetInt(EnteredKey(index), 1);
}

} // namespace stillpoint
