/*
 * Feeds draw lists of the same canvas to mChanges one after another and checks the rectangles it
 * gives back as needing to be drawn again. Each Update compares with the picture passed before it,
 * so the constructor and AddSquare hand in their pictures early. NextParts then tells only what a
 * test has altered since.
 */
#include "engine/ui/Changes.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace stillpoint {
namespace {

class ChangesTest : public UiFixture {
protected:
    ChangesTest() {
        // At a height of 720 a canvas unit is one pixel, which lets PixelOf add an offset without
        // scaling it.
        engine.Device.Size = {1280, 720};
        mChanges.Update(BuildScreenDrawList(), kScreen);
    }

    Image& AddSquare(Vec2 offset, Vec2 size = Vec2(40)) {
        Image& square = Add<Image>(canvas, Centered(offset, size));
        mChanges.Update(BuildScreenDrawList(), kScreen);
        return square;
    }

    std::vector<Rect> NextParts() { return mChanges.Update(BuildScreenDrawList(), kScreen); }

    /// In pixels from the lower-left corner, for a widget centred at `offset` on a screen of 1280 by 720.
    static Vec2 PixelOf(Vec2 offset) { return Vec2(640, 360) + offset; }

    static bool Covers(const std::vector<Rect>& parts, Vec2 pixel) {
        return std::ranges::any_of(parts, [&](const Rect& part) { return part.Contains(pixel); });
    }

    static constexpr glm::ivec2 kScreen{1280, 720};
    Changes mChanges;
};

TEST_F(ChangesTest, TheFirstPictureAndOneAfterForgettingAreDrawnWhole) {
    // mChanges got its first picture in the constructor, so seeing a first one takes a new object.
    Changes fresh;
    EXPECT_THAT(fresh.Update(BuildScreenDrawList(), kScreen), testing::ElementsAre(Rect{0, 0, 1280, 720}));
    EXPECT_THAT(fresh.Update(BuildScreenDrawList(), kScreen), testing::IsEmpty());
    fresh.Forget();
    EXPECT_THAT(fresh.Update(BuildScreenDrawList(), kScreen), testing::ElementsAre(Rect{0, 0, 1280, 720}));
}

TEST_F(ChangesTest, OnlyWhereAWidgetWasAndIsNowIsDrawnAgain) {
    const Vec2 still{-400, 200};
    AddSquare(still);
    Image& moving = AddSquare({0, 0});
    EXPECT_THAT(NextParts(), testing::IsEmpty()) << "nothing changed";

    // Each change, made one at a time, and a place that it must redraw.
    struct Case {
        const char* Change;
        std::function<void()> Make;
        Vec2 Redrawn;
    };
    const Case cases[] = {
        {"moved",
         [&] {
             // The cases build on each other. This one looks at the place left behind, the next at
             // the place arrived at, and the later ones rely on the square staying at {200, 100}.
             moving.Area().Offset = {200, 0};
         },
         PixelOf({0, 0})},
        {"moved",
         [&] {
             moving.Area().Offset = {200, 100};
         },
         PixelOf({200, 100})},
        {"tinted", [&] { moving.Tint = Rgb(0xff0000); }, PixelOf({200, 100})},
        {"hidden", [&] { moving.Owner().SetActive(false); }, PixelOf({200, 100})},
        {"shown", [&] { moving.Owner().SetActive(true); }, PixelOf({200, 100})},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.Change);
        change.Make();
        const std::vector<Rect> parts = NextParts();
        EXPECT_TRUE(Covers(parts, change.Redrawn));
        EXPECT_FALSE(Covers(parts, PixelOf(still)));
        // A change is reported once. This second call, with nothing altered, also gives the next
        // case a settled picture to start from.
        EXPECT_THAT(NextParts(), testing::IsEmpty());
    }
}

TEST_F(ChangesTest, APictureWhosePixelsChangeIsDrawnAgain) {
    auto bitmap = std::make_shared<Bitmap>(1, 1, std::vector<std::uint8_t>(4, 255));
    // The painter hands out a copy, so altering `bitmap` later would not reach the pixels on
    // screen. The test therefore asks the picture for them.
    auto picture = std::make_shared<Picture>(Vec2(40), [bitmap](float) { return *bitmap; });
    Image& square = AddSquare({0, 0});
    square.Source = picture;
    NextParts();
    const auto shown = std::const_pointer_cast<Bitmap>(picture->Pixels(1));
    // The bytes stay as they are; the higher Version alone must cause the redraw.
    ++shown->Version;
    EXPECT_TRUE(Covers(NextParts(), PixelOf({0, 0})));
}

TEST_F(ChangesTest, ManyScatteredChangesMakeFewPartsThatCoverThemAll) {
    std::vector<Image*> squares;
    // Six columns 200 apart and five rows 140 apart, from {-500, -280} to {500, 280}. The gaps are
    // far wider than the squares of 20, so the 30 changes must be merged to stay within 8 parts.
    for (int i = 0; i < 30; ++i) squares.push_back(&AddSquare({(i % 6) * 200 - 500, (i / 6) * 140 - 280}, Vec2(20)));
    for (Image* square : squares) square->Area().Offset.x += 3;
    const std::vector<Rect> parts = NextParts();
    EXPECT_LE(parts.size(), 8u);
    for (const Image* square : squares) EXPECT_TRUE(Covers(parts, PixelOf(square->Area().Offset)));
}

} // namespace
} // namespace stillpoint
