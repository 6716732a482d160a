#include "content/screens/kit/Kit.h"
#include "content/screens/services/ServiceScreens.h"
#include "services/local/AdScreens.h"

namespace stillpoint::screens {
namespace {

/// The top of the viaduct, above the screen's bottom edge.
constexpr float kRailHeight = 150;
/// The scenery repeats after this width, which is more than the widest screen and the widest piece together.
constexpr float kLoopWidth = 2400;

/// What moves in the picture: each entry poses one piece for a time in seconds.
using Motions = std::vector<std::function<void(float)>>;

/// A picture at its own size, standing on a point that is measured from the middle of the parent's bottom edge.
Object& AddPiece(Object& parent, const std::string& name, Vec2 foot) {
    Image& image = AddImage(parent, name, {anchor::kBottom, anchor::kBottom, anchor::kBottom, foot}, "Ad/" + name);
    image.SetNativeSize();
    return image.Owner();
}

/// Lets a piece pass by to the left, over and over.
void Drift(Motions& motions, Object& piece, float speed) {
    Widget* widget = piece.Get<Widget>();
    motions.push_back([widget, speed, start = widget->Offset.x](float seconds) {
        const float x = start - speed * seconds;
        widget->Offset.x = x - kLoopWidth * std::round(x / kLoopWidth);
    });
}

/// Copies of one piece, edge to edge.
void AddBand(Motions& motions, Object& parent, const std::string& name, float width, float height, float speed) {
    for (float x = 0; x < kLoopWidth; x += width) {
        Object& piece = AddPiece(parent, name, {x, height});
        // An overlap, so that no seam shows.
        piece.Get<Widget>()->Size.x += 2;
        Drift(motions, piece, speed);
    }
}

void AddSky(Motions& motions, Object& view) {
    AddImage(view, "Sky", Stretched(-2), "Ad/Sky").Area().BlocksTouches = true;
    AddImage(view, "Sun", At(anchor::kBottom, {-380, 400}, {620, 620}), "Kit/Glow", Rgb(0xFFF0C0));
    for (const Vec2& foot : {Vec2(-520, 500), Vec2(-60, 400), Vec2(520, 560), Vec2(900, 450), Vec2(-1000, 570)}) {
        Drift(motions, AddPiece(view, "Cloud", foot), 9);
    }
    Object* balloon = &AddPiece(view, "Balloon", {470, 400});
    motions.push_back([balloon](float seconds) { balloon->SetLocalPosition({0, 12 * std::sin(seconds), 0}); });
}

void AddTown(Motions& motions, Object& view) {
    AddBand(motions, view, "Skyline", 400, kRailHeight + 30, 22);
    AddFill(view, "Haze", {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, 0}, {0, kRailHeight + 34}},
            Rgb(0xC9A99E));

    const char* const street[] = {"MansardHouse", "GableHouse", "Tree",         "SteppedHouse", "MansardHouse",
                                  "Tree",         "GableHouse", "Tree",         "SteppedHouse", "ClockTower",
                                  "Tree",         "GableHouse", "MansardHouse", "Tree",         "SteppedHouse"};
    float x = 0;
    for (const char* name : street) {
        Object& piece = AddPiece(view, name, {0, kRailHeight - 4});
        Widget& widget = *piece.Get<Widget>();
        widget.Offset.x = x + widget.Size.x / 2 + 440;
        x += widget.Size.x + 3;
        Drift(motions, piece, 60);
    }
    AddBand(motions, view, "Arch", 200, 0, 150);
}

void AddTram(Motions& motions, Object& view) {
    Object& tram = AddGroup(view, "TramOnRails", At(anchor::kBottom, {0, kRailHeight}, {0, 0}));
    Object* key = &AddImage(tram, "Key", Centered({-232, 112}, {100, 120}), "Ad/Key").Owner();
    Object* body = &AddPiece(tram, "Tram", {0, 10});
    motions.push_back([key, body](float seconds) {
        // Seen from the side, a turning key only grows and shrinks.
        key->SetLocalScale({1, 0.15f + 0.85f * std::abs(std::cos(seconds * 2.5f)), 1});
        body->SetLocalPosition({0, 1.5f * std::sin(seconds * 9), 0});
    });
    for (const float x : {-135.0f, -70.0f, 70.0f, 135.0f}) {
        Object* wheel = &AddImage(tram, "Wheel", Centered({x, 27}, {60, 60}), "Kit/Cog").Owner();
        motions.push_back([wheel](float seconds) { wheel->SetLocalEuler({0, 0, -280 * seconds}); });
    }
}

void AddControls(AdCard& card, Object& root) {
    Object& mark = AddSurface(root, "AdMark", At(anchor::kTopLeft, {70, -52}, {92, 52}), Surface::Pill).Owner();
    AddLabel(mark, "Text", Stretched(), "AD");
    Object& status = AddSurface(root, "Status", At(anchor::kBottom, {0, 56}, {470, 56}), Surface::Pill).Owner();
    card.Status = AddLabel(status, "Text", Stretched(24, 0, 24, 0), "");

    Object& countdown = AddImage(status, "Countdown", At(anchor::kRight, {48, 0}, {76, 76}), "Ad/Disc").Owner();
    card.Countdown = countdown;
    card.Ring = AddImage(countdown, "Ring", Stretched(), "Ad/Ring");
    card.Ring->FillMethod = Fill::Clockwise;
    card.Seconds = AddLabel(countdown, "Seconds", Stretched(), "", kTitleSize);

    card.CloseButton = AddIconButton(root, "AdCloseButton", At(anchor::kTopRight, {-60, -56}, {76, 76}), "Icons/Close");
    card.ContinueButton = AddButton(root, "AdContinueButton", At(anchor::kBottom, {360, 56}, {220, 80}), "CONTINUE");
}

} // namespace

void BuildAdCard(Object& root) {
    root.Add<Canvas>(order::kAd).IsCover = true;
    Motions motions;
    Object& view = AddGroup(root, "View");
    AddSky(motions, view);
    AddTown(motions, view);
    AddTram(motions, view);
    AddRibbon(root, "Headline", At(anchor::kTop, {0, -78}, {700, 104}), "The Tick-Tock Tramway");
    AddHeadline(root, "Slogan", At(anchor::kTop, {0, -160}, {700, 44}), "Freshly wound every morning!", kHeadingSize);

    AdCard& card = root.Add<AdCard>();
    AddControls(card, root);
    // The pieces live exactly as long as the card.
    card.Animate = [motions](float seconds) {
        for (const auto& move : motions) move(seconds);
    };
}

} // namespace stillpoint::screens
