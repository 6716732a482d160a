#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace stillpoint {

/// Offers buffs at the start of a level, each for an ad.
class BuffMenu : public Component {
public:
    static constexpr int kBuffCount = 7;

    void OnStart() override { _Init(); }

    /// Draws fresh offers for the first `count` buttons and hides the others.
    void SetBuffButtonCount(int count);
    /// Empties `a`.
    static std::vector<int> Shuffle(std::vector<int>& a);
    void InitBuffButton(int index, bool active);
    /// Resumes play.
    void Close();

    // Set by the scene

    /// Each has the descendants "Icon/01" to "Icon/07", "Name/Text", "Text", "Price" and "Selected".
    std::vector<Ref<Button>> BuffButton;
    Ref<Button> SkipButton;

private:
    void _Init();
    void SetBuffButton(Button& button, int buffIndex);
    void ShowAd(Button& button, int buffIndex);

    /// The buffs not yet offered in this opening.
    std::vector<int> mBuffList;
};

} // namespace stillpoint
