#include <fmt/core.h>

#include <future>
#include <nlohmann/json.hpp>

#include "content/arenas/Arenas.h"
#include "core/SceneLoadManager.h"
#include "core/StoreKeys.h"
#include "engine/audio/SoundDevice.h"
#include "engine/scene/SceneLoader.h"
#include "levels/main/MainLevelData.h"
#include "playtest/Commands.h"
#include "playtest/bench/Crowd.h"
#include "playtest/bench/Gauges.h"
#include "playtest/bench/MenuTour.h"
#include "support/Screenshot.h"

namespace stillpoint::playtest {
namespace {

constexpr int kFullRunFrames = 900;
constexpr int kFullRunLoads = 200;
/// Frames on each menu page that is held still: four seconds.
constexpr int kFullRunMenuFrames = 120;
/// No player gets from the cover into a level sooner.
constexpr float kSecondsInMenu = 1;
/// Time takes this many frames to reach its full speed.
constexpr int kRunUpFrames = 60;
/// A run gives up when fewer than one frame in so many has the field at its fullest.
constexpr int kPatience = 20;

/// Asks for the first level that is played in an arena, as its button does.
void RequestLevelIn(std::string_view scene) {
    const LevelTable& levels = MainLevelData::Data();
    const auto level = std::ranges::find(levels, scene, &LevelRow::Scene);
    if (level == levels.end()) return SceneLoadManager::instance.LoadEndless();
    SceneLoadManager::instance.LoadMainLevel(static_cast<int>(level - levels.begin()));
}

/// The game with its picture and its sound, as the shipped program runs it.
class Rig {
public:
    explicit Rig(const Options& options) {
        const Vec2 screenSize(options.Width, options.Height);
        std::future<void> making = std::async(std::launch::async, [&] {
            // A player who has seen the menus' tutorials.
            mGame.emplace(TestGameSetup{.Seed = options.Seed,
                                        .Saved = {{kMenuHelp1DoneKey, 1}, {kMenuHelp2DoneKey, 1}},
                                        .ScreenSize = screenSize});
            Game::PrepareMedia();
        });
        Screenshot::Open(screenSize);
        mSound.emplace(SoundDevice::Output::Loopback);
        making.get();
    }

    void MeasureStart() {
        Frame(true);
        Screenshot::WaitForDrawing();
        Report("start_ms", MillisecondsSinceLaunch());
        for (float waited = 0; waited < kSecondsInMenu; waited += kFrameSeconds) Frame(true);
    }

    void MeasureMenus(int stillFrames) {
        const Readings times = MenuTour([&] { Frame(true); }).Walk(stillFrames);
        Screenshot::WaitForDrawing();
        Report("menu_ms_p50", times.Median());
        Report("menu_ms_p99", times.Percentile(99));
    }

    void MeasureFirstLoads() {
        Readings loads;
        for (const arenas::ArenaPlan& plan : arenas::Plans()) {
            const double took = Milliseconds([&] { Load(plan.Scene); });
            fmt::print("arena {:4} {:6.1f} ms, {:.0f} MB\n", plan.Scene, took, ResidentMegabytes());
            loads.Add(took);
        }
        Report("load_ms_max", loads.Most());
    }

    void MeasureGrowth(int loads) {
        const auto plans = arenas::Plans();
        const double before = ResidentMegabytes();
        // Counted so as to end in the arena that is loaded now, since one arena takes more memory than another.
        for (int left = loads; left > 0; --left) Load(plans[plans.size() - 1 - (left - 1) % plans.size()].Scene);
        fmt::print("{} further loads\n", loads);
        Report("rss_growth_mb", ResidentMegabytes() - before);
    }

    void MeasureCrowd(int frames) {
        Crowd crowd(*mGame);
        for (int i = 0; i < kRunUpFrames; ++i) {
            crowd.Pace();
            Frame(true);
        }
        MeasureFrames(crowd, frames, "frame", true);
        MeasureFrames(crowd, frames, "sim", false);
    }

    void Finish() {
        Report("rss_mb", PeakResidentMegabytes());
        fmt::print("{}\n", mFigures.dump());
    }

private:
    /// One turn of the program's loop, run flat out as it is when late: a drawn frame is left drawing while the next
    /// one is stepped.
    void Frame(bool drawn) {
        mGame->Present = drawn ? Screenshot::DrawLate : nullptr;
        mGame->Step();
        mGame->Present = nullptr;
        mSound->Update();
    }

    /// The frame of the request, at whose end the scene changes, and then the new scene's first frame, drawn.
    void Load(std::string_view scene) {
        RequestLevelIn(scene);
        Frame(true);
        Frame(true);
        Screenshot::WaitForDrawing();
        if (SceneLoader::Get().CurrentName() != scene) throw std::runtime_error("An arena did not load");
    }

    /// Only frames with the field at its fullest count.
    void MeasureFrames(Crowd& crowd, int frames, const std::string& name, bool drawn) {
        Readings times, enemies, enemiesInView, shots, shotsInView;
        int played = 0;
        while (times.Count() < frames) {
            if (++played > frames * kPatience) throw std::runtime_error("The field did not stay at its fullest");
            crowd.Pace();
            const double took = Milliseconds([&] { Frame(drawn); });
            mSound->Render(kFrameSeconds);
            const Census census = Census::Take();
            if (!census.IsFullest()) continue;
            times.Add(took);
            enemies.Add(census.Enemies);
            enemiesInView.Add(census.EnemiesInView);
            shots.Add(census.Shots);
            shotsInView.Add(census.ShotsInView);
        }
        Screenshot::WaitForDrawing();
        const auto spread = [](const Readings& counts) {
            return fmt::format("{}/{}/{}", counts.Least(), counts.Median(), counts.Most());
        };
        fmt::print("{} of {} frames {} drawing had the field at its fullest; the slowest took {:.1f} ms\n", frames,
                   played, drawn ? "with" : "without", times.Most());
        fmt::print("  least/median/most: enemies {} (in view {}), shots {} (in view {}), and the boss in view\n",
                   spread(enemies), spread(enemiesInView), spread(shots), spread(shotsInView));
        Report(name + "_ms_p50", times.Median());
        Report(name + "_ms_p99", times.Percentile(99));
    }

    void Report(const std::string& key, double figure) {
        mFigures[key] = std::round(figure * 100) / 100;
        fmt::print("{} {:.2f}\n", key, figure);
        std::fflush(stdout);
    }

    std::optional<TestGame> mGame;
    std::optional<SoundDevice> mSound;
    nlohmann::json mFigures;
};

} // namespace

int Bench(const Options& options) {
    const int frames = options.Frames.value_or(kFullRunFrames);
    Rig rig(options);
    rig.MeasureStart();
    rig.MeasureMenus(std::min(frames, kFullRunMenuFrames));
    rig.MeasureFirstLoads();
    // A run of fewer frames makes fewer loads too.
    rig.MeasureGrowth(std::min(frames, kFullRunLoads));
    rig.MeasureCrowd(frames);
    rig.Finish();
    return 0;
}

} // namespace stillpoint::playtest
