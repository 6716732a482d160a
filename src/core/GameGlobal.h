#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "engine/scene/Object.h"

namespace stillpoint {

/// The player's state for the whole run, and the opener of windows. Every change goes to the store at once.
class GameGlobal : public Component {
public:
    /// Set in the start step.
    static inline Ref<GameGlobal> instance;
    /// False gives the plainer variant: no logo, no endless mode and no ranking. The game never changes it.
    static inline bool IsAndroid = true;
    static constexpr int kLevelsPerGrade = 5;

    /// Makes the object "GameGlobal". StartNow() on the result starts it at once.
    static GameGlobal& Create();

    /// Music and sounds are on.
    bool Music = false;
    /// Vibration is on.
    bool Shock = false;
    double Coin = 0;
    /// Copies of the stored selections, which the warehouse refreshes.
    std::string SelectedWeapon;
    std::string SelectedEffect;
    std::vector<std::string> SelectedAvater;
    std::string PlayerName;
    /// "null" for none.
    std::string PlayerCountry;
    /// Objects made at run time, which every level load destroys. Their makers append them.
    std::vector<Ref<Object>> ObjectList;
    /// A counted pop-up on the menu pages takes the place of the panels' own interstitials.
    bool IsPopUpAd = false;

    // Coins and times

    /// A negative amount spends; the buyer checks the balance.
    void IncCoin(double coin);
    std::string GetStringCoin() const { return FormatCoin(Coin); }
    /// As "7,500"; "0" unless positive.
    static std::string FormatCoin(double coin);
    /// Unix time, to the nearest second.
    static std::int64_t GetTimeStamp();
    /// Seconds as "09:59", from an hour on as "01:00:00".
    static std::string FormatTime(int time);

    // Items. The selection setters change only the store; an "Ex" setter replaces the selection, the others add to it.

    void SetUnlockItem(const std::string& name);
    bool IsUnlockItem(const std::string& name) const;

    void SetSelectedWeaponItem(const std::string& name);
    void SetSelectedWeaponItemEx(const std::string& name);
    bool IsSelectedWeaponItem(const std::string& name) const;
    std::optional<std::string> GetSelectedWeaponItem() const;
    void ClearSelectedWeaponItem();

    void SetSelectedEffectItem(const std::string& name);
    void SetSelectedEffectItemEx(const std::string& name);
    bool IsSelectedEffectItem(const std::string& name) const;
    std::optional<std::string> GetSelectedEffectItem() const;
    void ClearSelectedEffectItem();

    void SetSelectedAvaterItem(const std::string& name);
    void SetSelectedAvaterItemEx(const std::vector<std::string>& names);
    bool IsSelectedAvaterItem(const std::string& name) const;
    /// Empty for none.
    std::vector<std::string> GetSelectedAvaterItem() const;
    void ClearSelectedAvaterItem();

    void SetWeaponLevel(const std::string& name, int level);
    /// From 0 to the weapon's maximum, whatever the save holds.
    int GetWeaponLevel(const std::string& name) const;
    /// The four candies share the level of "Weapon7_1".
    int GetWeaponGrade(const std::string& name) const;

    // Scene changes

    /// Instantiates a template that must exist and appends it to ObjectList.
    Object& CreateListed(const std::string& path);
    void ClearGameObjectList();
    /// Chooses the page that the menu scene opens next.
    void MenuToMap();
    void MenuToMain();
    bool IsMenuToMap() const { return mMenuToMap; }
    bool IsMenuToMain() const { return mMenuToMain; }

    // Windows (GameGlobalWindows.cpp)

    void ShowUnlockWeapon(const std::string& weaponName, OnWindowClosed callback);
    void ShowUnlockMainLevelTip(int index, OnWindowClosed callback);
    void ShowRewardCoin(int coin, OnWindowClosed callback);
    void ShowBlindBox(bool returnButton, OnBlindBoxOpen onBlindBoxOpen, OnWindowClosed callback);
    void ShowBlindBoxEx(bool returnButton, OnBlindBoxOpen onBlindBoxOpen, OnWindowClosed callback,
                        OnBlindBoxOpenFinish onBlindBoxOpenFinish);
    void ShowRank(float time, OnWindowClosed callback);
    void ShowQuitGameTip(OnWindowClosed callback);

    // Tips, prompts and ads

    void ShowTip(const std::string& text);
    void ShowNoAdTip();
    /// TryRewardedAd, with the tip for an ad that is not ready. True when an ad is being shown.
    bool OfferRewardedAd(const std::string& placement, std::function<void()> onEarned,
                         std::function<void()> onClose = {}, std::function<void()> onMissed = {});
    /// Opens the rating prompt when it is due.
    void ShowStoreScore();
    void StoreScorePlayLevel();
    void IncPopUpAdCount(int count);
    void ShowPopUpAd();

    /// Shows the candy defeat effect if it is selected. Otherwise false, and the caller shows its own effect.
    bool CreateSelectedEffect(Vec3 position, Quat rotation);
    /// The same, but only the sound is at `position`: the caller places the effect. Null unless it is selected.
    Object* CreateSelectedEffect(Vec3 position);

    void OnAttach() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

private:
    /// Real seconds until the "active" event, and between "alive" events.
    static constexpr float kActivityInterval = 120;

    /// A text that is long enough comes back unchanged.
    static std::string LeftZeroPad(const std::string& str, int length);

    void LoadItems();

    bool mMenuToMap = false;
    bool mMenuToMain = false;
    bool mFirstPause = true;
    float mActiveTimer = kActivityInterval;
    float mAliveTimer = kActivityInterval;
};

} // namespace stillpoint
