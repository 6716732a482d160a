#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "support/Screenshot.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

constexpr Color kGrey = Rgb(0xa0a0a0);
constexpr Color kRed = Rgb(0xff0000);
constexpr Color kGreen = Rgb(0x00ff00);

bool IsNear(Color a, Color b, float tolerance = 0.1f) {
    return Distance(Vec3(a.R, a.G, a.B), Vec3(b.R, b.G, b.B)) < tolerance;
}

/// A grey floor under a sun that stands to the left, so that shadows fall to the right as far as their casters are
/// high.
class Drawing : public testing::Test {
protected:
    Drawing() {
        mEngine.Device.Size = {480, 270};
        mCamera.Owner().SetPosition({0, 2, -6});
        mAir.ToSun = {-1, 1, 0};
        mAir.Clouds = 0;
        AddBox({0, -0.5f, 0}, {30, 1, 30}, kGrey).IsScenery = true;
    }

    MeshRenderer& AddBox(Vec3 center, Vec3 size, Paint paint) {
        MeshBuilder model;
        model.Box({}, size, paint);
        Object& box = Scene::Get().Create("Box");
        box.SetPosition(center);
        return box.Add<MeshRenderer>(model.Share());
    }

    /// A box's shadow where it is, and nowhere else, as it moves and once it stops casting one.
    void ExpectShadowsToFollow();

    Vec2 PixelOf(Vec3 point) const { return *mCamera.ToScreen(point, mEngine.Device.Size); }
    Color ColorAt(Vec3 point) const { return Screenshot().At(PixelOf(point)); }

    static int Count(Color color) {
        const Screenshot shot;
        int count = 0;
        for (int y = 0; y < shot.Pixels.Height; ++y) {
            for (int x = 0; x < shot.Pixels.Width; ++x) count += IsNear(shot.At({x, y}), color, 0.3f);
        }
        return count;
    }

    TestEngine mEngine;
    Camera& mCamera = Scene::Get().Create("Camera").Add<Camera>();
    Environment& mAir = Scene::Get().Create("Air").Add<Environment>();
};

// A page without a world gives up the world's buffers, and the world's next frame makes them anew. A world's frame
// drawn late reaches the window only during the next frame, whether that draws a world or a page.
TEST_F(Drawing, AWorldAndAPageLookTheSameAfterEachOtherAndAfterFramesDrawnLate) {
    AddBox({0, 0.5f, 0}, Vec3(1), kRed);
    const Screenshot before;
    mCamera.SetEnabled(false);
    const Screenshot page;
    mCamera.SetEnabled(true);
    const Screenshot after;
    EXPECT_FALSE(page.Pixels.Pixels == before.Pixels.Pixels);
    EXPECT_TRUE(after.Pixels.Pixels == before.Pixels.Pixels);

    Screenshot::DrawLate();
    Screenshot::DrawLate();
    EXPECT_TRUE(Screenshot().Pixels.Pixels == before.Pixels.Pixels);
    Screenshot::DrawLate();
    mCamera.SetEnabled(false);
    EXPECT_TRUE(Screenshot().Pixels.Pixels == page.Pixels.Pixels);
}

TEST_F(Drawing, WhatIsSeenThroughAChinkOrRoundAnEdgeIsNotLeftOut) {
    for (int x = -20; x <= 20; ++x) AddBox({x * 0.25f, 2, 3}, Vec3(0.2f), Glowing(kRed));
    // The eye is at x = 0, so that the chink between these walls, two pixels wide, shows the middle box.
    AddBox({-2.02f, 2, -2}, {4, 4, 0.1f}, kGrey);
    Object& door = AddBox({2.02f, 2, -2}, {4, 4, 0.1f}, kGrey).Owner();
    EXPECT_GT(Count(kRed), 0);
    door.SetPosition({1.9f, 2, -2});
    EXPECT_EQ(Count(kRed), 0);

    // A wall that begins in front of a box may still pass behind it.
    door.SetPosition({4, 2, 4});
    door.SetLocalEuler({0, 45, 0});
    door.SetLocalScale({4, 1, 1});
    EXPECT_TRUE(IsNear(ColorAt({2, 2, 3}), kRed));
}

