/*
 * Covers the scene's objects, components, references, timed calls, loading, media and pausing.
 * Many tests read a shared string, trace, to which components and callbacks add a character as
 * they run, so one comparison checks both what happened and in which order. The fixture clears it
 * before each test, and time passes just when a test calls Step or Run.
 */
#include <atomic>

#include "engine/Log.h"
#include "engine/Scenery.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/CopyMap.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tweens.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

std::string trace;

// The letter is written in capitals at the start and in lower case per frame. The template gives
// each letter its own type, which lets a test rank them in the step order.
template <char Letter>
struct Traced : Component {
    void OnStart() override {
        trace += Letter;
        if (AtStart) AtStart();
    }
    void OnFrame() override { trace += static_cast<char>(std::tolower(Letter)); }
    void OnDisable() override { trace += '-'; }
    void OnAppPause(bool paused) override { trace += paused ? '(' : ')'; }

    std::function<void()> AtStart;
};

struct Bell : Component {
    void Ring() { trace += '!'; }
    Routine RingTwice() {
        for (int i = 0; i < 2; ++i) {
            co_await Wait{0.5f};
            Ring();
        }
    }
};

struct SceneTest : testing::Test, TestEngine {
    using TestEngine::Run;

    SceneTest() { trace.clear(); }
    static Object& New(std::string name = "") { return Scene::Get().Create(std::move(name)); }
};

TEST_F(SceneTest, AnglesFollowTheSpaceConventions) {
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * kForward, -kUp));
    // Angles come back within 0 to 360, so -10 reads as 350 and -100 as 260.
    EXPECT_TRUE(IsNear(ToEuler(FromEuler({-10, -100, 30})), {350, 260, 30}, 0.01f));
    // Looking straight up, yaw and roll turn about the same axis. The test expects the whole turn
    // as yaw, with a wider tolerance near that pole.
    EXPECT_TRUE(IsNear(ToEuler(FromEuler({-90, 40, 0})), {270, 40, 0}, 0.05f));
    EXPECT_TRUE(IsNear(LookRotation({1, -2, -3}) * kForward, Normalized(Vec3(1, -2, -3))));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenLetGo) {
    Object& parent = New();
    Object& tip = parent.AddChild("Arm", {0, 0, 1}).AddChild("Tip", {0, 0, 1});
    EXPECT_TRUE(IsNear(tip.Position(), {0, 0, 2}));
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    // The tip is 2 ahead; the scale doubles that to 4 and the quarter turn points it along x.
    EXPECT_TRUE(IsNear(parent.Find("Arm/Tip")->Position(), {4, 0, 0}));

    // Letting go keeps the world position and direction, so the local values have to be worked out
    // anew.
    tip.SetParent(nullptr);
    parent.SetPosition({9, 9, 9});
    EXPECT_TRUE(IsNear(tip.Position(), {4, 0, 0}));
    EXPECT_TRUE(IsNear(tip.Forward(), kRight));
    EXPECT_EQ(parent.Find("Arm/Tip"), nullptr);
}

TEST_F(SceneTest, ComponentsStartOnceAndStepInTheDeclaredOrder) {
    Scene::Get().SetStepOrder({typeid(Traced<'A'>), typeid(Traced<'B'>)});
    Object& hidden = New();
    hidden.Add<Traced<'C'>>();
    // Hidden before its first step, C neither starts nor reports being disabled.
    hidden.SetActive(false);
    New().Add<Traced<'B'>>().AtStart = [] { New().Add<Traced<'A'>>(); };
    New().Add<Traced<'A'>>();
    Step();
    // A goes before B although it was added later. The A that B makes while starting still starts
    // and steps within the same frame.
    EXPECT_EQ(std::exchange(trace, ""), "ABAaab");

    hidden.SetActive(true);
    Step();
    hidden.SetActive(false);
    hidden.SetActive(true);
    Step();
    // C has no declared rank and comes last here. Hiding it adds the dash, and showing it again
    // brings no second start.
    EXPECT_EQ(trace, "Caabc-aabc");
}

TEST_F(SceneTest, RefsEmptyAtTheEndOfTheFrameAndStayEmpty) {
    Object& parent = New();
    const Ref<Object> child = parent.AddChild("Child");
    const Ref<Component> component = child->Add<Traced<'A'>>();
    parent.Destroy();
    EXPECT_TRUE(child);
    Step();
    // New objects follow the destroyed ones, so a Ref that looked at a reused place alone would
    // come back to life.
    for (int i = 0; i < 5; ++i) New();
    EXPECT_FALSE(child);
    EXPECT_FALSE(component);
    // The component was destroyed before its first start, so it leaves no mark, not even a dash.
    EXPECT_EQ(trace, "");
    EXPECT_DEATH(child->Destroy(), "destroyed");
}

TEST_F(SceneTest, DelayedCallsAndRoutinesRunOnScaledTimeWhileHiddenButNotOnceDestroyed) {
    auto& kept = New().Add<Bell>();
    auto& dropped = New().Add<Bell>();
    for (auto* component : {&kept, &dropped}) {
        component->Owner().SetActive(false);
        component->CallLater(0.5f, &Bell::Ring);
        component->RingTwice();
    }
    dropped.Owner().Destroy();
    Time::Get().SetScale(0.5f);
    // Half a second at half scale takes 30 steps, so nothing may ring after 29.
    Step(29);
    EXPECT_EQ(trace, "");
    Step();
    // One ring is from the delayed call and one from the routine, both on the hidden survivor. The
    // routine's second wait gives the third.
    EXPECT_EQ(trace, "!!");
    Run(5);
    EXPECT_EQ(trace, "!!!");
}

