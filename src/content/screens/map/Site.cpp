/*
 * Builds the ground, road and props of one horizontal band of the map into the shared Diorama.
 * Callers give places relative to the band's lower border, and OnMap adds mBottom wherever the
 * road, the borders or the Diorama need map places. Put, Row and KeepFree record the ground they
 * take in mTaken, and Fill reads that list, so it has to come after them. Ground, LayRoads and
 * Fill draw from one Dice seeded by mTop: a band comes out the same every time, but an added draw
 * or a changed order of calls alters all that is drawn later.
 */
#include "content/screens/map/Site.h"

#include "content/screens/map/Route.h"

namespace stillpoint::screens {
namespace {

// In design units, while kRoadHeight is in the model's units.
constexpr float kRoadWidth = 46, kLaneWidth = 24, kKerbWidth = 5, kVerge = 20;
constexpr float kRoadHeight = 0.3f;
/// Keeps the road easy to follow through shadows and by night.
constexpr float kRoadGlow = 0.35f;
constexpr Color kRoadStone = Rgb(0xe9dcbd), kKerbStone = Rgb(0xa08d7c);
constexpr Color kPlank = Rgb(0xd6ab72), kTimber = Rgb(0x7d563c);
constexpr Mat4 kAsModelled{1};

/// Where the border that is about `y` up the map runs at `x`.
float BorderAt(float y, float x) {
    // The wave's phase depends on `y` as well, so borders differ in shape, yet two bands that
    // share a `y` get the very same line and meet without a gap.
    return y + 20 * std::sin(x / 190 + y);
}

Vec3 OnStreets(Vec2 units) {
    return AngleAxis(Site::kStreetTurn, kUp) * arenas::Raised(units);
}

/// What has to be covered, measured along the streets, to cover a band of that height.
arenas::Area StreetPlan(float height) {
    // The band is turned back by the streets' angle and boxed again, so the result is larger than
    // the band. Callers must reject the places that fall outside.
    const Extent band{Diorama::PointAt({-kMapReach, 0}), Diorama::PointAt({kMapReach, height})};
    const Extent plan = band.Transformed(Compose({}, AngleAxis(-Site::kStreetTurn, kUp), Vec3(1)));
    return {{plan.Min.x, plan.Min.z}, {plan.Max.x, plan.Max.z}};
}

/// The point `aside` design units to the right of a path's step, and `lift` higher than the path.
Vec3 Edge(const std::vector<Waypoint>& path, std::size_t step, float aside, float lift) {
    // The direction is taken from the step before to the step after, or from the step itself at
    // either end. The two places must differ, or there is nothing to normalize.
    const Vec2 way = glm::normalize(path[std::min(step + 1, path.size() - 1)].Place - path[step ? step - 1 : 0].Place);
    return Diorama::PointAt(path[step].Place + Vec2(way.y, -0.85f * way.x) * aside, path[step].Height + lift);
}

/// From a step of a path to the next, between two distances to its right.
void Slab(MeshBuilder& m, const std::vector<Waypoint>& path, std::size_t step, Vec2 span, float lift, Paint paint) {
    // Edge depends on the step alone, so neighbouring slabs share their corners and leave no
    // cracks in a bend. `step + 1` must exist.
    m.Quad(Edge(path, step, span.x, lift), Edge(path, step + 1, span.x, lift), Edge(path, step + 1, span.y, lift),
           Edge(path, step, span.y, lift), paint);
}

bool IsOn(const std::vector<Waypoint>& road, Vec2 place, float margin) {
    // Distance is measured to the steps, not to the lines between them, so the path must be finely
    // divided. Lanes are given the main road's width too: with kVerge the reach is 23 + 20 = 43
    // units.
    const float reach = kRoadWidth / 2 + margin;
    return std::ranges::any_of(road, [&](const Waypoint& step) {
        return std::abs(step.Place.y - place.y) < reach && Distance(step.Place, place) < reach;
    });
}

} // namespace

Extent Prop::Bounds() const {
    Extent bounds = Raised->Bounds;
    // A prop may have nothing level, and the corners of an empty extent must not be mixed in.
    if (!Level->Bounds.IsEmpty()) {
        bounds.Include(Level->Bounds.Min);
        bounds.Include(Level->Bounds.Max);
    }
    return bounds;
}

Vec2 Site::Beside(Vec2 place, Vec2 units) {
    return place + Diorama::PlaceOf(OnStreets(units));
}

Vec2 Site::OnBorder(float x) const {
    // BorderAt answers in map places, so mBottom comes off again to give a place in the band.
    return {x, BorderAt(mBottom, x) - mBottom};
}

std::vector<Vec2> Site::Border(float above) const {
    std::vector<Vec2> path;
    for (float x = -kMapReach; x <= kMapReach; x += 48) path.push_back(OnBorder(x) + Vec2(0, above));
    return path;
}

void Site::Ground(Color color, Vec2 stone) {
    MeshBuilder m;
    const auto border = [](float y, float x) { return Diorama::PointAt({x, BorderAt(y, x)}); };
    // The strips run one step past kMapReach on both sides, from -1008 to 1008.
    for (float x = -kMapReach - 48; x <= kMapReach; x += 48)
        m.Quad(border(mBottom, x), border(mTop, x), border(mTop, x + 48), border(mBottom, x + 48), color);

    const arenas::Area plan = StreetPlan(mTop - mBottom);
    // Lifted by 0.01 so that the stones don't flicker against the ground beneath them.
    m.At({Diorama::PointAt({0, mBottom}, 0.01f), {0, kStreetTurn, 0}}, [&] {
        // The shift alternates between nothing and half a stone, so that the rows are laid in
        // bond: for stones 4 wide it goes 0, 2, 0, 2.
        for (float z = plan.Min.y, shift = 0; z < plan.Max.y; z += stone.y, shift = stone.x / 2 - shift) {
            for (float x = plan.Min.x + shift; x < plan.Max.x; x += stone.x) {
                // The same spot as the tile's, but as a map place, because the borders are known
                // only there.
                const Vec2 place = Beside({0, mBottom}, {x, z});
                const bool isInside = std::abs(place.x) < kMapReach && place.y > BorderAt(mBottom, place.x) + 14 &&
                                      place.y < BorderAt(mTop, place.x) - 14;
                if (isInside && mDice.Value() < 0.5f)
                    m.Tile({x, 0, z}, stone - 0.12f, color.Shaded(mDice.Float(0.93f, 1.07f)));
            }
        }
    });
    mDiorama.Add(m.Share(), kAsModelled, false);
}

void Site::Ribbon(const std::vector<Vec2>& path, float width, Color color, float height) {
    std::vector<Waypoint> steps;
    for (const Vec2& place : path) steps.push_back({OnMap(place)});
    MeshBuilder m;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) Slab(m, steps, i, {-width / 2, width / 2}, height, color);
    mDiorama.Add(m.Share(), kAsModelled, false);
}

