/*
 * Builds houses and lines them up along streets. AnyHouse draws a random look from a style, House
 * turns a look into walls, windows, mouldings and a roof, and HouseRow walks a path and fits
 * houses side by side along it. A house's outer frame has its origin at the foot of the front
 * wall, in the middle, with z towards the street. Mouldings and roof use a second frame, half the
 * depth further back, so `Depth / 2` is the front there.
 */
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

constexpr float kBay = 1.55f;
constexpr float kUsualRise = 1.9f;
constexpr Color kBeam = Rgb(0x6f5240);
constexpr Color kBrick = Rgb(0xa06c58);

float EavesHeight(const HouseLook& look) {
    return kStoreyHeight * look.Storeys;
}

// In these shapes the ridge runs from front to back and the gable faces the street. House and
// RoofRise both rely on this to pick the direction and the height.
bool ShowsGable(const HouseLook& look) {
    return look.Shape == RoofShape::Gable || look.Shape == RoofShape::SteppedGable;
}

// Roof and the backstop in House both take the rise from here, so the two agree. A gable grows
// with the front: a width of 4.4 gives 2.42.
float RoofRise(const HouseLook& look) {
    return ShowsGable(look) ? look.Width * 0.55f : kUsualRise;
}

/// A display window with a shelf of wares, under an awning.
void ShopWindow(Arena& arena, float x, float width, Color color) {
    constexpr Color kWares[] = {Rgb(0xb9705a), Rgb(0x6f9590), Rgb(0xc9a257), Rgb(0x8a7aa0)};
    MeshBuilder& flat = arena.Backdrop;
    // The front of this box is at z = 0.1. The lit pane at 0.115, the wares at 0.13 and the
    // glazing bars at 0.145 follow in steps, so no layer shares a plane with the one behind it.
    flat.Box({x, 0.95f, 0.04f}, {width, 1.9f, 0.12f}, color);
    WallPanel(flat, {x, 1.1f, 0.115f}, {width - 0.3f, 1.05f}, Glowing(Rgb(0xe2c493), 0.55f));
    ForBays(width - 0.3f, 0.7f, [&](float bay, float paneWidth) {
        WallPanel(flat, {x + bay, 0.28f, 0.115f}, {paneWidth - 0.14f, 0.3f}, color.Shaded(0.8f));
        WallDisc(flat, {x + bay + arena.Chance.Float(-0.1f, 0.1f), 1.26f, 0.13f}, 0.13f, arena.Pick(kWares), 6);
        WallArch(flat, {x + bay, 0.575f, 0.13f}, {arena.Chance.Float(0.2f, 0.36f), 0.38f}, arena.Pick(kWares));
        // One bar at the right edge of each bay. `bay` is measured from the window's middle, so
        // `x` is added throughout.
        WallPanel(flat, {x + bay + paneWidth / 2, 1.1f, 0.145f}, {0.05f, 1.05f}, color);
    });
    WallPanel(flat, {x, 1.1f, 0.145f}, {width - 0.3f, 0.05f}, color);
    StripedAwning(arena, {x, 2.12f, 0.05f}, {width, 0.32f, 0.75f}, color);
}

void GroundFloor(Arena& arena, const HouseLook& look) {
    // The narrowest fronts have no room for a door beside a window. At width 4.4 with the door on
    // the right, the door is centred at 1.35 and the window spans -1.9 to 0.6. For other widths
    // too, the window ends 0.3 from the corner and 0.75 from the door's centre.
    if (look.HasShop && look.Width > 3.2f) {
        const float side = arena.Chance.Value() < 0.5f ? -1 : 1;
        HouseDoor(arena, side * (look.Width / 2 - 0.85f), look.Woodwork);
        ShopWindow(arena, -side * 0.65f, look.Width - 1.9f, look.Woodwork);
        return;
    }
    // The upper bound is exclusive, so this is 0 or 1 and picks the first or second bay. The
    // counter is negative after that, which keeps a second door from appearing.
    int toDoor = arena.Chance.Int(0, 2);
    ForBays(look.Width - 0.3f, kBay, [&](float x, float) {
        if (toDoor-- == 0)
            HouseDoor(arena, x, look.Woodwork);
        else
            HouseWindow(arena, {x, 1.25f, 0}, look.Woodwork, arena.Chance.Value() < look.Lit);
    });
}

