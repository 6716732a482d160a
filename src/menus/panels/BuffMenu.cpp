/*
 * Deals buffs from a shrinking list onto the cards and grants the chosen one after a rewarded ad.
 * SetBuffButtonCount refills mBuffList, and InitBuffButton takes one entry per shown card, so no
 * buff appears twice in an opening. Granting a buff closes the panel as skipping does, and Close
 * lets the game run on.
 */
#include "menus/panels/BuffMenu.h"

#include <array>

#include "core/GameGlobal.h"
#include "engine/Log.h"
#include "engine/scene/Random.h"
#include "engine/ui/Text.h"
#include "level/player/Player.h"
#include "menus/panels/Panels.h"

namespace stillpoint {
namespace {

struct BuffTexts {
    const char* Name;
    const char* Description;
};

/// In the order of Player::Buff.
constexpr std::array<BuffTexts, BuffMenu::kBuffCount> kTexts{{
    {"+1 Life", "Start with 4 original lives."},
    {"Random Weapon", "Obtain a random weapon when game starts"},
    {"Powerful Throwing", "Increase the throwing distance."},
    {"Faster Speed", "Moving speed of character +20%"},
    {"Faster Shoot", "Decrease the cool down time of shootings."},
    {"The Katana", "Obtain a Katana when game starts."},
    {"add butllet", "add butllet"},
}};

/// With more hit points the extra life is not on offer; with fewer it always is.
constexpr int kUsualHP = 3;

} // namespace

void BuffMenu::_Init() {
    SkipButton->OnClick.Add(this, &BuffMenu::Close);
}

void BuffMenu::SetBuffButtonCount(int count) {
    // The extra life must stand first: the next line removes it from the front, and InitBuffButton
    // takes it from there. The list holds five buffs, or four without the life, and `count` must
    // not exceed that.
    mBuffList = {Player::kExtraLife, Player::kPowerfulThrowing, Player::kFasterSpeed, Player::kFasterShoot,
                 Player::kExtraBullets};
    if (Player::instance->GetHP() > kUsualHP) mBuffList.erase(mBuffList.begin());
    for (int i = 0; i < std::ssize(BuffButton); ++i) InitBuffButton(i, i < count);
}

std::vector<int> BuffMenu::Shuffle(std::vector<int>& a) {
    std::vector<int> shuffled;
    while (!a.empty()) {
        // Relies on Int leaving out its upper bound, since an index equal to the size would lie
        // past the last entry.
        const auto drawn = a.begin() + Random::Get().Int(0, static_cast<int>(a.size()));
        shuffled.push_back(*drawn);
        a.erase(drawn);
    }
    return shuffled;
}

void BuffMenu::InitBuffButton(int index, bool active) {
    Button& button = *BuffButton[index];
    // The panel can be opened again, and handlers from the last opening would otherwise still fire
    // with their old buff.
    button.OnClick.Clear();
    button.Owner().SetActive(active);
    if (!active) return;
    button.Owner().Find("Selected")->SetActive(false);

    const bool needsLife = index == 0 && Player::instance->GetHP() < kUsualHP;
    // Skipping the shuffle leaves the extra life in front. With 2 hit points the first card is the
    // extra life and the second is drawn from the other four; with 3, all five are shuffled.
    // Shuffle empties its argument, so the result has to be assigned back.
    if (!needsLife) mBuffList = Shuffle(mBuffList);
    const int buff = mBuffList.front();
    Log("buff =================:{}", buff);
    for (const int entry : mBuffList) Log("{}", entry);
    mBuffList.erase(mBuffList.begin());
    SetBuffButton(button, buff);
}

void BuffMenu::SetBuffButton(Button& button, int buffIndex) {
    Object& card = button.Owner();
    // Icons count from 1 and buffs from 0: buff 3 shows "Icon/04".
    for (int i = 0; i < kBuffCount; ++i) card.Find("Icon/0" + std::to_string(i + 1))->SetActive(i == buffIndex);
    card.Find("Name/Text")->Get<Text>()->Value = kTexts[buffIndex].Name;
    card.Find("Text")->Get<Text>()->Value = kTexts[buffIndex].Description;
    card.Find("Price")->SetActive(false);
    button.OnClick.Add([self = Ref<BuffMenu>(this), &button, buffIndex] { self->ShowAd(button, buffIndex); });
}

void BuffMenu::ShowAd(Button& button, int buffIndex) {
    GameGlobal::instance->OfferRewardedAd("buff", [self = Ref<BuffMenu>(this), card = Ref<Button>(button), buffIndex] {
        if (!self) return;
        card->Owner().Find("Selected")->SetActive(true);
        // Granted even if the panel was skipped while the ad ran; just the closing depends on the
        // panel still being open.
        Player::instance->SetBuff(buffIndex, true);
        // Once skipped, the panel has no say over the pause any more.
        if (self->IsRunning()) self->Close();
    });
}

void BuffMenu::Close() {
    Player::instance->GamePause = false;
    Owner().SetActive(false);
    panels::HushAndClick();
}

} // namespace stillpoint