void Site::LayRoads(bool allPlanks) {
    MeshBuilder m;
    for (const std::vector<Waypoint>& road : Roads()) {
        // Told by address: Roads() keeps one list, with the main road at its front. Lanes lie 0.05
        // lower, so the road covers them where they join.
        const bool isLane = &road != &Roads().front();
        const float half = (isLane ? kLaneWidth : kRoadWidth) / 2, lift = kRoadHeight - (isLane ? 0.05f : 0);
        for (std::size_t i = 0; i + 1 < road.size(); ++i) {
            // A step belongs to the band in which it starts. The lower limit is included and the
            // upper is not, so bands that meet never lay a step twice.
            if (road[i].Place.y < mBottom || road[i].Place.y >= mTop) continue;
            const bool isPlanked = allPlanks || road[i].Height > 0;
            Slab(m, road, i, Vec2(-1, 1) * (half + kKerbWidth), lift - 0.02f, isPlanked ? kTimber : kKerbStone);
            // Three stones and two by turns, which staggers the joints: the road's 46 units split
            // at -7.7 and 7.7, then at 0.
            const int stones = isPlanked ? 1 : 3 - i % 2;
            for (int stone = 0; stone < stones; ++stone) {
                const Color color = (isPlanked ? kPlank : kRoadStone).Shaded(mDice.Float(0.94f, 1.03f));
                Slab(m, road, i, Vec2(stone, stone + 1) * (2 * half / stones) - half, lift, Glowing(color, kRoadGlow));
            }
            if (!isPlanked || i % (isLane ? 4 : 2)) continue;
            for (const float side : {-1.0f, 1.0f}) {
                // A post stands on the ground and ends 0.5 above the planks, however high the road
                // runs there.
                const Vec3 top = Edge(road, i, side * (half + kKerbWidth), lift);
                m.Cylinder(Flat(top), 0.2f, top.y + 0.5f, kTimber, 6);
            }
        }
    }
    mDiorama.Add(m.Share(), kAsModelled, true);
}

void Site::Put(const Prop& prop, const Stand& stand) {
    const Mat4 pose = PoseOf(stand);
    Add(prop, pose);
    // The inverse pose lets Fits compare points with the prop's own box, whatever its turn and
    // scale. Nothing is tested here: a prop put by hand stands where it is told.
    mTaken.push_back({glm::inverse(pose), prop.Bounds()});
}

void Site::Put(const Prop& prop, std::initializer_list<Stand> stands) {
    for (const Stand& stand : stands) Put(prop, stand);
}