/// The windows of a wall from one storey up, between timbers or shutters.
void Windows(Arena& arena, const HouseLook& look, float width, int firstStorey) {
    // The front passes 1 as the first storey because GroundFloor has filled storey 0; the sides
    // pass 0.
    for (int storey = firstStorey; storey < look.Storeys; ++storey) {
        const float y = kStoreyHeight * (storey + 0.55f);
        const bool isFramed = look.IsTimbered && storey > 0;
        // Shutters go on the two lowest storeys, and just where there are no timbers, which would
        // take up the same space beside the window.
        const auto shutters = isFramed || storey > 1 ? std::nullopt : std::optional(look.Woodwork);
        const auto post = [&](float x) {
            WallPanel(arena.Backdrop, {x, y - 0.11f, 0.02f}, {0.14f, kStoreyHeight}, kBeam);
        };
        ForBays(width - 0.3f, kBay, [&](float x, float bay) {
            HouseWindow(arena, {x, y, 0}, shutters, arena.Chance.Value() < look.Lit);
            if (!isFramed) return;
            post(x + bay / 2);
            // Two braces rise from the bay's lower corners and meet under the middle of the
            // window.
            for (const float side : {-bay / 2, bay / 2}) {
                const Vec3 foot{x + side, y - 1.2f, 0.02f}, head{x, y - 0.6f, 0.02f}, half = kRight * 0.09f;
                arena.Backdrop.Quad(foot - half, foot + half, head + half, head - half, kBeam);
            }
        });
        // Each bay adds the post on its right, so the left end of the run still needs one. The run
        // is 0.3 narrower than the wall, hence the 0.15.
        if (isFramed) post(0.15f - width / 2);
    }
}

/// Two slopes of overlapping courses with their ridge along z, over a gable wall.
void PitchedRoof(Arena& arena, const HouseLook& look, Vec2 size, float rise, float overhang) {
    constexpr int kCourses = 4;
    MeshBuilder& model = arena.Model;
    const float half = size.x / 2;
    model.Extrude({}, {{-half, 0}, {half, 0}, {0, rise}}, size.y, look.Wall);
    // The roof lies 0.16 above the gable wall and runs 0.22 past it at the same slope. With a half
    // width of 2.2 and a rise of 2.42, the ridge is at 2.58 and the eaves are at x = 2.42, y =
    // -0.08.
    const Vec3 ridge{0, rise + 0.16f, 0}, eaves{half + 0.22f, 0.16f - 0.22f * rise / half, 0};
    const Vec3 end = kForward * (size.y / 2 + overhang), down = kUp * -0.15f;
    model.MirrorX([&] {
        // `course` is a float so that `course / kCourses` below gives quarters; with an int it
        // would be 0 for each course. The shade falls from 1.08 at the ridge to 0.9 at the eaves.
        for (float course = 0; course < kCourses; ++course) {
            const Vec3 top = Lerp(ridge, eaves, course / kCourses), foot = Lerp(ridge, eaves, (course + 1) / kCourses);
            model.Quad(top - end, top + end, foot + end, foot - end, look.Roof.Shaded(1.08f - 0.06f * course));
        }
        const Color edge = look.Roof.Shaded(0.72f);
        // These quads give the roof its thickness of 0.15: the edge along the eaves, the
        // underside, and the two ends.
        model.Quad(eaves - end, eaves + end, eaves + end + down, eaves - end + down, edge);
        model.Quad(ridge + end + down, ridge - end + down, eaves - end + down, eaves + end + down, edge);
        model.MirrorZ([&] { model.Quad(ridge + end, ridge + end + down, eaves + end + down, eaves + end, edge); });
    });
}

/// A moulding that stands `proud` of the front, in a frame at the house's middle. It goes round sides that show.
void Band(Arena& arena, const HouseLook& look, float y, float height, float proud, Color color) {
    if (look.ShowsSides)
        return arena.Backdrop.Box(kUp * y, {look.Width + 2 * proud, height, look.Depth + 2 * proud}, color);

    // Where the sides don't show, a front panel is enough, with one quad from its lower edge back
    // to the wall so that it looks solid from below.
    const Vec3 front{0, y, look.Depth / 2 + proud}, half = kRight * (look.Width / 2);
    const Vec3 lip = front - kUp * (height / 2), foot = lip - kForward * proud;
    WallPanel(arena.Backdrop, front, {look.Width, height}, color);
    arena.Backdrop.Quad(foot - half, foot + half, lip + half, lip - half, color);
}

