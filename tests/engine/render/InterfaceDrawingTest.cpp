#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "support/Screenshot.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

/// A page without a world behind it: a backdrop and a few squares over it, some of them see-through.
class InterfaceDrawing : public testing::Test {
protected:
    InterfaceDrawing() {
        mEngine.Device.Size = {480, 270};
        mBackdrop = &Add(Stretched(), Rgb(0x3060a0));
        for (int i = 0; i < 3; ++i) mSquares.push_back(&Add(Centered({i * 90 - 90, 0}, Vec2(60)), Rgb(0xe0c040, 0.6f)));
    }

    Image& Add(const Placement& place, Color tint) {
        Image& image = mCanvas.AddChild("Image").Add<Widget>(place).Owner().Add<Image>();
        image.Tint = tint;
        return image;
    }

    /// A picture of its own, and so drawn apart from the rest, which hides what lies beneath it.
    void AddPanel(const Placement& place, Color tint) {
        Add(place, tint).Source = std::make_shared<Picture>(
            Vec2(2), [](float) { return Bitmap(2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 255)); });
    }

    /// The picture that a renderer which has drawn nothing before makes.
    static Bitmap DrawnWhole() {
        Renderer fresh(480, 270);
        fresh.Draw();
        return fresh.ReadPixels();
    }

    TestEngine mEngine;
    Object& mCanvas = Scene::Get().Create("Canvas").Add<Canvas>(0).Owner();
    Image* mBackdrop = nullptr;
    std::vector<Image*> mSquares;
};

TEST_F(InterfaceDrawing, WhatIsDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    const std::function<void()> changes[] = {
        [] {},
        [&] { mSquares[0]->Area().Offset += Vec2(17.3f, 5.6f); },
        [&] {
            mSquares[1]->Owner().SetLocalEuler({0, 0, 30});
        },
        [&] { mSquares[2]->Owner().SetActive(false); },
        [&] { mSquares[0]->Tint = Rgb(0xff0000); },
        [&] {
            Add(Centered({150, 80}, Vec2(30)), Rgb(0x20ff20, 0.5f));
        },
        // Opaque panels, which hide what lies beneath them: one over part of what changed, then two that cover
        // the screen between them, and a square drawn over the edge of each.
        [&] {
            AddPanel(Stretched(0, 0, 500, 0), Rgb(0x804020));
            mBackdrop->Owner().SetActive(false);
        },
        [&] { AddPanel(Stretched(560, 0, 0, 0), Rgb(0x208040)); },
        [&] {
            mSquares.push_back(&Add(Centered({-70, 0}, Vec2(60)), Rgb(0xffffff, 0.5f)));
        },
        [&] { mSquares.back()->Area().Offset += Vec2(17.3f, 5.6f); },
        // A world in between, which gives up the kept picture.
        [&] {
            Camera& camera = Scene::Get().Create("Camera").Add<Camera>();
            const Screenshot world;
            camera.SetEnabled(false);
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        const Screenshot kept;
        EXPECT_TRUE(kept.Pixels.Pixels == DrawnWhole().Pixels);
    }
}

} // namespace
} // namespace stillpoint