// `props` must not be empty. A prop left out for the road still uses up its turn, so the sequence
// goes on as if it stood there.
void Site::Row(const std::vector<Prop>& props, const std::vector<Vec2>& path, float width, float scale) {
    const float pitch = width * scale;
    float along = pitch / 2;
    for (std::size_t leg = 1, count = 0; leg < path.size(); ++leg) {
        const Vec3 way = Diorama::PointAt(path[leg] - path[leg - 1]);
        // PoseOf adds the streets' turn to every stand, so it is taken off here to make the prop
        // follow the path instead.
        const float turn = Degrees(std::atan2(-way.z, way.x)) - kStreetTurn;
        for (; along < Length(way); along += pitch) {
            const Prop& prop = props[count++ % props.size()];
            const Vec2 place = Lerp(path[leg - 1], path[leg], along / Length(way));
            // Where the prop's middle is seen on the map. Testing it as well as the foot keeps a
            // tall prop from hiding the road behind it.
            const Vec2 middle = place + Diorama::PlaceOf(kUp * (prop.Bounds().Max.y * scale / 2));
            const float margin = 0.4f * pitch * Diorama::kScale;
            if (!IsOn(Roads().front(), OnMap(place), margin) && !IsOn(Roads().front(), OnMap(middle), margin))
                Put(prop, {place, scale, turn});
        }
        // What is left over carries round the corner. With a pitch of 4 and a leg of 9, props
        // stand at 2 and 6, and the next at 1 on the following leg.
        along -= Length(way);
    }
}

void Site::Fill(const std::vector<Prop>& large, const std::vector<Prop>& small, Vec2 pitch) {
    const auto tryOne = [&](const std::vector<Prop>& props, const Stand& stand) {
        if (props.empty() || std::abs(stand.Place.x) > kMapReach) return false;
        const Prop& prop = props[mDice.Int(0, std::ssize(props))];
        const bool fits = Fits(prop, PoseOf(stand));
        // Added without taking its ground, so Fill's own props are not tested against each other.
        // The pitch has to keep them apart.
        if (fits) Add(prop, PoseOf(stand));
        return fits;
    };
    const arenas::Area plan = StreetPlan(mTop - mBottom);
    for (float z = plan.Min.y; z < plan.Max.y; z += pitch.y) {
        for (float x = plan.Min.x; x < plan.Max.x; x += pitch.x) {
            // About one cell in eight is left to small props on purpose, besides those where the
            // large one doesn't fit.
            if (mDice.Value() < 0.88f && tryOne(large, {Beside({0, 0}, {x, z})})) continue;
            for (const float back : {-0.1f, 0.35f}) {
                const Vec2 spot(x + mDice.Float(-1, 1), z + back * pitch.y + mDice.Float(-1, 1));
                tryOne(small, {Beside({0, 0}, spot), mDice.Float(0.85f, 1.2f), mDice.Float(-40, 40)});
            }
        }
    }
}

void Site::Light(Vec2 place, float radius) {
    mDiorama.AddLamp(Diorama::PointAt(OnMap(place)), radius);
}

void Site::KeepFree(Vec2 place, Vec2 size) {
    // The corners are already in the Diorama's space, hence the identity. The box is flat, which
    // is enough because Fits compares only x and z.
    mTaken.push_back(
        {kAsModelled, {Diorama::PointAt(OnMap(place - size / 2.0f)), Diorama::PointAt(OnMap(place + size / 2.0f))}});
}

Mat4 Site::PoseOf(const Stand& stand) const {
    // The 0.06 lifts a prop's level parts clear of the ground's stones at 0.01 and of ribbons at
    // their usual 0.04.
    return Compose(Diorama::PointAt(OnMap(stand.Place), stand.Height + 0.06f),
                   AngleAxis(180 + kStreetTurn + stand.Turn, kUp), Vec3(stand.Scale));
}

void Site::Add(const Prop& prop, const Mat4& pose) {
    mDiorama.Add(prop.Raised, pose, true);
    mDiorama.Add(prop.Level, pose, false);
}

// Neither its ground nor what it hides may be the road's or another prop's.
bool Site::Fits(const Prop& prop, const Mat4& pose) const {
    const Extent box = prop.Bounds();
    const Vec3 half = box.Size() * Vec3(0.4f, 0, 0.4f), foot = Flat(box.Center());
    // Four corners, drawn in to 80% of the box's width and depth, then the centre, then a point
    // high above it that stands for what the prop hides.
    for (const Vec3& point : {foot + half, foot - half, foot + half * Vec3(-1, 0, 1), foot + half * Vec3(1, 0, -1),
                              foot, foot + kUp * (0.8f * box.Max.y)}) {
        const Vec2 place = Diorama::PlaceOf(TransformPoint(pose, point));
        // The high point may reach right up to the upper border, while the ground points must stay
        // 44 units short of it.
        if (place.y < BorderAt(mBottom, place.x) + 34 || place.y > BorderAt(mTop, place.x) - (point.y > 0 ? 0 : 44))
            return false;
        const auto covers = [&](const Plot& plot) {
            // The place is put back on the ground, so the high point is tested against the ground
            // it is seen in front of.
            const Vec3 at = TransformPoint(plot.ToLocal, Diorama::PointAt(place));
            return at.x > plot.Bounds.Min.x && at.x < plot.Bounds.Max.x && at.z > plot.Bounds.Min.z &&
                   at.z < plot.Bounds.Max.z;
        };
        const auto passes = [&](const std::vector<Waypoint>& road) { return IsOn(road, place, kVerge); };
        if (std::ranges::any_of(mTaken, covers) || std::ranges::any_of(Roads(), passes)) return false;
    }
    return true;
}

} // namespace stillpoint::screens