void Dormer(Arena& arena, const HouseLook& look, Vec3 base) {
    // `base` is the foot of the dormer's front, in the middle. The body reaches 1 back from there,
    // into the slope of the roof.
    arena.Model.Box(base + Vec3(0, 0.42f, -0.5f), {0.8f, 0.84f, 1}, look.Wall);
    arena.Model.TaperedBox(base + Vec3(0, 0.84f, -0.6f), {1.05f, 1.4f}, {0, 1.4f}, 0.4f, look.Roof.Shaded(0.85f));
    WallArch(arena.Backdrop, base + Vec3(0, 0.2f, 0.02f), {0.44f, 0.56f}, kWindowGlass);
}

/// In a frame at the middle of the top of the walls.
void Roof(Arena& arena, const HouseLook& look) {
    MeshBuilder& model = arena.Model;
    const float front = look.Depth / 2;
    float rise = RoofRise(look);
    if (look.Shape == RoofShape::Eaves) {
        // PitchedRoof lays its ridge along z. The quarter turn brings the ridge parallel to the
        // street, so depth and width change places.
        arena.At(Vec2(0), 90, [&] { PitchedRoof(arena, look, {look.Depth, look.Width}, rise, 0.04f); });
        Dormer(arena, look, {0, 0.3f, front - 0.2f});
    } else if (look.Shape == RoofShape::Mansard) {
        const Vec2 plan{look.Width, look.Depth};
        // The steep lower tier narrows to the plan less 1.0. The upper tier starts a little wider,
        // at less 0.85, which leaves a small lip, and closes to a ridge a third of the width long.
        model.TaperedBox({}, plan + 0.2f, plan - 1.0f, 1.4f, look.Roof);
        model.TaperedBox(kUp * 1.4f, plan - 0.85f, {look.Width / 3, 0}, 0.6f, look.Roof.Shaded(0.88f));
        ForBays(look.Width - 0.8f, 1.8f, [&](float x, float) { Dormer(arena, look, {x, 0.05f, front + 0.06f}); });
    } else {
        const bool isStepped = look.Shape == RoofShape::SteppedGable;

        // The negative overhang ends the roof just inside the walls, so that the stepped front
        // hides its edge. A plain gable lets it stand out by 0.3.
        PitchedRoof(arena, look, {look.Width, look.Depth}, rise, isStepped ? -0.02f : 0.3f);
        for (float step = 0; isStepped && step < 4; ++step) {
            // Four slabs of equal height, about 1, 0.76, 0.52 and 0.29 of the width. Together they
            // are rise + 0.7 high, which carries the top one above the ridge at rise + 0.16.
            const Vec3 size{look.Width * (1 - step / 4.2f), (rise + 0.7f) / 4, 0.3f};
            model.Box({0, size.y * (step + 0.5f), front - 0.13f}, size, look.Wall);
            model.Box({0, size.y * (step + 1), front - 0.13f}, {size.x + 0.12f, 0.08f, 0.4f}, kTownCream);
        }
        // The round window sits at 0.09 because the step copings stand out 0.07 from the wall.
        WallDisc(arena.Backdrop, {0, rise * 0.42f, front + 0.09f}, 0.36f, kTownCream, 10);
        WallDisc(arena.Backdrop, {0, rise * 0.42f, front + 0.11f}, 0.26f, kWindowGlass, 10);
    }
    const Vec3 chimney{look.Width * (arena.Chance.Value() < 0.5f ? -0.3f : 0.3f), rise + 0.5f, 0.3f};
    // The shaft starts at the top of the walls, inside the roof, so it meets the slope whatever
    // its pitch. It ends 0.5 above the rise.
    model.Box(chimney - kUp * (chimney.y / 2), {0.5f, chimney.y, 0.6f}, kBrick);
    model.Box(chimney, {0.64f, 0.14f, 0.74f}, kTownStone);
}

} // namespace

HouseLook AnyHouse(Arena& arena, const TownStyle& style, float width) {
    HouseLook look{.Width = width, .Lit = style.Lit};
    // The upper bound is exclusive, so the 1 is added to let MostStoreys come up.
    look.Storeys = arena.Chance.Int(style.FewestStoreys, style.MostStoreys + 1);
    look.IsTimbered = arena.Chance.Value() < style.Timbered;
    // This relies on the order of RoofShape: a timbered house picks from the first two values,
    // others from the first four. Reordering or adding shapes changes what can come up here.
    look.Shape = static_cast<RoofShape>(arena.Chance.Int(0, look.IsTimbered ? 2 : 4));
    look.Wall = arena.Vary(arena.Pick(style.Walls));
    look.Roof = arena.Vary(arena.Pick(style.Roofs));
    look.Woodwork = arena.Pick(style.Woodwork);
    look.HasShop = arena.Chance.Value() < style.Shops;
    return look;
}

