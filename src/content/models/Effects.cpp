/*
 * Composes each game effect from layered emitters and puts them on an object. RecipeOf maps an
 * Effect to a list, AddEmitters turns the list into particle systems, and AddEffect works out from
 * the same list how long the whole lasts. Recipes are returned by value, so one can start from
 * another and add to it or adjust its copy. Order matters for the first entry alone, since that is
 * the one that goes on the root itself.
 */
#include "content/models/Effects.h"

#include "content/models/Emitters.h"

namespace stillpoint::models {
namespace {

using Recipe = std::vector<Emitter>;

const std::vector<Color> kMetals{Rgb(0xf2bd45), Rgb(0xf2bd45), Rgb(0xe0834a), Rgb(0xd3dde6)};
const std::vector<Color> kPaintwork{Rgb(0xf0443a), Rgb(0xfff1dc), Rgb(0x22bfb4), Rgb(0xffcf3d)};
const std::vector<Color> kSugar{Rgb(0xff5c9a), Rgb(0x4fe0c0), Rgb(0xffd84a), Rgb(0x9d7bff), Rgb(0x5cc4ff)};
const std::vector<Color> kStarlight{Rgb(0xffd93d), Rgb(0xfff3b0)};
constexpr Color kWarmLight = Rgb(0xffd58a);

/// A blow lands at the middle of a body part: its particles start farther out, where they can be seen.
Recipe Outside(float radius, Recipe recipe) {
    for (Emitter& emitter : recipe) {
        // Replaces whatever radius the builder chose: in Punch the sparks go from 0.05 and the
        // stars from 0.2 to 0.22. Emitters without speed, such as a flash, must stay in the middle
        // and are passed over.
        if (emitter.Speed.High > 0) emitter.Radius = radius;
    }
    return recipe;
}

// Thick clouds that burst out, are braked hard by the drag and then rise, as the gravity is
// negative. Size, speed and life are upper limits: the fire in Blast, given 0.95, 15 and 0.5, gets
// sizes from 0.475, speeds from 4.5 and lives from 0.275.
Emitter Billows(SharedMesh shape, int count, float size, float speed, float life, std::vector<Color> colors) {
    return {.Look = ParticleLook::Solid,
            .Shape = std::move(shape),
            .Burst = count,
            .Life = {life * 0.55f, life},
            .Speed = {speed * 0.3f, speed},
            .Radius = size * 0.4f,
            .Gravity = -5,
            .Drag = 5,
            .Spin = 90,
            .Size = {size * 0.5f, size},
            .Growth = 2.2f,
            .Colors = std::move(colors)};
}

Recipe BulletHit() {
    return {Flash(0.5f, 0.1f, kWarmLight), Pop(0.45f, 0.09f), Sparks(14, 5, 0.3f), Smoke(4, 0.16f, 1, 0.6f),
            Debris(ShardBit(), 7, 0.08f, 3, {Rgb(0xcdbba5)})};
}

// `scale` enlarges sizes and speeds, `plenty` multiplies the number of sparks and pieces, and
// neither changes how long anything lives. BossDeath, with 3 and 2, gets 24 sparks at up to 18 and
// 18 cogs of up to 0.54, but still one flash and four puffs.
Recipe Clockwork(float scale, int plenty) {
    return {Flash(0.7f * scale, 0.1f, kWarmLight),
            Pop(0.75f * scale, 0.08f),
            Sparks(12 * plenty, 6 * scale, 0.3f),
            Debris(CogBit(), 9 * plenty, 0.18f * scale, 3.6f * scale, kMetals),
            Debris(SpringBit(), 4 * plenty, 0.22f * scale, 3.6f * scale, {Rgb(0xd3dde6)}),
            Debris(ShardBit(), 14 * plenty, 0.13f * scale, 4.5f * scale, kPaintwork),
            Smoke(4, 0.22f * scale, 1.5f * scale, 0.6f)};
}

Recipe Punch() {
    Emitter stars = Debris(StarBit(), 7, 0.2f, 3.6f, kStarlight);
    // Debris lives up to 0.95 seconds, too long for a quick blow, so the stars are cut short.
    stars.Life = {0.25f, 0.4f};
    stars.Cone = 100;
    return {Flash(0.8f, 0.1f, kWarmLight), Pop(0.9f, 0.1f), Sparks(12, 5, 0.18f, {Rgb(0xfff6dc)}), stars};
}

Recipe KnockOut() {
    Recipe recipe = Clockwork(1, 1);
    recipe.push_back(Debris(StarBit(), 8, 0.22f, 4, kStarlight));
    return recipe;
}

Recipe WeaponBlow() {
    Recipe recipe = Clockwork(1, 1);
    recipe.push_back(Sparks(18, 10, 0.2f, {Rgb(0xc8f0ff), Rgb(0xffffff)}));
    return recipe;
}

Recipe Blast() {
    Emitter embers = Sparks(40, 20, 0.6f);
    // About twice the usual size of sparks, to be seen beside a flash of 7.
    embers.Size = {0.06f, 0.12f};
    return {Flash(7, 0.2f, Rgb(0xffb45a)),
            Pop(6, 0.14f),
            Billows(FireBit(), 22, 0.95f, 15, 0.5f, {Rgb(0xfff3a8), Rgb(0xffe04f), Rgb(0xffb02e)}),
            Billows(CloudBit(), 12, 0.6f, 14, 1.1f, {Rgb(0x6b6172), Rgb(0x8d8290), Rgb(0xb0a5a8)}),
            embers,
            Debris(ShardBit(), 16, 0.3f, 12, {Rgb(0xe8362f), Rgb(0x8a4626)}),
            Debris(CogBit(), 6, 0.26f, 10, kMetals)};
}

Recipe BossHit() {
    return {Flash(1.1f, 0.12f, kWarmLight), Pop(1.5f, 0.1f), Sparks(18, 8, 0.3f), Debris(CogBit(), 4, 0.3f, 5, kMetals),
            Debris(ShardBit(), 12, 0.28f, 5.5f, {Rgb(0xfff1dc), Rgb(0xe8336f)})};
}

Recipe BossDeath() {
    Recipe recipe = Clockwork(3, 2);
    recipe.push_back(Billows(FireBit(), 14, 0.9f, 11, 0.55f, {Rgb(0xffe36b), Rgb(0xffb02e), Rgb(0xfff6dc)}));
    recipe.push_back(Debris(StarBit(), 16, 0.6f, 12, kStarlight));
    return recipe;
}

Recipe Candy() {
    // The lollipops get plain white, which leaves the pink and white of their own rings as
    // painted; any other colour would tint both.
    return {Flash(0.7f, 0.12f, Rgb(0xff9cc8)), Debris(SweetBit(), 14, 0.22f, 4.2f, kSugar),
            Debris(LollipopBit(), 4, 0.32f, 3.6f, {Color{}}), Debris(StarBit(), 12, 0.09f, 5, kSugar),
            Smoke(5, 0.26f, 1.6f, 0.6f, Rgb(0xffc2e0, 0.6f))};
}

Recipe RecipeOf(Effect effect) {
    constexpr float kBodyDepth = 0.22f;
    // There is no default, so that a compiler can warn of an effect without a case. Candy leaves
    // the switch for the return below, which also gives every path a value.
    switch (effect) {
        case Effect::BulletHit: return BulletHit();
        case Effect::HeadHit: return Clockwork(1, 1);
        case Effect::Punch: return Outside(kBodyDepth, Punch());
        case Effect::KnockOut: return Outside(kBodyDepth, KnockOut());
        case Effect::WeaponBlow: return Outside(kBodyDepth, WeaponBlow());
        case Effect::Blast: return Blast();
        case Effect::BossHit: return BossHit();
        case Effect::BossDeath: return BossDeath();
        case Effect::Candy: break;
    }
    return Candy();
}

} // namespace

float AddEffect(Object& root, Effect effect) {
    // Particles are sent a step after the effect starts.
    constexpr float kSlack = 0.2f;
    const Recipe recipe = RecipeOf(effect);
    AddEmitters(root, recipe, true);
    // All the emitters send their particles in one burst, so the longest life decides. For Punch
    // that is the stars' 0.4, giving 0.6 seconds; for Blast the dark billows' 1.1, giving 1.3. The
    // recipe must not be empty, as there would be no greatest.
    return std::ranges::max(recipe, {}, [](const Emitter& emitter) { return emitter.Life.High; }).Life.High + kSlack;
}

} // namespace stillpoint::models