TEST_F(SceneTest, TweensIgnoreTheTimeScaleAndChain) {
    Time::Get().SetScale(0.03f);
    Object& object = New();
    Tweens::Get().MoveLocal(object, {1, 0, 0}, {0.25f, Ease::OutBack, [&] {
                                                    Tweens::Get().Move(object, {5, 0, 0}, {1});
                                                }});
    Step(5);
    // OutBack overshoots its goal before settling, so x is past 1 while the first tween is still
    // running.
    EXPECT_GT(object.Position().x, 1);
    Run(0.5f);
    const Vec3 halfway = object.Position();
    EXPECT_GT(halfway.x, 2);
    Tweens::Get().Stop(object);
    Run(1);
    // Compared exactly, as a stopped tween must leave the object where it was, neither finishing
    // nor going back.
    EXPECT_EQ(object.Position(), halfway);
}

TEST_F(SceneTest, ALoadWaitsForTheFrameAndSparesPersistentObjects) {
    Catalogue::Get().AddScene("Next", {[] { New("Built"); }, {[] { trace += '1'; }, [] { trace += '2'; }}});
    const Ref<Object> old = New(), kept = New().AddChild("Kept");
    // Persistence is set on the root and covers its child, which is the object being watched.
    kept->Root().MakePersistent();
    SceneLoader& loader = SceneLoader::Get();

    const LogCapture log;
    loader.Load("Unknown");
    loader.LoadInBackground("Next");
    Step();
    // Preparation fills the first 0.9 of the progress, so one of two steps done gives 0.45. It
    // then waits at 0.9 for AllowFinish.
    EXPECT_FLOAT_EQ(loader.Progress(), 0.45f);
    Step(5);
    EXPECT_FLOAT_EQ(loader.Progress(), 0.9f);
    EXPECT_EQ(trace, "12");
    loader.AllowFinish();
    EXPECT_TRUE(old);
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_NE(Scene::Get().Find("Built"), nullptr);
    EXPECT_EQ(log.Count("Unknown"), 1);
}

TEST_F(SceneTest, AFrameThatGivesWayToAnotherSceneIsNotDrawnUnlessTheLoadShowsItsProgress) {
    Catalogue::Get().AddScene("Next", {[] { New("Built"); }});
    std::string drawn;
    Present = [&] { drawn += Scene::Get().Find("Built") ? 'n' : 'o'; };
    Step();
    SceneLoader::Get().Load("Next");
    Step(2);
    // Two steps add one letter: the frame in which the old scene gives way is not presented.
    EXPECT_EQ(drawn, "on");
    SceneLoader::Get().LoadInBackground("Next");
    Step();
    SceneLoader::Get().AllowFinish();
    Step();
    // A background load draws both its waiting frame and the one in which it finishes.
    EXPECT_EQ(drawn, "onnn");
    EXPECT_NE(Scene::Get().Find("Built"), nullptr);
}

TEST_F(SceneTest, MakingAllMediaOfAKindMakesEachOnceAndNoneOfAnother) {
    Catalogue& catalogue = Catalogue::Get();
    // Atomic, so the count holds even if makers run on several threads at once.
    std::atomic<int> made = 0;
    constexpr int kCount = 40;
    for (int i = 0; i < kCount; ++i) {
        catalogue.AddMedia<int>(std::to_string(i), [&made, i] {
            ++made;
            return i;
        });
    }
    // It shares the name "0" with an int, which shows that media are told apart by type as well as
    // name.
    catalogue.AddMedia<float>("0", [&made] {
        ++made;
        return 0.0f;
    });
    EXPECT_EQ(*catalogue.Load<int>("7"), 7);
    catalogue.MakeAll<int>();
    EXPECT_EQ(made, kCount);
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(*catalogue.Load<int>(std::to_string(i)), i);
    EXPECT_EQ(made, kCount) << "each was kept";
}

TEST_F(SceneTest, ACopyPointsAtItsOwnParts) {
    struct Pointer : Copyable<Pointer> {
        void Relink(const CopyMap& copies) override {
            // Redirect changes a reference whose target was copied along and leaves others alone,
            // so Outside still names the same object in both.
            copies.Redirect(Inside);
            copies.Redirect(Outside);
        }
        Ref<Object> Inside, Outside;
    };
    Object& original = New();
    auto& pointer = original.Add<Pointer>();
    pointer.Inside = original.AddChild("Part");
    pointer.Outside = New();

    Object& copy = Scene::Get().Copy(original, nullptr);
    EXPECT_EQ(copy.Get<Pointer>()->Inside.Get(), copy.Find("Part"));
    EXPECT_EQ(copy.Get<Pointer>()->Outside, pointer.Outside);
}

TEST_F(SceneTest, ACoveredOrMinimisedGameStandsStillAndIsToldOnce) {
    New().Add<Traced<'A'>>();
    Engine& engine = Engine::Get();
    engine.AddService([] { trace += '.'; });
    Step();
    engine.SetCovered(true);
    Step();
    engine.SetMinimised(true);
    Step();
    engine.SetCovered(false);
    engine.SetMinimised(false);
    Step(1, 60);
    // Covered, the service still runs but the component does not; minimised, neither does. The two
    // states overlap yet give one pair of brackets.
    EXPECT_EQ(trace, ".Aa(.).a");
    // The step of 60 seconds after the pause is cut to 0.1.
    EXPECT_FLOAT_EQ(Time::Get().Delta(), 0.1f);
}

TEST_F(SceneTest, WholeRandomNumbersCoverTheHalfOpenRangeEvenly) {
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[Random::Get().Int(-1, 2)];
    EXPECT_EQ(counts.size(), 3u);
    // The expected spread is about 26 around 1000, so a margin of 100 allows nearly four times
    // that.
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
}

} // namespace
} // namespace stillpoint