void House(Arena& arena, Vec2 spot, float yaw, const HouseLook& look) {
    arena.At(spot, yaw, [&] {
        GroundFloor(arena, look);
        Windows(arena, look, look.Width, 1);
        arena.At(Vec2(0, -look.Depth / 2), 0, [&] {
            const float height = EavesHeight(look);
            const Vec2 plan{look.Width, look.Depth};
            arena.Model.Box(kUp * (height / 2), Raised(plan, height), look.Wall);
            // The backstop's ridge also runs along its z. For roofs with the ridge along the
            // street it is turned a quarter, with width and depth swapped to cover the same
            // ground.
            arena.At(Vec2(0), ShowsGable(look) ? 0 : 90, [&] {
                arena.BackstopHouse({}, Raised(ShowsGable(look) ? plan : Vec2(plan.y, plan.x), height), RoofRise(look));
            });
            Band(arena, look, 0.2f, 0.5f, 0.04f, Mix(look.Wall, kTownStone, 0.6f).Shaded(0.8f));
            for (int storey = 1; storey <= look.Storeys; ++storey) {
                Band(arena, look, kStoreyHeight * storey, 0.16f, 0.09f,
                     look.IsTimbered ? kBeam : Mix(look.Wall, kTownCream, 0.7f));
            }
            arena.Above(height, [&] { Roof(arena, look); });
            if (!look.ShowsSides) return;
            // Each side gets a frame at the middle of its wall with z pointing outwards, so
            // Windows can treat it as a front that is Depth wide.
            for (const float side : {-1.0f, 1.0f})
                arena.At(Vec2(side * look.Width / 2, 0), side * 90, [&] { Windows(arena, look, look.Depth, 0); });
        });
    });
}

void HouseRow(Arena& arena, const std::vector<Vec2>& path, const TownStyle& style) {
    constexpr float kUsualWidth = 4.4f, kLeastWidth = 2.5f;
    float taken = 0; // How much of this leg the last one's corner house covers.
    // Written as `leg + 1 < size` so that an empty path gives no legs; `size - 1` would wrap
    // round, as the size is unsigned.
    for (std::size_t leg = 0; leg + 1 < path.size(); ++leg) {
        const Vec2 way = Normalized(path[leg + 1] - path[leg]);
        const Vec2 next = leg + 2 < path.size() ? path[leg + 2] - path[leg + 1] : way;
        // The cross product over the length is the sine of the turn, so this accepts turns in one
        // direction within about 11 degrees of a right angle. On the last leg `next` equals `way`,
        // the sine is 0 and there is no corner.
        const bool turnsLeft = way.x * next.y - way.y * next.x > 0.98f * Length(next);
        float left = Distance(path[leg], path[leg + 1]) - taken;
        taken = 0;
        // At least one house is asked for, so the check on `left` is what skips a leg that the
        // last corner house already covers.
        for (float count = std::max(1.0f, std::round(left / kUsualWidth)); count > 0 && left > 0.1f; --count) {
            // Each width is a share of what remains, and the last house takes the rest, so the row
            // ends exactly at the corner. A leg of 13.2 gives 3 houses: a first factor of 1.1
            // makes 4.84 and leaves 8.36 for two.
            const float width = count == 1 ? left : left / count * arena.Chance.Float(0.85f, 1.15f);
            HouseLook look = AnyHouse(arena, style, width);
            if (count == 1 && turnsLeft) {
                look.ShowsSides = true;
                // If the next leg couldn't hold this house's depth and another 2.5, the corner
                // house takes the whole leg. With a depth of 4 and a leg of 6 the depth becomes 6,
                // and that leg then has nothing left to fill.
                if (Length(next) < look.Depth + kLeastWidth) look.Depth = Length(next);
                taken = look.Depth;
            }
            // `left` still includes this house, so this point is the middle of its front, measured
            // back from the end of the leg.
            House(arena, path[leg + 1] - way * (left - width / 2), YawOf(way) + 90, look);
            left -= width;
        }
    }
}

} // namespace stillpoint::arenas
