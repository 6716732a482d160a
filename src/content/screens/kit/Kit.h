#pragma once

#include <string>

#include "content/screens/kit/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The parts that every screen is built from. Each adds a named child to `parent` and returns its main component;
// `Owner()` of that is the child, and `Area()` its Widget.
namespace stillpoint::screens {

// Plain parts

/// An empty rectangle to group others in.
Object& AddGroup(Object& parent, std::string name, const Placement& place = Stretched());
/// `picture` is a path for LoadPicture. It is stretched, or sliced if it has borders.
Image& AddImage(Object& parent, std::string name, const Placement& place, const std::string& picture, Color tint = {});
/// The same, undistorted. "Icons/..." are cream on a dark outline, 64 square: Ad Arrow Back Check Clock Close Coin
/// Down Flag Gear Heart Home Lock Music Pause Person Play Plus Skull Up Vibrate. Arrow points down; Coin and
/// Heart are coloured.
Image& AddIcon(Object& parent, std::string name, const Placement& place, const std::string& picture, Color tint = {});
Image& AddFill(Object& parent, std::string name, const Placement& place, Color color);

/// Hides the part's object, and returns that.
Object& Hidden(const Component& part);

/// One bold line with a soft shadow.
Text& AddLabel(Object& parent, std::string name, const Placement& place, std::string text, float size = kBodySize,
               Color color = kCream);
/// One bold line with a dark outline, which reads on any background.
Text& AddHeadline(Object& parent, std::string name, const Placement& place, std::string text, float size = kTitleSize,
                  Color color = kCream);
/// Wrapping text.
Text& AddParagraph(Object& parent, std::string name, const Placement& place, std::string text, float size = kBodySize,
                   Color color = kCream);

// Surfaces

enum class Surface {
    /// Deep teal in a riveted brass frame; keep 36 clear of its edges. At least 160 square.
    Panel,
    /// A dark hollow in a panel, for lists, fields and pictures.
    Well,
    /// A raised teal tile for an item or a row.
    Card,
    /// A Card in bright brass, for what is selected. Text on it is dark.
    BrightCard,
    /// A dark, half-clear capsule with a brass edge, for a readout over any background. About 52 high.
    Pill,
};

Image& AddSurface(Object& parent, std::string name, const Placement& place, Surface surface);
/// A title on a ribbon, 84 high. Its text is the child "Text".
Text& AddRibbon(Object& parent, std::string name, const Placement& place, std::string title);
/// A thin brass rule with a cog in its middle; 20 high.
void AddDivider(Object& parent, const Placement& place);
/// Slowly turning rays of light, to lie behind a prize.
Image& AddRays(Object& parent, const Placement& place, Color tint = kGold);
/// A cog that turns by itself.
Image& AddCog(Object& parent, const Placement& place, float degreesPerSecond, Color tint = {});

// Buttons

enum class Tone {
    /// Coral: the one thing a screen wants the player to do.
    Main,
    /// Teal.
    Plain,
    /// Brass, with dark text: for the chosen tab. It is too bright to stand beside a main button.
    Brass,
};

constexpr Vec2 kButtonSize{260, 80};

/// Its caption is the child "Text".
Button& AddButton(Object& parent, std::string name, const Placement& place, std::string caption,
                  Tone tone = Tone::Main);
/// With a picture, the child "Icon", before the caption.
Button& AddButton(Object& parent, std::string name, const Placement& place, const std::string& icon,
                  std::string caption, Tone tone);
/// A button that shows an ad: its "Icon" is the video sign.
Button& AddAdButton(Object& parent, std::string name, const Placement& place, std::string caption,
                    Tone tone = Tone::Main);
/// Round, with a brass rim and the child "Icon"; 72 to 96 square.
Button& AddIconButton(Object& parent, std::string name, const Placement& place, const std::string& icon,
                      Tone tone = Tone::Plain);
/// Draws nothing itself.
Button& AddBareButton(Object& parent, std::string name, const Placement& place);
/// The child "Text" of a kit button.
Text& CaptionOf(const Button& button);

// Compound parts

/// A coin and an amount on a Pill, about 200 by 52. Returns the amount.
Text& AddCoinLabel(Object& parent, std::string name, const Placement& place);
/// About 32 high.
Slider& AddProgressBar(Object& parent, std::string name, const Placement& place);
InputField& AddInputField(Object& parent, std::string name, const Placement& place, std::string placeholder);
/// A vertical scroll view with the descendants "Viewport/Content". The content hangs from the viewport's top and is
/// as wide as that; give it a height, or a layout that FitsChildren.
ScrollView& AddScrollView(Object& parent, std::string name, const Placement& place);

// Windows

/// Dims the whole screen, fading in whenever it is shown, and keeps presses from what lies beneath.
Image& AddBackdrop(Object& parent, float darkness = 0.72f);
/// A backdrop and over it a Panel named "Frame", which pops up whenever it is shown and carries the title, if any, on
/// the ribbon "Title". `parent` fills the screen. Returns the frame; the ribbon takes its top 56.
Object& AddWindow(Object& parent, Vec2 size, std::string title = {});
/// The round button on the top right corner of a window's frame.
Button& AddCloseButton(Object& frame, std::string name = "CloseButton");

} // namespace stillpoint::screens
