/*
 * Plays one drawn save after another until the frames are used up, and throws at the first thing
 * that does not hold. Play shares out the frames, PlaySave builds a game from a save, and Torment
 * lets Mischief loose on it between way checks and restarts. The Present callback ties them
 * together: it counts mFrame, which the loops wait for, and runs the checks. Chance, tap counts
 * and sights belong to the whole run, so later saves build on what earlier ones came to.
 */
#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "engine/FaultLines.h"
#include "engine/scene/SceneLoader.h"
#include "playtest/Commands.h"
#include "playtest/monkey/Invariants.h"
#include "playtest/monkey/Mischief.h"
#include "playtest/monkey/Saves.h"
#include "playtest/monkey/Sights.h"
#include "playtest/monkey/WayOn.h"

namespace stillpoint::playtest {
namespace {

constexpr int kDefaultFrames = 100'000;
/// A run this long must have reached every screen, mode and arena; a shorter one only lists them.
constexpr int kFramesToSeeAll = 100'000;
/// A short run gives each save fewer frames, so that it still gets through all kinds, and has turns left for those that
/// stand before what it has not seen.
constexpr int kMostFramesPerSave = 15000, kLeastFramesPerSave = 1500, kLeastSaves = 15;
/// On average.
constexpr int kFramesBetweenWayChecks = 600;
constexpr Vec2 kOtherScreens[] = {{640, 360}, {1024, 768}, {2400, 1080}};

class MonkeyRun {
public:
    explicit MonkeyRun(const Options& options) : mOptions(options), mChance(options.Seed) {}

    void Play(int frames) {
        // 100,000 frames give 6,666 a save; 300,000 would give 20,000 and are held to 15,000. An
        // action may run past the end of its save, so the next end is reckoned from mFrame as it
        // stands.
        const int framesPerSave = std::clamp(frames / kLeastSaves, kLeastFramesPerSave, kMostFramesPerSave);
        for (int turn = 0; mFrame < frames; ++turn) PlaySave(turn, std::min(frames, mFrame + framesPerSave));
        mSights.Print();
        const std::string missed = mSights.Missed();
        if (frames >= kFramesToSeeAll && !missed.empty()) throw std::runtime_error("never reached " + missed);
        fmt::print("{} frames, {} restarts, {} ways on found, the last new sight in frame {}, nothing broken\n", mFrame,
                   mRestarts, mWaysOn, mSights.LookOfLastNewSight());
    }

private:
    void PlaySave(int turn, int lastFrame) {
        const StartingSave save = DrawSave(turn, mChance, mSights);
        const bool localAds = mChance.OneIn(3);
        const Vec2 screen = mChance.OneIn(4) ? mChance.Pick(kOtherScreens) : Vec2(mOptions.Width, mOptions.Height);
        fmt::print("frame {}: {}, {} ads, {}x{}\n", mFrame, save.Description, localAds ? "local" : "scripted", screen.x,
                   screen.y);
        // A crash must not take the progress so far with it.
        std::fflush(stdout);

        TestGame game({.Seed = mOptions.Seed + static_cast<unsigned>(turn),
                       .Saved = save.Values,
                       .Ads = localAds ? AdProvider::Local : AdProvider::Scripted,
                       .ScreenSize = screen});
        Invariants invariants(save.Values);
        // What throws in here passes through the running frame to the catch below, which adds the
        // frame, seed and scene. The count goes up first, so that the message names the frame that
        // failed.
        game.Present = [&] {
            ++mFrame;
            invariants.Check();
            mSights.Look();
            for (const std::string& line : game.Logged->Lines) {
                if (faults::IsFaultLine(line)) throw std::runtime_error("the log says: " + line);
            }
            // Each line is thus read once, and an old one is not searched again in the next frame.
            game.Logged->Lines.clear();
        };
        try {
            Torment(game, lastFrame);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("in frame {} of seed {}, in the scene {}: {}", mFrame, mOptions.Seed,
                                                 SceneLoader::Get().CurrentName(), error.what()));
        }
    }

    void Torment(TestGame& game, int lastFrame) {
        Mischief mischief(game, mChance, mTaps, mSights);
        int nextWayCheck = After(kFramesBetweenWayChecks);
        const int framesBetweenRestarts = (lastFrame - mFrame) * 2 / 3;
        int nextRestart = After(framesBetweenRestarts);
        while (mFrame < lastFrame) {
            mischief.Act();
            // The min brings a last check when an action reaches the end of the save, even if none
            // is due. When a restart is due as well, it waits until after the next action.
            if (mFrame >= std::min(nextWayCheck, lastFrame)) {
                mischief.LetGo();
                RequireWayOn(game, mChance);
                ++mWaysOn;
                nextWayCheck = After(kFramesBetweenWayChecks);
            } else if (mFrame >= nextRestart) {
                mischief.LetGo();
                Restart(game);
                nextRestart = After(framesBetweenRestarts);
            }
        }
        // Whatever was gained since the last restart must be there after one, too.
        Restart(game);
        // Restarting alone does not check anything here; the frame does, through Present.
        game.Step();
    }

    void Restart(TestGame& game) {
        game.Restart();
        ++mRestarts;
    }

    // Int leaves out its upper bound, so a mean of 600 gives 1 to 1,199 frames from now.
    int After(int meanFrames) { return mFrame + mChance.Int(1, 2 * meanFrames); }

    const Options& mOptions;
    Chance mChance;
    TapCounts mTaps;
    Sights mSights;
    int mFrame = 0;
    int mRestarts = 0;
    int mWaysOn = 0;
};

} // namespace

// Returns only when the run held; a failure leaves as an exception.
int Monkey(const Options& options) {
    MonkeyRun(options).Play(options.Frames.value_or(kDefaultFrames));
    return 0;
}

} // namespace stillpoint::playtest
