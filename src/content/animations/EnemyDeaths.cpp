#include "content/animations/EnemyDeaths.h"

#include "content/animations/Skeleton.h"

namespace stillpoint::animations {
namespace {

/// Seconds after its death at which the game removes an enemy.
constexpr float kCorpseTime = 3;

/// Lies still after its last key, and dwindles away before the game removes it.
Clip Dying(Stances keys) {
    keys.push_back({kCorpseTime, keys.back().Value});
    return Through(keys).Size(std::string(kJoints[Trunk].Path), Dwindling());
}

/// On its back, propped a little by its key.
Stance Sprawled(float bounce) {
    return {.Hips = {0, 0.13f + bounce, -0.5f},
            .Lean = {-72, 0, 0},
            .Gaze = {-100 + 150 * bounce, 0, 22},
            .LeftHand = {-0.52f, 0.4f, -0.17f + 3 * bounce},
            .RightHand = {0.5f, 0.16f, -0.12f + 3 * bounce},
            .LeftFoot = {-0.24f, 0.01f + 3 * bounce, -0.12f},
            .RightFoot = {0.2f, 0.01f + 2 * bounce, -0.2f},
            .Toes = {-70, -50}};
}

} // namespace

// Knocked off its feet.
Clip FallBack() {
    const Stance thrown{.Hips = {0, 0.56f, -0.24f},
                        .Lean = {-38, 0, 8},
                        .Gaze = {-20, 0, 0},
                        .LeftHand = {-0.44f, 0.5f, 0.24f},
                        .RightHand = {0.46f, 0.42f, 0.24f},
                        .LeftFoot = {-0.16f, 0.3f, 0.08f},
                        .RightFoot = {0.16f, 0.16f, -0.02f},
                        .Toes = {-40, -20}};
    return Dying({{0, {}},
                  {0.18f, thrown, Ease::Out},
                  {0.48f, Sprawled(0), Ease::In},
                  {0.6f, Sprawled(0.06f), Ease::Out},
                  {0.78f, Sprawled(0), Ease::In}});
}

// The head goes, and the works run down: it reels, drops to its knees and tips on to its face.
Clip Crumple() {
    const Stance jolted{.Hips = {0, 0.48f, -0.07f},
                        .Lean = {-22, 0, 0},
                        .Gaze = {-55, 0, 10},
                        .LeftHand = {-0.56f, 0.42f, 0.08f},
                        .RightHand = {0.56f, 0.46f, 0.08f}};
    const Stance kneeling{.Hips = {0, 0.27f, 0.1f},
                          .Lean = {6, 0, 7},
                          .Gaze = {25, 0, 14},
                          .LeftFoot = {-0.13f, 0.03f, -0.08f},
                          .RightFoot = {0.13f, 0.03f, -0.08f},
                          .Toes = {60, 60}};
    const auto prone = [](float bounce) {
        return Stance{.Hips = {0, 0.17f + bounce, 0.26f},
                      .Lean = {90 - 150 * bounce, 0, 0},
                      .Gaze = {88, 0, 25},
                      .LeftHand = {-0.42f, 0.6f, 0.1f},
                      .RightHand = {0.36f, 0.02f, 0.1f},
                      .LeftFoot = {-0.17f, 0.07f + 3 * bounce, -0.16f},
                      .RightFoot = {0.2f, 0.07f + 2 * bounce, -0.14f},
                      .Toes = {125, 125}};
    };
    return Dying({{0, {}},
                  {0.12f, jolted, Ease::Out},
                  {0.26f, jolted},
                  {0.52f, kneeling, Ease::In},
                  {0.62f, kneeling},
                  {0.92f, prone(0), Ease::In},
                  {1.02f, prone(0.04f), Ease::Out},
                  {1.15f, prone(0), Ease::In}});
}

Keyframes<float> Dwindling() {
    return {{kCorpseTime - 0.35f, 1}, {kCorpseTime - 0.05f, 0.01f, Ease::In}};
}

} // namespace stillpoint::animations
