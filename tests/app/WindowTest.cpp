// The shipped program tells nothing of its state but through its window and its save. So the same steps are first
// rehearsed in this process, and the window must come to show what the rehearsal showed.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "app/VirtualDisplay.h"
#include "engine/input/Input.h"
#include "level/hud/HUDCanvas.h"
#include "level/player/Player.h"
#include "support/Pilot.h"
#include "support/Screenshot.h"

namespace stillpoint {
namespace {

using namespace std::chrono_literals;

constexpr glm::ivec2 kSize{640, 360};
constexpr Rect kWholeScreen{0, 0, kSize.x, kSize.y};
/// A new player, but without the tutorial of level 1, which would turn and walk by itself.
const StoreValues kSave{{"GameHelp", 1}};
/// A look to the right, slow enough to turn as far whether it takes one frame or several.
constexpr Vec2 kDragFrom{400, 250}, kDragTo{500, 250};

/// The share of the pixels in that part of the screen that differ clearly.
float Difference(const Bitmap& a, const Bitmap& b, Rect part = kWholeScreen) {
    constexpr int kClearly = 30;
    int all = 0, different = 0;
    for (int y = static_cast<int>(part.Y); y < part.Y + part.Height; y += 2) {
        for (int x = static_cast<int>(part.X); x < part.X + part.Width; x += 2, ++all) {
            const int at = ((a.Height - 1 - y) * a.Width + x) * 4;
            int distance = 0;
            for (int channel = at; channel < at + 3; ++channel)
                distance += std::abs(a.Pixels[channel] - b.Pixels[channel]);
            different += distance > kClearly;
        }
    }
    return static_cast<float>(different) / static_cast<float>(all);
}

/// What moves by itself changes up to a fifth of the picture; another page, a look or a walk changes over half.
bool IsAlike(const Bitmap& a, const Bitmap& b, Rect part = kWholeScreen) {
    return Difference(a, b, part) < 0.3f;
}

struct Rehearsal {
    struct Page {
        Bitmap Picture;
        Vec2 WayOn;
    };

    Rehearsal() {
        TestGame game({.Saved = kSave, .ScreenSize = kSize});
        game.Boot();
        for (const char* name : {"StartButton", "MapButton", "StartButton"}) {
            game.Run(2);
            Pages.push_back({Screenshot().Pixels, CenterOf(*FindButton(name))});
            game.Touch.TapButton(name);
        }
        game.Step(2);
        Pilot(game).PassOpening();
        game.Run(1);
        Start = Screenshot().Pixels;
        PauseButton = HUDCanvas::instance->Pause->Area().ScreenRect();

        game.Touch.Down(0, kDragFrom);
        game.Step();
        game.Touch.Move(0, kDragTo);
        game.Step(2);
        Turned = Screenshot().Pixels;

        Input::Get().KeyChange(Key::S, true);
        const Vec3 from = Player::instance->Owner().Position();
        for (int frame = 0; frame < 75; ++frame) {
            game.Step();
            if (Distance(from, Player::instance->Owner().Position()) > 0.8f) Walked.push_back(Screenshot().Pixels);
        }
    }

    /// The cover, and the main page and the map under their tutorial.
    std::vector<Page> Pages;
    Bitmap Start, Turned;
    /// Shown once the level's intro is over.
    Rect PauseButton;
    /// From every frame of a walk but its first steps.
    std::vector<Bitmap> Walked;
};

class ShippedGame : public testing::Test {
protected:
    ShippedGame() {
        Store prepared(mSaveFile);
        for (const auto& [key, value] : kSave) prepared.Set(key, value);
    }

    /// Waits until the window passes the test. The limit only keeps a failure from taking for ever.
    bool Shows(const std::function<bool(const Bitmap&)>& test, std::chrono::seconds limit = 120s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (mProgram->IsRunning() && std::chrono::steady_clock::now() < end) {
            if (test(mDisplay.Grab())) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    bool Shows(const Bitmap& picture) {
        return Shows([&](const Bitmap& shown) { return IsAlike(shown, picture); });
    }

    /// Clicks again for as long as the page stays: its button may not have come to rest yet.
    bool ClickOn(const Rehearsal::Page& page) {
        mDisplay.MoveMouse(page.WayOn);
        for (int clicks = 0; clicks < 30; ++clicks) {
            mDisplay.Send({"click", "1"});
            if (Shows([&](const Bitmap& shown) { return !IsAlike(shown, page.Picture); }, 4s)) return true;
        }
        return false;
    }

    TempFolder mFolder;
    const std::string mSaveFile = mFolder.PathOf("save.db");
    VirtualDisplay mDisplay{kSize};
    std::optional<ChildProcess> mProgram;
};

TEST_F(ShippedGame, IsClickedFromTheCoverIntoLevelOneAndLooksAndWalks) {
    const Rehearsal rehearsal;
    const auto hasWalked = [&](const Bitmap& shown) {
        return std::ranges::any_of(rehearsal.Walked, [&](const Bitmap& step) { return IsAlike(shown, step); });
    };
    ASSERT_FALSE(IsAlike(rehearsal.Start, rehearsal.Turned)) << "the look is too short to be seen";
    ASSERT_FALSE(hasWalked(rehearsal.Turned)) << "the walk is too short to be seen";

    mProgram.emplace(
        std::vector<std::string>{"env", mDisplay.Variable(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                 std::filesystem::read_symlink("/proc/self/exe").replace_filename("stillpoint"),
                                 "--size", fmt::format("{}x{}", kSize.x, kSize.y), "--save", mSaveFile});
    for (const Rehearsal::Page& page : rehearsal.Pages) {
        ASSERT_TRUE(Shows(page.Picture)) << "page " << &page - rehearsal.Pages.data();
        ASSERT_TRUE(ClickOn(page)) << "page " << &page - rehearsal.Pages.data();
    }
    ASSERT_TRUE(Shows([&](const Bitmap& shown) {
        return IsAlike(shown, rehearsal.Start) && IsAlike(shown, rehearsal.Start, rehearsal.PauseButton);
    })) << "level 1 did not begin";

    mDisplay.MoveMouse(kDragFrom);
    mDisplay.Send({"mousedown", "1"});
    mDisplay.MoveMouse(kDragTo);
    ASSERT_TRUE(Shows(rehearsal.Turned)) << "the drag did not turn the view";
    mDisplay.Send({"mouseup", "1"});

    // Step by step, so that the player cannot get past the rehearsed walk unseen.
    ASSERT_TRUE(Shows([&](const Bitmap& shown) {
        if (hasWalked(shown)) return true;
        mDisplay.Send({"keydown", "s", "sleep", "0.5", "keyup", "s"});
        return false;
    })) << "the key did not walk";

    EXPECT_EQ(mProgram->End(SIGTERM), 0);
    EXPECT_EQ(Store(mSaveFile).GetInt("GameHelpMenu1"), 1);
}

} // namespace
} // namespace stillpoint
