/*
 * Supplies larger furnishings for the toymaker's rooms, pairing drawn shapes with simple solids
 * where a piece needs them. Most functions move the arena to a spot and yaw first, so sizes and
 * offsets inside are local. The giant toys share one helper and add further boxes where a single
 * one would fit the figure badly.
 */
#include "content/arenas/toymaker/Furnishings.h"

#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {

void Workbench(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color frame) {
    Table(arena, spot, yaw, size, kPine, frame);
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        // The vice sits on the bench's +x end, its jaw reaching 0.01 above the top; yaw decides
        // which way that end points.
        const Vec3 jaw{size.x / 2 + 0.04f, size.y - 0.07f, 0};
        model.BevelBox(jaw, {0.07f, 0.16f, 0.3f}, 0.015f, kWalnut);
        model.Tube(jaw, jaw + kRight * 0.12f, 0.02f, kHoopIron, 6);
        model.Tube(jaw + Vec3(0.11f, -0.13f, -0.04f), jaw + Vec3(0.11f, 0.07f, 0.02f), 0.012f, kOldBrass, 4);
        model.Box(kUp * 0.17f, {size.x - 0.3f, 0.03f, size.z - 0.26f}, frame.Shaded(0.85f));
        ToyRow(arena, kUp * 0.185f, {size.x - 0.5f, 0.24f}, {ToyParcel, ToyPaintPot, ToyDrum});
        // Shavings.
        for (int i = 0; i < 14; ++i) {
            // Shavings scatter past the bench's edges, to one and a half times its half-length and
            // beyond twice its half-depth.
            const Vec3 place{arena.Chance.Float(-0.75f, 0.75f) * size.x, 0, arena.Chance.Float(-1.1f, 1.1f) * size.z};
            arena.Backdrop.At({place, {0, arena.Chance.Float(0, 360), 0}}, [&] {
                arena.Backdrop.TaperedBox({}, {0.1f, 0.035f}, {0.03f, 0.035f}, 0.02f, Rgb(0xe6cc9c));
            });
        }
    });
}

// The solid is given for a toy of size 1 and scaled here, so its proportions hold at any size.
void GiantToy(Arena& arena, Toy toy, Vec2 spot, float yaw, float size, Color color, Vec3 solid) {
    arena.At(spot, yaw, [&] {
        PutToy(arena.Model, toy, {}, 0, size, color);
        arena.SolidBox({}, solid * size);
    });
}

void GiantBear(Arena& arena, Vec2 spot, float yaw, float size, Color fur) {
    GiantToy(arena, ToyBear, spot, yaw, size, fur, {0.46f, 0.92f, 0.42f});
    // A second, low box covers the wider lower part and is shifted forward. At size 2 it is 1.4
    // wide and 0.44 high, against 0.92 and 1.84 for the upright one.
    arena.At(spot, yaw, [&] { arena.SolidBox({0, 0, 0.1f * size}, Vec3(0.7f, 0.22f, 0.56f) * size); });
}

void GiantHorse(Arena& arena, Vec2 spot, float yaw, float size, Color coat) {
    GiantToy(arena, ToyHorse, spot, yaw, size, coat, {1.05f, 0.15f, 0.35f});
    arena.At(spot, yaw, [&] {
        // The solids leave a space open between 0.15 and 0.39 of the size, under the body; the
        // barrier box spans it, from the floor up to 0.9.
        arena.SolidBox({0, 0.39f * size, 0}, Vec3(0.6f, 0.24f, 0.2f) * size);
        arena.BarrierBox({}, Vec3(1, 0.9f, 0.35f) * size);
    });
}

void BlockPile(Arena& arena, Vec2 spot, float yaw) {
    constexpr float kEdge = 0.62f;
    arena.At(spot, yaw, [&] {
        int paint = arena.Chance.Int(0, 3);
        // The index rises without wrapping, so kToyPaints must reach two entries past the highest
        // start. The lower blocks are 0.7 apart and 0.62 wide, which leaves 0.08 for their random
        // turns.
        for (const Vec3& base : {Vec3(-0.35f, 0, 0), Vec3(0.35f, 0, 0), Vec3(0.04f, kEdge, 0)})
            PutToy(arena.Model, ToyBlock, base, arena.Chance.Float(-9, 9), kEdge, kToyPaints[paint++]);
        arena.SolidBox({}, {0.7f + kEdge, kEdge, kEdge});
        arena.SolidBox({0.04f, kEdge, 0}, Vec3(kEdge));
    });
}

void HangingToy(Arena& arena, Toy toy, Vec3 base, float size, float ceiling, Color color) {
    const float yaw = arena.Chance.Float(0, 360);
    arena.Turning(base, kUp, arena.Chance.Float(10, 20), [&](MeshBuilder& model) {
        PutToy(model, toy, {}, yaw, size, color);
        // The ceiling is an absolute height, while this frame starts at base, so base.y is taken
        // off.
        model.Tube(kUp * (0.25f * size), kUp * (ceiling - base.y), 0.008f, kToyBlack, 3);
    });
}

void Rug(Arena& arena, Area area, Color field, Color border) {
    constexpr float kPile = 0.012f;
    MeshBuilder& flat = arena.Backdrop;
    // The longer side is turned onto local x, so the pattern runs along the rug whichever way the
    // area lies. Border, field and diamonds are raised one step of 0.012 each to keep their faces
    // apart.
    arena.At(area.Center(), area.Size().x >= area.Size().y ? 0 : 90, [&] {
        const Vec2 size{std::max(area.Size().x, area.Size().y), std::min(area.Size().x, area.Size().y)};
        flat.Tile(kUp * kPile, size, border);
        flat.Tile(kUp * (2 * kPile), size - 0.3f, field);
        ForBays(size.x - 0.5f, size.y * 0.6f, [&](float x, float pitch) {
            flat.At({{x, 3 * kPile, 0}, {0, 45, 0}},
                    [&] { flat.Tile({}, Vec2(pitch * 0.5f), Mix(field, border, 0.5f)); });
        });
    });
}

// Each entry holds an angle in degrees and a radius, measured from the cog before it. An empty
// list gives a single cog.
void CogTrain(Arena& arena, Vec3 center, float radius, const std::vector<Vec2>& further) {
    // Dulled with age, so that the figures in front of them stand out.
    constexpr Paint kBronze = Shiny(Rgb(0x9c8a66), 0.3f);
    constexpr Paint kCopper = Shiny(Rgb(0x98766a), 0.3f);
    bool clockwise = true;
    // Captures by reference, so each call uses the current center, radius and direction. The axle
    // runs back to the wall at z 0.
    const auto mount = [&] {
        TurningCog(arena, center, radius, clockwise, clockwise ? kBronze : kCopper);
        arena.Model.Tube({center.x, center.y, 0}, center, 0.1f * radius, kHoopIron, 6);
    };
    mount();
    for (const Vec2& next : further) {
        // This needs the previous radius, so it must come before the radius is replaced. From 1.3
        // to 0.7 the centres are 2 apart less the overlap, which lets the teeth mesh; neighbours
        // turn opposite ways.
        center += Vec3(std::cos(Radians(next.x)), std::sin(Radians(next.x)), 0) * (radius + next.y - kCogOverlap);
        radius = next.y;
        clockwise = !clockwise;
        mount();
    }
}

} // namespace stillpoint::arenas
