#pragma once

#include "engine/math/Color.h"

namespace stillpoint::screens {

constexpr Color kCream = Rgb(0xFFF3D6);
/// For text of lesser weight on teal.
constexpr Color kMist = Rgb(0xA9D3CF);
constexpr Color kBrass = Rgb(0xE2B04F);
constexpr Color kGold = Rgb(0xFFD866);
constexpr Color kCoral = Rgb(0xF2664F);
constexpr Color kTeal = Rgb(0x17565E);
constexpr Color kDeepTeal = Rgb(0x0C343C);
/// For outlines, and for text on cream or brass.
constexpr Color kInk = Rgb(0x0A2229);

/// The sort orders of the game's canvases.
namespace order {
constexpr int kPages = 0;
constexpr int kHitFlash = 0;
constexpr int kHud = 10;
constexpr int kLevelTutorial = 20;
constexpr int kPanels = 30;
constexpr int kWindows = 40;
constexpr int kMenuTutorial = 50;
constexpr int kTip = 60;
constexpr int kLoading = 70;
constexpr int kAd = 100;
} // namespace order

/// Font sizes.
constexpr float kTitleSize = 40;
constexpr float kHeadingSize = 32;
constexpr float kBodySize = 26;
constexpr float kSmallSize = 20;

} // namespace stillpoint::screens
