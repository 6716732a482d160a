/*
 * Builds draw lists from small scenes and checks the triangles, textures, tints and clipping in
 * them. Pictures are painted at the size they take up on screen, so several tests work out
 * expected pixels from the screen's height, where 720 means one pixel to a canvas unit.
 */
#include <set>
#include <tuple>

#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace stillpoint {
namespace {

using DrawListTest = UiFixture;

// `attributes` goes inside the svg tag and must end before its closing bracket.
PicturePtr HalfClearRed(const std::string& attributes = {}) {
    return std::make_shared<Picture>(Picture::FromSvg("<svg width='40' height='20' " + attributes +
                                                      "><rect width='40' height='20' fill='red' opacity='.5'/></svg>"));
}

// Adds up the triangles, three vertices each, as half the length of the cross product of two
// sides. Triangles that overlap are counted twice.
float CoveredArea(const DrawList& list) {
    float area = 0;
    for (std::size_t i = 0; i < list.Vertices.size(); i += 3) {
        const Vec3 corner = list.Vertices[i].Position;
        area += Length(Cross(list.Vertices[i + 1].Position - corner, list.Vertices[i + 2].Position - corner)) / 2;
    }
    return area;
}

TEST_F(DrawListTest, APictureIsPaintedWithAsManyPixelsAsItCovers) {
    // The scale is 1080 / 720 = 1.5, so a widget of 80 by 40 needs a bitmap of 120 by 60.
    engine.Device.Size = {1920, 1080};
    Add<Image>(canvas, {.Size = {80, 40}}).Source = HalfClearRed();
    const auto bitmap = BuildScreenDrawList().Batches.at(0).Texture;
    EXPECT_EQ(bitmap->Width, 120);
    EXPECT_EQ(bitmap->Height, 60);
    EXPECT_NEAR(bitmap->Pixels[0], 127, 1) << "premultiplied";
    // With nothing changed, the second list must hold the very same bitmap, not one painted anew.
    EXPECT_EQ(BuildScreenDrawList().Batches.at(0).Texture, bitmap);
}

TEST_F(DrawListTest, EveryPictureNewToAFrameIsPaintedForIt) {
    engine.Device.Size = {1920, 1080};
    const PicturePtr red = HalfClearRed();
    const auto blue = std::make_shared<Picture>(
        Picture::FromSvg("<svg width='10' height='10'><rect width='10' height='10' fill='blue'/></svg>"));
    // One picture at two sizes needs two bitmaps, 120 by 60 and 60 by 30, and the blue one needs
    // 30 by 30. All three must be there in the first list built.
    Add<Image>(canvas, {.Size = {80, 40}}).Source = red;
    Add<Image>(canvas, {.Size = {40, 20}}).Source = red;
    Add<Image>(canvas, {.Size = {20, 20}}).Source = blue;
    std::set<std::tuple<int, int, int>> painted; // The size and the blue of the first pixel.
    for (const UiBatch& batch : BuildScreenDrawList().Batches) {
        painted.insert({batch.Texture->Width, batch.Texture->Height, batch.Texture->Pixels.at(2)});
    }
    EXPECT_THAT(painted, testing::ElementsAre(std::tuple{30, 30, 255}, std::tuple{60, 30, 0}, std::tuple{120, 60, 0}));
}

TEST_F(DrawListTest, BordersKeepTheirSizeWhenAPictureIsStretched) {
    // The box spans 440 to 840. The left border keeps its 10 and the right one its 4, which puts
    // the inner cuts at 450 and 836; only the middle stretches.
    Add<Image>(canvas, {.Size = {400, 100}}).Source = HalfClearRed("data-slice='10 5 4 5'");
    std::set<long> cuts;
    for (const UiVertex& vertex : BuildScreenDrawList().Vertices) cuts.insert(std::lround(vertex.Position.x));
    EXPECT_THAT(cuts, testing::ElementsAre(440, 450, 836, 840));
}

TEST_F(DrawListTest, AFilledImageCoversItsShare) {
    Image& image = Add<Image>(canvas);
    image.FillAmount = 0.75f;
    for (const Fill method : {Fill::FromLeft, Fill::Clockwise}) {
        image.FillMethod = method;
        // Three quarters of a box of 100 by 100 is 7500, whichever shape the fill cuts out.
        EXPECT_NEAR(CoveredArea(BuildScreenDrawList()), 7500, 1);
    }
}

TEST_F(DrawListTest, OnlyThePartOfAPictureThatIsNotClearIsDrawn) {
    // 100 by 50, with a square of 10 at its right end, halfway up.
    Image& image = Add<Image>(canvas, {.Size = {100, 50}});
    image.Source = std::make_shared<Picture>(
        Picture::FromSvg("<svg width='100' height='50'><rect x='90' y='20' width='10' height='10' fill='red'/></svg>"));
    const auto cornersOf = [](const DrawList& list) {
        std::set<std::pair<long, long>> corners;
        for (const UiVertex& vertex : list.Vertices) {
            corners.insert({std::lround(vertex.Position.x), std::lround(vertex.Position.y)});
        }
        return corners;
    };
    // The box spans 590 to 690 and 335 to 385, and a pixel to spare is drawn round the square.
    EXPECT_THAT(cornersOf(BuildScreenDrawList()), testing::ElementsAre(std::pair{679L, 354L}, std::pair{679L, 366L},
                                                                       std::pair{690L, 354L}, std::pair{690L, 366L}));
    // The filled half is 50 wide and stops short of the square, so no triangle may remain.
    image.FillAmount = 0.5f;
    EXPECT_EQ(CoveredArea(BuildScreenDrawList()), 0) << "the filled share holds nothing to see";
}

TEST_F(DrawListTest, OpacityAndClippingReachTheDescendants) {
    Widget& group = AddWidget(canvas, {});
    group.Opacity = 0.5f;
    group.ClipsChildren = true;
    Add<Image>(group.Owner(), Stretched(-50)).Tint = {1, 0, 0, 0.5f};
    // This one spans 915 to 965, wholly outside the group, which ends at 690. The six vertices
    // counted below are the two triangles of the other image.
    Add<Image>(group.Owner(), Centered({300, 0}, {50, 50}));

    const DrawList list = BuildScreenDrawList();
    ASSERT_EQ(list.Vertices.size(), 6u) << "what is clipped away is left out";
    // Alpha is 0.5 * 0.5 = 0.25, and red is multiplied by it as well, since tints are
    // premultiplied.
    EXPECT_EQ(list.Vertices[0].Tint, (Color{0.25f, 0, 0, 0.25f}));
    EXPECT_EQ(list.Batches[0].Scissor, group.ScreenRect());
}

TEST_F(DrawListTest, ACanvasInTheWorldFollowsItsObject) {
    canvas.Get<Canvas>()->InWorld = true;
    canvas.SetLocalPosition({0, 2, 5});
    canvas.SetLocalScale(Vec3(0.01f));
    Add<Image>(canvas, Stretched());
    EXPECT_TRUE(BuildScreenDrawList().Vertices.empty());
    // The canvas is 100 units square, so at a scale of 0.01 its lower-left corner lies 0.5 to the
    // left of and 0.5 below the object at {0, 2, 5}.
    EXPECT_LT(Distance(BuildWorldDrawList().Vertices.at(0).Position, Vec3(-0.5f, 1.5f, 5)), 0.001f);
}

} // namespace
} // namespace stillpoint