// The sky is only drawn where the solids leave some of it to be seen; what it leaves out keeps the last frame's
// colours, which must show nowhere, not even through a crack narrower than a pixel.
TEST_F(Drawing, TheSkyShowsInEveryGapThatTheSolidsLeaveAlsoAtTheScreensEdge) {
    constexpr float kWallZ = 0;
    // Walls that hide the sky but for a chink of two pixels in the middle, a third of a pixel along the edge, and a
    // crack of a third of a pixel between them. They are thin, so that no side of theirs fills the crack.
    const auto screenX = [&](float x) { return PixelOf({x, 2, kWallZ - 0.001f}).x; };
    const float pixelsPerUnit = screenX(1) - screenX(0);
    const auto worldX = [&](float pixel) { return (pixel - screenX(0)) / pixelsPerUnit; };
    const float edge = worldX(0.3f), crackFrom = worldX(120), crackTo = worldX(120.3f);
    const float chinkFrom = worldX(239), chinkTo = worldX(241), far = worldX(960);
    std::vector<MeshRenderer*> walls;
    for (const auto& [from, to] : {std::pair{edge, crackFrom}, {crackTo, chinkFrom}, {chinkTo, far}}) {
        walls.push_back(&AddBox({(from + to) / 2, 2, kWallZ}, {std::abs(to - from), 200, 0.002f}, kGrey));
    }
    const auto after = [&](Color before) {
        for (MeshRenderer* wall : walls) wall->SetEnabled(false);
        MeshRenderer& screen = AddBox({0, 2, kWallZ}, {200, 200, 0.1f}, Glowing(before));
        EXPECT_TRUE(IsNear(Screenshot().At({240, 135}), before));
        screen.SetEnabled(false);
        for (MeshRenderer* wall : walls) wall->SetEnabled(true);
        return Screenshot();
    };
    const Screenshot afterRed = after(kRed);
    EXPECT_TRUE(after(kGreen).Pixels.Pixels == afterRed.Pixels.Pixels);
    for (const int row : {60, 135, 210}) {
        const Color wall = afterRed.At({60, row});
        EXPECT_FALSE(IsNear(afterRed.At({240, row}), wall, 0.05f)) << "the chink shows the sky";
        EXPECT_FALSE(IsNear(afterRed.At({0, row}), afterRed.At({1, row}), 0.02f)) << "so does the edge";
        EXPECT_TRUE(IsNear(afterRed.At({1, row}), afterRed.At({2, row}), 0.01f));
    }
}

TEST_F(Drawing, ATilesRimIsDarkerOnEverySideAlsoWhenMirrored) {
    MeshBuilder model;
    model.MirrorX([&] {
        model.RimmedQuad({{{0.5f, 0.1f, -2}, {0.5f, 0.1f, 2}, {2.5f, 0.1f, 2}, {2.5f, 0.1f, -2}}}, 0.4f, kGrey);
    });
    Scene::Get().Create("Tiles").Add<MeshRenderer>(model.Share());
    for (const float side : {-1.0f, 1.0f}) {
        const auto brightness = [&](float x, float z) { return ColorAt({side * x, 0.1f, z}).G; };
        const float middle = brightness(1.5f, 0);
        for (const Vec2& rim : {Vec2(0.8f, 0), {2.2f, 0}, {1.5f, -1.8f}, {1.5f, 1.8f}})
            EXPECT_LT(brightness(rim.x, rim.y), 0.8f * middle);
        EXPECT_NEAR(brightness(1, -1.45f), middle, 0.02f);
    }
}

TEST_F(Drawing, SunIsWarmShadeIsCoolAndFarThingsMeltIntoTheSky) {
    AddBox({-2, 1, 0}, {1, 2, 1}, kGrey);
    AddBox({100, 10, 200}, Vec3(20), Rgb(0x000000));
    mAir.HazeEnd = 170;
    const Color sunlit = ColorAt({-3.5f, 0, 0});
    const Color shaded = ColorAt({-0.5f, 0, 0});
    EXPECT_GT(sunlit.R, sunlit.B);
    EXPECT_LT(shaded.R, shaded.B);
    EXPECT_GT(sunlit.G, shaded.G + 0.1f);
    EXPECT_TRUE(IsNear(ColorAt({100, 10, 190}), mAir.Horizon, 0.15f));
    EXPECT_TRUE(IsNear(Screenshot().At({240, 269}), mAir.Zenith, 0.2f));
}

TEST_F(Drawing, ShadowsFollowWhatCastsThemAndLeaveNoTrace) {
    ExpectShadowsToFollow();
}

