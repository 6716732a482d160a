#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/ChildProcess.h"
#include "app/SaveWriteHalt.h"
#include "core/GameGlobal.h"
#include "engine/math/Dice.h"
#include "engine/scene/Scene.h"
#include "menus/pages/WarehouseItem.h"
#include "support/TestGame.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

constexpr int kFortune = 5'000'000;
constexpr int kPricedLevel = 14;
const std::string kPricedLevelKey = "MainLevelUnlock_" + std::to_string(kPricedLevel);
const std::string kWares[] = {"Weapon1_1", "Weapon3", "Weapon4", "Weapon7_5", "Weapon7_6"};

/// What the save says was bought.
struct Receipt {
    int Purchases = 0;
    double Cost = 0;
};

Receipt ReadReceipt() {
    Receipt receipt;
    const auto add = [&](int price) {
        ++receipt.Purchases;
        receipt.Cost += price;
    };
    if (Store::Get().Has(kPricedLevelKey)) add(GameData::MainLevelUnlockPrice[kPricedLevel]);
    for (const std::string& weapon : kWares) {
        if (GameGlobal::instance->IsUnlockItem(weapon)) add(GameData::CoinUnlockItem.at(weapon));
        const UpgradePrice& price = GameData::WeaponUpgradePrice.at(weapon);
        for (int level = 0; level < GameGlobal::instance->GetWeaponLevel(weapon); ++level) {
            add(price.Base + level * price.Step);
        }
    }
    return receipt;
}

/// Where the shopper was halted for the kill.
struct Halt {
    /// Purchases that were complete before the one that it was halted in.
    int Before = 0;
    /// The writes and flushes of that purchase's commit that were done, or none when the whole frame was.
    std::optional<int> StepsDone;
};

/// Buys the level, then each weapon and some of its upgrades, and halts in the paying frame of a chosen purchase: at a
/// chosen step of its commit, or after the frame if the commit has fewer steps. It prints the halt as "BEFORE STEPS"
/// or "BEFORE after", and "done" when it has bought everything first.
class Shopper {
public:
    Shopper(const std::string& saveFile, int purchasesToLetBy, int stepsToHaltAt)
        : mGame({.SaveFile = saveFile}), mPurchasesToLetBy(purchasesToLetBy), mStepsToHaltAt(stepsToHaltAt) {}

    void Shop() {
        mGame.Boot();
        Tap("StartButton");
        Tap("MapButton");
        if (!Store::Get().Has(kPricedLevelKey)) Pay("StartButton");
        Tap("ReturnButton");
        Tap("WarehouseButton");
        for (const std::string& weapon : kWares) {
            if (GameGlobal::instance->IsUnlockItem(weapon)) continue;
            mGame.Touch.ScrollTo(*Scene::Get().Find(weapon)->Get<WarehouseItem>()->ItemButton);
            Tap(weapon);
            Pay("OkButton");
            for (int i = 0; i < 3; ++i) Pay("UpgradeButton");
            Tap("Button (2)");
        }
    }

private:
    const Button& Await(std::string_view name) {
        if (!mGame.RunUntil([&] { return FindButton(name); })) Fail("There is no button " + std::string(name));
        // Until it has eased in.
        mGame.Run(0.5f);
        return *FindButton(name);
    }

    void Tap(std::string_view name) { mGame.Touch.Tap(Await(name)); }

    void Pay(std::string_view name) {
        mGame.Touch.Down(0, CenterOf(Await(name)));
        mGame.Step();
        mGame.Touch.Up(0);
        const bool haltsHere = mPurchasesToLetBy-- == 0;
        const std::string before = std::to_string(ReadReceipt().Purchases);
        if (haltsHere) HaltAtSaveStep(mStepsToHaltAt, before + ' ' + std::to_string(mStepsToHaltAt));
        mGame.Step();
        if (haltsHere && CallOffHalt()) HaltHere(before + " after");
    }

    TestGame mGame;
    int mPurchasesToLetBy;
    int mStepsToHaltAt;
};

std::optional<Halt> ReadHalt(const std::string& line) {
    std::istringstream words(line);
    Halt halt;
    std::string steps;
    if (!(words >> halt.Before >> steps)) return std::nullopt;
    if (steps != "after") halt.StepsDone = std::stoi(steps);
    return halt;
}

// Each kill lands in the frame of a purchase: before its commit, after it, or most often in the middle of writing it.
TEST(Killed, DuringPurchasesTheSaveStaysIntactAndCoinsAndItemsAgree) {
    constexpr int kSaves = 6, kKillsPerSave = 4;
    // Two pages of the log, each a header and its content, and a flush; the first commit of a run writes more.
    constexpr int kStepsInCommit = 5;
    constexpr int kLeastKillsInCommits = 10;
    const TempFolder folder;
    Dice dice(1);
    int killsInCommits = 0;
    for (int save = 0; save < kSaves; ++save) {
        const std::string file = folder.PathOf(std::to_string(save) + ".db");
        {
            Store prepared(file);
            prepared.SetString("GameCoin", std::to_string(kFortune));
            prepared.SetInt("UnlockMainLevel", kPricedLevel + 1);
            for (const char* tutorial : {"GameHelpMenu1", "GameHelpMenu2"}) prepared.SetInt(tutorial, 1);
        }
        for (int kill = 0; kill < kKillsPerSave; ++kill) {
            const int purchasesToLetBy = dice.Int(0, 4), stepsToHaltAt = dice.Int(0, kStepsInCommit + 2);
            ChildProcess shopper([&] {
                // A killed process cannot clear up after itself.
                setenv("TMPDIR", folder.Path().c_str(), 1);
                WatchSaveWrites();
                Shopper(file, purchasesToLetBy, stepsToHaltAt).Shop();
                HaltHere("done");
            });
            const std::string line = shopper.ReadLine();
            ASSERT_EQ(shopper.End(SIGKILL), -SIGKILL);

            TestGame game({.FirstScene = "", .SaveFile = file});
            game.Boot();
            const Receipt receipt = ReadReceipt();
            ASSERT_FALSE(std::filesystem::exists(file + ".damaged"));
            ASSERT_EQ(GameGlobal::instance->Coin + receipt.Cost, kFortune) << receipt.Purchases << " purchases";
            if (line == "done") break;
            const std::optional<Halt> halt = ReadHalt(line);
            ASSERT_TRUE(halt) << "the shopper said: " << line;
            const bool committed = !halt->StepsDone;
            const bool begun = committed || *halt->StepsDone > 0;
            killsInCommits += begun && !committed;
            // Halfway, either count is right: once the log holds the whole commit it stands, flushed or not.
            EXPECT_GE(receipt.Purchases, halt->Before + (committed ? 1 : 0)) << "a finished purchase is lost";
            EXPECT_LE(receipt.Purchases, halt->Before + (begun ? 1 : 0)) << "a purchase counts before it is written";
        }
    }
    EXPECT_GE(killsInCommits, kLeastKillsInCommits);
}

} // namespace
} // namespace stillpoint
