/*
 * Fills one stretch of a room's wall with furniture chosen by kind. The public function at the end
 * picks a builder, and each builder draws in the frame the caller has set: x is centred on the
 * bay, y rises from the floor and z runs from the wall into the room. Details are layered by small
 * steps in z, so a face that moves forward has to take the ones in front of it along. Some pieces
 * stretch with the bay's width up to a limit, while the door, the pictures, the clocks and the
 * stove have a fixed size.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/kit/Toys.h"
#include "content/arenas/toymaker/Room.h"

namespace stillpoint::arenas {
namespace {

constexpr Paint kToolSteel = Shiny(Rgb(0xa9b2ba), 0.5f);

// The shelves keep 0.1 free at either side of the bay and stop growing at 2.3, so a bay 2 wide
// gets 1.8 and one 3 wide gets 2.3. A kind may be listed twice in kinds to take up more of the
// choice.
void StockedShelves(Arena& arena, const RoomStyle& style, float width, const std::vector<Toy>& kinds) {
    const Vec3 size{std::min(width - 0.2f, 2.3f), 2.1f, 0.42f};
    Shelves(arena, {0, 0.27f}, 0, size, 4, style.Panelling,
            [&](Vec3 board, Vec2 room) { ToyRow(arena, board, room, kinds); });
    // Two larger toys stand on top, at fixed places that do not follow the width.
    for (const float x : {-0.5f, 0.5f}) {
        const Toy toy = arena.Pick(kinds);
        PutToy(arena.Model, toy, {x, size.y + 0.05f, 0.3f}, 0, 0.62f, arena.Pick(kToyPaints));
    }
}

// The center is a point on the wall's surface. The backing is 0.05 deep with its back on the wall
// and shows 0.07 beyond the picture on each side; the picture lies at 0.062, just in front of it,
// so the two faces do not coincide.
void Frame(MeshBuilder& model, Vec3 center, Vec2 size, Paint frame, Color ground) {
    model.Box(center + kForward * 0.025f, {size + 0.14f, 0.05f}, frame);
    WallPanel(model, center + kForward * 0.062f, size, ground);
}

void DoubleDoor(Arena& arena, const RoomStyle& style) {
    MeshBuilder& model = arena.Model;
    model.Box({0, 1.15f, 0.04f}, {1.7f, 2.3f, 0.08f}, kTownCream);
    model.TaperedBox({0, 2.3f, 0.06f}, {1.9f, 0.2f}, {0, 0.2f}, 0.35f, style.Timber);
    // One leaf is drawn on the +x side and mirrored. The leaf's front is at z 0.105, so its panels
    // are at 0.12; the light above the leaf has just the cream board behind it, whose front is at
    // 0.08, and sits at 0.095.
    model.MirrorX([&] {
        model.Box({0.36f, 0.86f, 0.08f}, {0.7f, 1.7f, 0.05f}, style.Panelling.Shaded(0.85f));
        WallPanel(model, {0.36f, 0.42f, 0.12f}, {0.46f, 0.52f}, style.Panelling);
        WallArch(model, {0.36f, 0.92f, 0.12f}, {0.46f, 0.68f}, Glowing(kTownLamplight, 0.5f));
        WallPanel(model, {0.36f, 1.98f, 0.095f}, {0.64f, 0.36f}, Glowing(kTownLamplight, 0.5f));
        model.Sphere({0.09f, 0.8f, 0.13f}, 0.04f, kOldBrass, 6);
    });
}

// The origin is the hook and the tool hangs down from it. The remainder lets a caller simply keep
// counting: 4 is a saw again. A negative kind would miss the first cases and fall to the shears.
void HangingTool(MeshBuilder& model, int kind) {
    switch (kind % 4) {
        case 0: // Saw
            model.Quad({-0.02f, -0.62f, 0}, {0.05f, -0.62f, 0}, {0.09f, -0.12f, 0}, {-0.07f, -0.12f, 0}, kToolSteel);
            return model.Box({0, -0.07f, 0}, {0.15f, 0.14f, 0.03f}, kToyRed);
        case 1: // Mallet
            model.Box({0, -0.24f, 0}, {0.035f, 0.4f, 0.03f}, kOak);
            return model.Box({0, -0.07f, 0.01f}, {0.2f, 0.11f, 0.07f}, kWalnut);
        case 2: // Square
            model.Box({-0.07f, -0.24f, 0}, {0.045f, 0.48f, 0.015f}, kOldBrass);
            return model.Box({0.02f, -0.03f, 0}, {0.24f, 0.06f, 0.03f}, kWalnut);
        default: // Shears
            return model.MirrorX([&] { model.Beam({0.07f, 0, 0}, {-0.04f, -0.38f, 0}, Vec2(0.03f), kToolSteel); });
    }
}

void ToolBench(Arena& arena, const RoomStyle& style, float width) {
    MeshBuilder& model = arena.Model;
    const float length = std::min(width - 0.2f, 2.3f);
    Counter(arena, {0, 0.37f}, 0, {length, 0.58f, 0.64f}, kPine, style.Panelling);
    ToyRow(arena, {0, 0.58f, 0.36f}, {length * 0.7f, 0.4f}, {ToyEngine, ToyPaintPot, ToyBoat, ToyDuck});
    Frame(model, kUp * 1.5f, {length - 0.3f, 0.85f}, style.Timber, kPine);
    // A random first tool keeps benches from all starting with the same one; after that the kinds
    // follow in turn along the hooks. From hooks at 1.84 the longest tool, at 0.62, ends at 1.22,
    // above the board's lower edge at 1.075.
    int tool = arena.Chance.Int(0, 4);
    ForBays(length - 0.4f, 0.28f, [&](float x, float) {
        model.At({{x, 1.84f, 0.09f}}, [&] { HangingTool(model, tool++); });
    });
    model.Box({0, 2.2f, 0.16f}, {length, 0.05f, 0.32f}, style.Timber);
    ToyRow(arena, {0, 2.225f, 0.17f}, {length, 0.45f}, {ToyParcel, ToyPaintPot});
}

/// A toy pressed flat, in a frame: drawn in white on blue, or painted.
void Portrait(Arena& arena, bool isDrawing) {
    constexpr Toy kSitters[] = {ToyHorse, ToyEngine, ToyBoat, ToyBalloon};
    MeshBuilder& model = arena.Model;
    Frame(model, kUp * 1.85f, {1.5f, 1.25f}, isDrawing ? Paint(kToyCream) : kOldBrass,
          isDrawing ? Rgb(0x456a94) : Rgb(0xa9c4c8));
    // For a drawing, paints are mixed strongly towards pale blue but keep a trace of their own
    // tint, so the toy's parts can still be told apart. For a painting they pass through
    // unchanged.
    const auto ink = [&](Vec3, Paint paint) { return isDrawing ? Paint(Mix(paint.Tint, Rgb(0xdcecff), 0.8f)) : paint; };
    const Toy sitter = arena.Pick(kSitters);
    // Depth is scaled to 0.15 while width and height stay, so an ordinary toy model becomes a low
    // relief. It is placed at 0.075, just in front of the picture's ground at 0.062.
    model.Repaint(ink, [&] { model.At({{0, 1.36f, 0.075f}, {}, {1, 1, 0.15f}}, [&] { sitter(model, kToyRed); }); });
}

void WallClocks(Arena& arena, const RoomStyle& style) {
    MeshBuilder& model = arena.Model;
    ClockFace(arena, {0, 2.45f, 0.02f}, 0.42f);
    // The small clocks are mirrored with their hands, so one shows three o'clock and the other
    // nine.
    model.MirrorX([&] {
        model.Box({0.62f, 1.62f, 0.08f}, {0.4f, 0.44f, 0.16f}, style.Timber);
        model.TaperedBox({0.62f, 1.84f, 0.1f}, {0.54f, 0.2f}, {0, 0.2f}, 0.24f, kToyRed);
        WallDisc(model, {0.62f, 1.62f, 0.175f}, 0.15f, kToyCream);
        WallPanel(model, {0.62f, 1.67f, 0.19f}, {0.02f, 0.12f}, kToyBlack);
        WallPanel(model, {0.66f, 1.62f, 0.19f}, {0.09f, 0.02f}, kToyBlack);
        WallPanel(model, {0.62f, 1.22f, 0.06f}, {0.02f, 0.4f}, kOldBrass);
        WallDisc(model, {0.62f, 1.02f, 0.075f}, 0.07f, kOldBrass, 8);
    });
}

void PartsCabinet(Arena& arena, float width) {
    MeshBuilder& model = arena.Model;
    const Vec3 size{std::min(width - 0.3f, 2.0f), 1.5f, 0.44f};
    model.BevelBox({0, size.y / 2, 0.27f}, size, 0.025f, kWalnut);
    // Rows start at 0.25 and go up by 0.27, giving five at a height of 1.5, the last centred at
    // 1.33. The carcass front is at z 0.49, with the drawer fronts and then their labels stepped
    // out from it.
    for (float y = 0.25f; y < size.y; y += 0.27f) {
        ForBays(size.x - 0.12f, 0.36f, [&](float x, float pitch) {
            WallPanel(model, {x, y, 0.503f}, {pitch - 0.04f, 0.23f}, arena.Vary(kPine.Shaded(0.9f), 0.1f));
            WallPanel(model, {x, y + 0.02f, 0.516f}, {0.1f, 0.05f}, kToyCream);
        });
    }
    PutToy(model, ToyHorse, {-0.4f, size.y, 0.28f}, 0, 0.7f, kToyCream);
    PutToy(model, ToyDrum, {0.5f, size.y, 0.28f}, 0, 0.5f, kToyBlue);
    // A solid box is placed by the middle of its base, unlike the drawn box above, which is placed
    // by its centre and so needs half the height.
    arena.SolidBox({0, 0, 0.27f}, size);
}

void IronStove(Arena& arena, const RoomStyle& style) {
    MeshBuilder& model = arena.Model;
    for (int course = 0; course < 9; ++course) {
        // Even courses span 1.6 and odd ones 1.2, so four bricks alternate with three and the
        // joints shift by half a brick. Bricks are 0.02 smaller than their bay, which leaves the
        // joints.
        ForBays(1.6f - 0.4f * (course % 2), 0.4f, [&](float x, float) {
            model.Box({x, 0.1f + 0.2f * course, 0.05f}, {0.38f, 0.18f, 0.1f}, arena.Vary(Rgb(0xa9705a), 0.1f));
        });
    }
    model.Lathe({0, 0, 0.48f}, {{0.34f, 0}, {0.26f, 0.14f}, {0.38f, 0.35f}, {0.38f, 0.7f}, {0.26f, 0.92f}, {0.36f, 1}},
                kHoopIron, 8);
    // The pipe bends back towards the wall and ends at the style's height, so it meets the ceiling
    // of whichever room it stands in.
    model.Pipe({{0, 1, 0.48f}, {0, 2.1f, 0.48f}, {0, 2.4f, 0.2f}, {0, style.Height, 0.2f}}, 0.09f, kHoopIron);
    for (const float x : {-0.08f, 0.0f, 0.08f})
        WallPanel(model, {x, 0.52f, 0.875f}, {0.05f, 0.22f}, Glowing(Rgb(0xffa24a)));
    arena.Light({0, 0.5f, 1.2f}, Rgb(0xff9a4a), 2.2f, 0.5f);
    arena.SolidBox({0, 0, 0.42f}, {0.72f, 1, 0.84f});
}

} // namespace

// The caller must already have moved the arena to the middle of the bay. Kinds without furniture
// here, such as Window, Plain and Open, fall through to the default and add nothing.
void FurnishBay(Arena& arena, const RoomStyle& style, Bay bay, float width) {
    switch (bay) {
        case Bay::Door: return DoubleDoor(arena, style);
        case Bay::Toys: return StockedShelves(arena, style, width, ShelfToys());
        case Bay::Paints: return StockedShelves(arena, style, width, {ToyPaintPot, ToyPaintPot, ToySkittle});
        case Bay::Parcels: return StockedShelves(arena, style, width, {ToyParcel, ToyParcel, ToyCottage});
        case Bay::Tools: return ToolBench(arena, style, width);
        case Bay::Drawing: return Portrait(arena, true);
        case Bay::Picture: return Portrait(arena, false);
        case Bay::Clocks: return WallClocks(arena, style);
        case Bay::Drawers: return PartsCabinet(arena, width);
        case Bay::Stove: return IronStove(arena, style);
        default: return;
    }
}

} // namespace stillpoint::arenas
