#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// The page on which a level is chosen, bought and started. Level indexes count from 0, points from 1.
class MapMenu : public Component {
public:
    static inline Ref<MapMenu> instance;
    static constexpr int kBranchLevels = 5;

    /// Its content hangs from the viewport's top, and the points are anchored to the content's bottom.
    Ref<ScrollView> Scroll;
    Ref<Button> ReturnButton;
    Ref<Button> StartButton;
    Ref<Image> StartButtonAdIcon;
    Ref<Text> StartButtonText;
    Ref<Image> RewardX2Icon;
    /// The chain goes on through each point's NextPoint.
    Ref<Object> FirstPoint;
    std::vector<Ref<Object>> BranchPoints;
    Ref<Text> CoinText;
    Ref<Text> MessionText;
    Ref<Image> MessionReward;
    /// The selected level's price.
    Ref<Text> UnlockText;

    /// `index` is a main point's number, or a branch point's number with a minus sign.
    void SetSelectedIndex(int index);
    void ClearSelected();
    void Play();
    /// Scrolls a point to the middle of the view.
    void ToPoint(const Object& target);

    static std::string FormatCoin(double coin);
    /// 0 for a level that is free or bought.
    static int GetMainLevelUnlockPrice(int index);
    static void SetMainLevelUnlock(int index);
    /// False, with nothing changed, when the coins are short.
    static bool BuyMainLevel(int index);
    /// -1 while none is open.
    static int HighestOpenBranch();
    static void BranchLevelShowAd(int index);

    void OnStart() override;
    void OnFrame() override;

private:
    /// The free first entry is still unused.
    static bool BranchLevelFirst(int index);
    static void SetBranchLevelFirst(int index);

    void SetUpPoints();
    void PlayMain(int index);
    void PlayBranch(int index);

    /// 0 while nothing is selected.
    int mSelectedIndex = 0;
    /// A level is about to load. A second finger on GO in that frame must not start it again.
    bool mIsLeaving = false;
    /// When GO last bought a level. A second finger on GO in that frame must not start it yet.
    std::uint64_t mBoughtInFrame = 0;
};

} // namespace stillpoint
