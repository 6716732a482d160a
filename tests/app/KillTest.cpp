#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "app/ChildProcess.h"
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

/// Buys the level, then each weapon and some of its upgrades. Just before each paying frame it prints how many
/// purchases are complete.
class Shopper {
public:
    explicit Shopper(const std::string& saveFile) : mGame({.SaveFile = saveFile}) {}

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
        std::printf("%d\n", ReadReceipt().Purchases);
        std::fflush(stdout);
        mGame.Step();
    }

    TestGame mGame;
};

TEST(Killed, DuringPurchasesTheSaveStaysIntactAndCoinsAndItemsAgree) {
    constexpr int kSaves = 6, kKillsPerSave = 4;
    const TempFolder folder;
    Dice dice(1);
    for (int save = 0; save < kSaves; ++save) {
        const std::string file = folder.PathOf(std::to_string(save) + ".db");
        {
            Store prepared(file);
            prepared.SetString("GameCoin", std::to_string(kFortune));
            prepared.SetInt("UnlockMainLevel", kPricedLevel + 1);
            for (const char* tutorial : {"GameHelpMenu1", "GameHelpMenu2"}) prepared.SetInt(tutorial, 1);
        }
        for (int kill = 0; kill < kKillsPerSave; ++kill) {
            ChildProcess shopper([&] {
                // A killed process cannot clear up after itself.
                setenv("TMPDIR", folder.Path().c_str(), 1);
                Shopper(file).Shop();
                std::puts("done");
                std::fflush(stdout);
                pause();
            });
            std::string line = shopper.ReadLine();
            for (int more = dice.Int(0, 3); more > 0 && line != "done"; --more) line = shopper.ReadLine();
            // From 10 microseconds to 10 milliseconds: on any disk some kills fall before, in and after the commit.
            std::this_thread::sleep_for(std::chrono::duration<float>(std::pow(10.0f, dice.Float(-5, -2))));
            ASSERT_EQ(shopper.End(SIGKILL), -SIGKILL);

            TestGame game({.FirstScene = "", .SaveFile = file});
            game.Boot();
            const Receipt receipt = ReadReceipt();
            ASSERT_FALSE(std::filesystem::exists(file + ".damaged"));
            ASSERT_EQ(GameGlobal::instance->Coin + receipt.Cost, kFortune) << receipt.Purchases << " purchases";
            // On a busy machine the kill may come so late that nothing is left to buy.
            if (line == "done") break;
            ASSERT_GE(receipt.Purchases, std::stoi(line)) << "a finished purchase is lost";
        }
    }
}

} // namespace
} // namespace stillpoint
