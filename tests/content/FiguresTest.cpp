/*
 * Steps the enemy figure, the player's arms and the item pictures through the engine and measures
 * the outcome. The Automaton fixture builds one knife enemy, and its tests read world positions of
 * models, hit boxes and blade after exact stretches of animation. The arms are checked by the
 * names of the animator states they pass through, and the pictures by their pixels.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/models/Arms.h"
#include "content/models/EnemyFigure.h"
#include "content/models/ItemPictures.h"
#include "content/models/Weapons.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Picture.h"
#include "support/TestEngine.h"

namespace stillpoint::models {
namespace {

class Automaton : public testing::Test {
protected:
    void Play(const char* state, float seconds) {
        mRoot.Get<Animator>()->Play(state);
        // Steps of 0.01 make the moment exact: 1.58 seconds are 158 steps. Rounding matters,
        // because a product just below a whole number would otherwise lose a step.
        mEngine.Step(static_cast<int>(std::lround(seconds * 100)), 0.01f);
    }

    TestEngine mEngine;
    Object& mRoot = Scene::Get().Create("Enemy");
    EnemyFigure mFigure = AddEnemyFigure(mRoot, "EnemyKnife", 1);
};

TEST_F(Automaton, APlantedFootDoesNotSlideAtRunSpeed) {
    constexpr float kStep = 0.01f;
    const Object& foot = *mFigure[BodyPart::LeftLeg].Model->FindDescendant("Foot");
    std::vector<Vec3> path;
    for (int i = 0; i < 100; ++i) {
        // The root moves at run speed while the animation swings the legs, so a planted foot has
        // to move back under the body just as fast to stay put in the world.
        mRoot.SetPosition(mRoot.Position() + kForward * (kEnemyRunSpeed * kStep));
        mEngine.Step(1, kStep);
        path.push_back(foot.Position());
    }
    const float ground = std::ranges::min(path, {}, [](Vec3 at) { return at.y; }).y + 0.002f;
    int planted = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // A pair of frames counts only if the foot is within 0.002 of its lowest height in both,
        // which leaves out landing and lifting off.
        if (path[i - 1].y > ground || path[i].y > ground) continue;
        ++planted;
        EXPECT_LT(Distance(path[i - 1], path[i]), 0.1f * kEnemyRunSpeed * kStep);
    }
    // Without this, a foot that never stays down would pass, as no pair would have been compared.
    EXPECT_GT(planted, 20);
}

TEST_F(Automaton, TheLeapCarriesBladeAndHitBoxesToThePlayerButNeverPast) {
    Object& eye = Scene::Get().Create("Eye");
    eye.Add<Camera>();
    eye.SetPosition({0, 0.85f, 2.5f});
    Play("knife_attack", 1.58f);
    // The foremost point of the blade, taken from the holder into the world, must come within 0.2
    // of the eye at z = 2.5.
    EXPECT_GT(mFigure.WeaponHolder->ToWorld(kForward * WeaponMesh("Weapon1")->Bounds.Max.z).z, 2.3f);
    EXPECT_LT(Distance(mFigure[BodyPart::Head].Hit->Position(), mFigure[BodyPart::Head].Model->Position()), 0.25f);
    mEngine.Run(0.5f);
    EXPECT_TRUE(mRoot.Get<Animator>()->IsInState("knife_run"));
    // Half a second later the trunk is back over the root, so the leap moved the parts and not the
    // enemy itself.
    EXPECT_LT(mFigure[BodyPart::Trunk].Model->Position().z, 0.1f);

    // With the eye at 1.2 the same moment must leave the head's hit box more than 0.4 short of it,
    // so a leap of fixed length would fail.
    eye.SetPosition({0, 0.85f, 1.2f});
    Play("knife_attack", 1.58f);
    EXPECT_LT(mFigure[BodyPart::Head].Hit->Position().z, 0.8f);
}

TEST_F(Automaton, BothDeathsEndOnTheGroundWithoutTheArmature) {
    mRoot.Find("Armature")->SetActive(false);
    for (const char* death : {"dead_1", "dead_3"}) {
        Play(death, 2);
        for (const FigurePart& part : mFigure.Parts) {
            EXPECT_TRUE(part.Model->IsActiveInScene());
            // Each part has to end between 0.02 and 0.32 above the ground. The second death starts
            // from the pose the first one left.
            EXPECT_NEAR(part.Model->Position().y, 0.17f, 0.15f) << death << " " << part.Model->Name;
        }
    }
}

TEST_F(Automaton, TheOutlineReachesEveryPiece) {
    mFigure[BodyPart::Trunk].Model->Get<MeshRenderer>()->Materials[1].SetFloat("_Outline", 0.7f);
    // Only the trunk's material was set; the step gives the figure the chance to pass the value on
    // to the foot.
    mEngine.Step();
    EXPECT_EQ(mRoot.FindDescendant("Foot")->Get<MeshRenderer>()->Materials[1].GetFloat("_Outline"), 0.7f);
}

TEST(Arms, EveryActionEndsInTheIdleStateThatAllowsTheNext) {
    TestEngine engine;
    Animator& animator = *AddArms(Scene::Get().Create("View")).Root->Get<Animator>();
    // Action and the number of the idle state that follows. After weapon_1_throw the hand is
    // empty, so weapon_0_idle is expected, while weapon_7_throw_1 goes back to weapon_7_idle.
    const std::pair<std::string, std::string> exits[] = {{"0_attack_1", "0"}, {"0_attack_2", "0"}, {"1_attack_1", "1"},
                                                         {"1_attack_2", "1"}, {"1_throw", "0"},    {"2_shoot", "2"},
                                                         {"3_shoot", "3"},    {"4_shoot", "4"},    {"5_throw", "0"},
                                                         {"6_throw", "0"},    {"7_throw", "0"},    {"7_throw_1", "7"}};
    for (const auto& [action, type] : exits) {
        animator.Play("weapon_" + action);
        // Checked at once, so that an action that was never entered is not taken for one that has
        // ended.
        EXPECT_EQ(animator.CurrentState(), "weapon_" + action);
        engine.Run(1.5f);
        EXPECT_EQ(animator.CurrentState(), "weapon_" + type + "_idle");
    }
}

TEST(ItemPictures, EachIsDrawnWholeAndUnlikeTheOthers) {
    TestEngine engine;
    AddItemPictures(Catalogue::Get());
    std::set<std::vector<std::uint8_t>> seen;
    for (const std::string& path : Catalogue::Get().MediaPaths<Picture>()) {
        const std::shared_ptr<const Bitmap> bitmap = LoadPicture(path)->Pixels(1);
        int covered = 0, onRim = 0;
        for (int i = 0; i < bitmap->Width * bitmap->Height; ++i) {
            // Four bytes make a pixel and the fourth is its alpha, so fully clear pixels are
            // skipped.
            if (bitmap->Pixels[4 * i + 3] == 0) continue;
            ++covered;
            // The first row and the first column count as the rim; a drawn pixel there means that
            // the item touches the edge.
            onRim += i < bitmap->Width || i % bitmap->Width == 0;
        }
        EXPECT_GT(covered, bitmap->Width * bitmap->Height / 12) << path;
        EXPECT_EQ(onRim, 0) << path;
        seen.insert(bitmap->Pixels);
    }
    // Equal pictures fall together in the set, so this fails for a duplicate as well as for a
    // missing or additional picture.
    EXPECT_EQ(seen.size(), 23u);
}

} // namespace
} // namespace stillpoint::models