TEST_F(Drawing, ShadowsFollowWhatCastsThemAndLeaveNoTraceNearTheEyeOnWideGround) {
    // There the shadows near the eye are drawn finer, apart from those farther off.
    AddBox({0, -0.5f, 0}, {160, 1, 160}, kGrey).IsScenery = true;
    mCamera.Owner().SetPosition({0, 2, -4});
    ExpectShadowsToFollow();
}

void Drawing::ExpectShadowsToFollow() {
    const Color sunlit = ColorAt({1, 0, 0});
    const auto isShaded = [&](float z) { return !IsNear(ColorAt({1, 0, z}), sunlit); };
    for (const bool isScenery : {false, true}) {
        SCOPED_TRACE(isScenery);
        MeshRenderer& box = AddBox({-1, 2, 0}, Vec3(1), kGrey);
        box.IsScenery = isScenery;
        EXPECT_TRUE(isShaded(0));
        box.Owner().SetPosition({-1, 2, 3});
        EXPECT_FALSE(isShaded(0));
        EXPECT_TRUE(isShaded(3));
        box.CastsShadow = false;
        EXPECT_FALSE(isShaded(3));
    }
}

TEST_F(Drawing, SmallFacesAreShadowedToo) {
    AddBox({1, 0.5f, -2}, Vec3(0.2f), kGrey);
    const Vec3 top{1, 0.6f, -2};
    const Color sunlit = ColorAt(top);
    AddBox({-1, 2.6f, -2}, Vec3(1), kGrey);
    EXPECT_LT(ColorAt(top).R, sunlit.R - 0.1f);
}

TEST_F(Drawing, AThinRodNearTheEyeCastsAFullShadowAllAlong) {
    // On ground this wide, a texel of a map of all of it is wider than the rod.
    AddBox({0, -0.5f, 0}, {160, 1, 160}, kGrey).IsScenery = true;
    AddBox({-1, 1, 0}, {0.04f, 0.04f, 2}, kGrey).IsScenery = true;
    AddBox({-2.5f, 0.5f, 2.5f}, Vec3(1), kGrey).IsScenery = true;
    // Also once the eye has moved far enough for the finer map round it to follow.
    for (const float eyeX : {0.0f, 2.5f}) {
        mCamera.Owner().SetPosition({eyeX, 1.5f, -3});
        const Screenshot shot;
        const float shaded = shot.At(PixelOf({-1.5f, 0, 2.5f})).G;
        ASSERT_LT(shaded, shot.At(PixelOf({0.5f, 0, 0.5f})).G - 0.15f);
        // The rod's shadow crosses x = 0, a little to the side of it.
        for (float z = 0.2f; z <= 0.8f; z += 0.05f) {
            float darkest = 1;
            for (float x = -0.2f; x <= 0.2f; x += 0.005f) darkest = std::min(darkest, shot.At(PixelOf({x, 0, z})).G);
            EXPECT_NEAR(darkest, shaded, 0.04f) << eyeX << ", " << z;
        }
    }
}

// Fitted again round the eye, the near layer keeps what it still covers, and the shadows must look as if drawn anew.
TEST_F(Drawing, ShadowsNearTheEyeStayPutWhenTheirLayerFollowsTheEye) {
    AddBox({0, -0.5f, 0}, {160, 1, 160}, kGrey).IsScenery = true;
    for (int i = 0; i < 8; ++i) AddBox({i - 3.5f, 0.5f, i % 3 - 2.0f}, {0.2f, 1, 0.6f}, kGrey).IsScenery = true;
    for (const Vec2& step : {Vec2(2.5f, 0), {0, -2.5f}, {-2.5f, 2.5f}}) {
        mCamera.Owner().SetPosition(mCamera.Owner().Position() + Vec3(step.x, 0, step.y));
        const Screenshot followed;
        // A sun that turns, if only a little, has all the shadows drawn anew.
        mAir.ToSun.y += 0.01f;
        Screenshot();
        mAir.ToSun.y -= 0.01f;
        EXPECT_TRUE(Screenshot().Pixels.Pixels == followed.Pixels.Pixels) << step.x << ", " << step.y;
    }
}

TEST_F(Drawing, ALampLightsOnlyItsOwnPool) {
    mAir.Sunlight = mAir.SkyLight = mAir.GroundLight = Rgb(0x303030);
    const Color dark = ColorAt({2, 0, 0});
    Object& lamp = Scene::Get().Create("Lamp");
    lamp.SetPosition({-2, 2, 0});
    lamp.Add<Lamp>().Radius = 3;
    EXPECT_GT(ColorAt({-2, 0, 0}).R, dark.R + 0.3f);
    EXPECT_TRUE(IsNear(ColorAt({2, 0, 0}), dark, 0.01f));
}

