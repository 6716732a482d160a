#pragma once

#include <string>

#include "engine/render/MeshBuilder.h"

// The paints and small parts that all the toys are made of.
namespace stillpoint::models {

constexpr Paint kBrass = {Rgb(0xe8b445), 0.25f, 0.6f};
constexpr Paint kCopper = {Rgb(0xd9773f), 0.2f, 0.5f};
constexpr Paint kSteel = {Rgb(0xd3dde6), 0.25f, 0.6f};
constexpr Paint kIron = Shiny(Rgb(0x56637a), 0.4f);
constexpr Paint kPorcelain = {Rgb(0xfff1dc), 0.38f, 0.25f};
constexpr Paint kWood = {Rgb(0xa8622f), 0.2f};
constexpr Paint kLeather = {Rgb(0x7a4629), 0.2f};
constexpr Paint kInk = Rgb(0x241f33);
constexpr Paint kCream = {Rgb(0xfff3d6), 0.25f};
constexpr Paint kBlush = {Rgb(0xff7f86), 0.2f};

/// Lacquer. It keeps some of its colour in the shade, so that whatever wears it stands out from the scenery.
constexpr Paint Enamel(std::uint32_t hex) {
    return {Rgb(hex), 0.32f, 0.25f};
}

constexpr Paint kRed = Enamel(0xe8362f);
constexpr Paint kYellow = Enamel(0xffc72e);
constexpr Paint kTeal = Enamel(0x14b0a8);

using Modeller = std::function<void(MeshBuilder& m)>;

/// The mesh of that name, made the first time it is asked for.
SharedMesh Modelled(const std::string& name, const Modeller& build);

/// Faces along z.
void Disc(MeshBuilder& m, Vec3 center, float radius, float depth, Paint paint, int sides = 8);
/// Faces along z. `radius` reaches to the middle of the ring's body.
void Ring(MeshBuilder& m, Vec3 center, float radius, float thickness, Paint paint, int sides = 10);
/// Faces along z.
void Cog(MeshBuilder& m, Vec3 center, float radius, float depth, Paint paint, int teeth = 8);
/// Winds upward from `base`.
void Spring(MeshBuilder& m, Vec3 base, float radius, float height, float wire, Paint paint, int turns = 4);
/// The two bows of a wind-up key, `reach` to each side of a stem that runs `stem` back along -z.
void WindUpKey(MeshBuilder& m, float reach, float stem, Paint paint);
/// Like MeshBuilder::Lathe, about the z axis: a profile of (radius, z).
void LatheAlongZ(MeshBuilder& m, Vec3 base, const std::vector<Vec2>& profile, Paint paint, int sides = 8);

/// With a point straight up.
std::vector<Vec2> StarOutline(int points, float outer, float inner);

} // namespace stillpoint::models