// The light is looked up a step in front of a face, so a face that turns to a lamp from just outside its pool is lit.
TEST_F(Drawing, ALampAlsoLightsAFaceThatTurnsToItFromBeyondItsPool) {
    mAir.Sunlight = mAir.SkyLight = mAir.GroundLight = Rgb(0x303030);
    AddBox({1.3f, 1, 0}, {0.2f, 2, 2}, kGrey);
    const Vec3 face{1.2f, 1, 0};
    const Color dark = ColorAt(face);
    Object& lamp = Scene::Get().Create("Lamp");
    lamp.SetPosition({-2, 1, 0});
    lamp.Add<Lamp>().Radius = 3;
    EXPECT_GT(ColorAt(face).R, dark.R + 0.02f);
}

// A face inside a closed box of the same mesh is left out, and that only: the box looks the same with it and without
// it, and what lies in a box without a lid still shows.
TEST_F(Drawing, OnlyFacesThatNoEyeCouldSeeAreLeftOut) {
    const auto model = [](bool withHidden) {
        MeshBuilder m;
        m.Box({-1, 0.5f, 0}, Vec3(1), kGrey);
        if (withHidden) m.Box({-1, 0.5f, 0}, Vec3(0.6f), kGreen);
        // Sticks out of the box.
        m.Box({-0.4f, 0.8f, 0}, Vec3(0.4f), kGreen);
        constexpr float h = 0.5f;
        m.At({{1, h, 0}}, [&] {
            m.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, kGrey);
            m.Quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, kGrey);
            m.Quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, kGrey);
            m.Quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, kGrey);
            m.Quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, kGrey);
            m.Box({0, 0.05f, 0}, {0.6f, 0.8f, 0.6f}, kRed);
        });
        return m.Share();
    };
    MeshRenderer& renderer = Scene::Get().Create("Boxes").Add<MeshRenderer>(model(true));
    const Screenshot withHidden;
    renderer.Shape = model(false);
    const Screenshot without;
    EXPECT_TRUE(withHidden.Pixels.Pixels == without.Pixels.Pixels);
    EXPECT_GT(Count(kRed), 20);
}

TEST_F(Drawing, AnOutlineOfAnyWidthRimsTheMeshWhileItsColourShows) {
    MeshRenderer& box = AddBox({0, 2, -3}, Vec3(1), Glowing(kRed));
    const int body = Count(kRed);
    Material& outline = box.Materials.emplace_back(Shading::Outline);
    outline.SetColor("_OutlineColor", kGreen);
    EXPECT_EQ(Count(kGreen), 0);
    for (const float width : {0.002f, 0.7f}) {
        outline.SetFloat("_Outline", width);
        EXPECT_GT(Count(kGreen), 100);
        EXPECT_LT(Count(kGreen), body / 5);
        EXPECT_NEAR(Count(kRed), body, body / 20) << "only the pixels on the very edge may change";
    }
    outline.SetColor("_OutlineColor", kGreen.WithAlpha(0));
    EXPECT_EQ(Count(kGreen), 0);
}

// The outline keeps off the whole of its mesh, also where a plate just in front hides some of its faces, which are
// then not drawn: its strokes stand out before the plate, and their inner halves would show over it.
TEST_F(Drawing, AnOutlineKeepsOffItsMeshWhereAPlateJustInFrontHidesIt) {
    MeshBuilder halves;
    for (const float x : {-0.25f, 0.25f}) halves.Box({x, 0, 0}, {0.5f, 1, 0.1f}, Glowing(kRed));
    Object& object = Scene::Get().Create("Halves");
    object.SetPosition({0, 2, -3});
    MeshRenderer& outlined = object.Add<MeshRenderer>(halves.Share());
    Material& outline = outlined.Materials.emplace_back(Shading::Outline);
    outline.SetColor("_OutlineColor", kGreen);
    outline.SetFloat("_Outline", 0.7f);
    const int unhidden = Count(kGreen);
    ASSERT_GT(unhidden, 100);
    AddBox({-0.3f, 2, -3.065f}, {0.66f, 1.2f, 0.01f}, kGrey);
    EXPECT_LT(Count(kRed), Count(kGrey) / 4) << "the plate hides one half";
    EXPECT_NEAR(Count(kGreen), unhidden, unhidden / 10);
}

TEST_F(Drawing, WhatIsInTheHandShowsBeforeAWallItWouldCutInto) {
    AddBox({0, 2, -5.5f}, {4, 4, 0.1f}, kGrey);
    Object& weapon = AddBox({0, 2, -5}, Vec3(0.2f), Glowing(kRed)).Owner();
    EXPECT_EQ(Count(kRed), 0);
    Object& arms = mCamera.Owner().AddChild("Arms");
    arms.Add<FirstPerson>();
    weapon.SetParent(&arms.AddChild("Hand"));
    EXPECT_TRUE(IsNear(ColorAt(weapon.Position()), kRed));
}

TEST_F(Drawing, TheViewportShiftsThePictureAndLeavesNoGap) {
    AddBox({0, 2, 0}, Vec3(0.3f), Glowing(kRed));
    mCamera.Viewport = {0.1f, 0.2f, 1, 1};
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At({240 + 48, 135 + 54}), kRed));
    EXPECT_FALSE(IsNear(shot.At({240, 135}), kRed));
    EXPECT_GT(shot.At({2, 2}).G, 0.3f);
}

TEST_F(Drawing, SlantedEdgesAreSmooth) {
    AddBox({0, 2, 0}, {20, 20, 0.1f}, Glowing(Rgb(0x000000)));
    AddBox({0, 2, -2}, {2, 2, 0.01f}, Glowing(kRed)).Owner().SetLocalEuler({0, 0, 20});
    EXPECT_GT(Count(Rgb(0x800000)), 100);
}

TEST_F(Drawing, LinesParticlesAndGlassShowUnlessSomethingIsBeforeThem) {
    LineRenderer& line = Scene::Get().Create("Line").Add<LineRenderer>();
    line.Points = {{-3, 1, 0}, {-1, 1, 0}};
    line.StartWidth = line.EndWidth = 0.5f;
    line.StartColor = line.EndColor = kRed;
    line.Glow = 0;
    Object& smoke = Scene::Get().Create("Smoke");
    smoke.SetPosition({0, 1, 0});
    smoke.Add<ParticleSystem>(Emitter{.Look = ParticleLook::Soft, .Burst = 1, .Size = {1}, .Colors = {kRed}}, true);
    mEngine.Step();
    const Color behindGlass = ColorAt({2, 1, 0});
    AddBox({2, 1, 0}, Vec3(0.5f), kRed.WithAlpha(0.5f)).Materials = {Shading::Transparent};

    EXPECT_TRUE(IsNear(ColorAt({-2, 1, 0}), kRed));
    EXPECT_TRUE(IsNear(ColorAt({0, 1, 0}), kRed));
    EXPECT_TRUE(IsNear(ColorAt({2, 1, 0}), Mix(behindGlass, kRed, 0.5f)));
    AddBox({0, 1, -2}, {8, 2, 0.1f}, Glowing(kGreen));
    for (const float x : {-2, 0, 2}) EXPECT_TRUE(IsNear(ColorAt({x, 1, 0}), kGreen));
}

TEST_F(Drawing, CanvasesShowUprightOnTheScreenAndInTheWorld) {
    const auto redOverGreen = std::make_shared<Picture>(
        Picture::FromSvg(R"(<svg width="100" height="100"><rect width="100" height="50" fill="#f00"/>)"
                         R"(<rect y="50" width="100" height="50" fill="#0f0"/></svg>)"));
    Object& root = Scene::Get().Create("Canvas");
    Canvas& canvas = root.Add<Canvas>();
    Object& sign = root.AddChild("Sign");
    sign.Add<Widget>().Size = Vec2(100);
    sign.Add<Image>().Source = redOverGreen;
    mEngine.Step();

    for (const bool hasCamera : {false, true}) {
        mCamera.SetEnabled(hasCamera);
        EXPECT_TRUE(IsNear(Screenshot().At({240, 145}), kRed));
        EXPECT_TRUE(IsNear(Screenshot().At({240, 125}), kGreen));
    }

    canvas.InWorld = true;
    root.SetPosition({3, 1, 0});
    root.SetLocalScale(Vec3(0.01f));
    EXPECT_TRUE(IsNear(ColorAt({3, 1.25f, 0}), kRed));
    AddBox({2, 1, -1}, {4, 2, 0.1f}, kGrey);
    EXPECT_EQ(Count(kRed), 0);
}

} // namespace
} // namespace stillpoint
