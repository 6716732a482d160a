/*
 * Eleven builders, one to a district, furnish the bands of the map, and a table pairs them with
 * their names, borders and sign places. A caller reads the table through Districts() and hands an
 * entry's builder a Site for that band; the builder returns nothing and leaves its work in the
 * Site. Places are counted across from the map's middle and upward from the band's own Bottom, so
 * landmarks move with their band. The builders lay ground first and roads next, and those that
 * fill their band do so last, when landmarks and free patches are already set.
 */
#include "content/screens/map/Districts.h"

#include "content/arenas/depot/DepotKit.h"
#include "content/arenas/gardens/GardenKit.h"
#include "content/arenas/harbour/HarbourKit.h"
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/kit/Vehicles.h"
#include "content/arenas/rooftops/RoofKit.h"
#include "content/arenas/square/SquareKit.h"
#include "content/arenas/toymaker/Furnishings.h"
#include "content/models/DancerShapes.h"
#include "content/screens/map/Props.h"
#include "content/screens/map/Route.h"

// Each district sets its landmarks about the road by hand, and then fills up the rest of its band.
namespace stillpoint::screens {
namespace {

using namespace arenas;

// Pitches for filling a band. The 4.05 is written out again in the row of houses in Workshop and
// in the fill of Rooftops, so a change here does not reach those two.
constexpr Vec2 kStreetPitch{4.05f, 11.5f};
constexpr Vec2 kWoodPitch{4.6f, 9};
constexpr Vec2 kCobble{1.5f, 1.1f};
constexpr Vec2 kTuft{2.6f, 2.6f};
/// Turns a vehicle or a boat to run along the border.
constexpr float kBroadside = 90 - Site::kStreetTurn;

// The lift of 0.1 is the height at which PutRoom paves its floor, so a toy set in a room stands on
// the boards and not in them.
Prop Toy(arenas::Toy toy, Color color) {
    return Prop([=](Arena& arena) { PutToy(arena.Model, toy, kUp * 0.1f, 0, 1, color); });
}

// It is 3 long, from -1.5 to 1.5, to match the pitch of 3 with which Gardens and Square line it up
// along their borders. Change one without the other and the lengths overlap or leave gaps.
Prop Wall(Color color) {
    return Prop([=](Arena& arena) { StoneWall(arena, {-1.5f, 0}, {1.5f, 0}, 1.3f, color); });
}

Prop Bench(Color frame) {
    return Prop(Workbench, 0.0f, Vec3(3, 0.7f, 1.1f), frame);
}

// PutTerrace raises its block by the same kRoofLevel, so places here compare directly with a
// terrace's middle: in Old Town the chimney at {80, 305} stands 60 to the right of the middle of
// the terrace at {20, 300}. A place that misses the terrace leaves its prop in the air.
void PutOnRoofs(Site& site, const Prop& prop, std::initializer_list<Vec2> places, float scale) {
    for (const Vec2& place : places) site.Put(prop, {place, scale, 0, kRoofLevel});
}

void Workshop(Site& site) {
    site.Ground(kMapGrass, kTuft);
    site.LayRoads(false);
    PutRoom(site, {-190, 770}, {Bay::Toys, Bay::Clocks, Bay::Window, Bay::Tools, Bay::Window, Bay::Plain, Bay::Paints},
            4, kPaintTeal);
    // A stand is written as place, scale, turn and height, and what is left out keeps its default.
    // A further pair of braces, as for the ducks below, makes a list of stands for one prop.
    site.Put(Toy(ToyHorse, kToyCream), {{-350, 790}, 4, -10});
    site.Put(Toy(ToyBear, kOak), {{10, 740}, 4, 10});
    site.Put(Toy(ToyEngine, kToyRed), {{-110, 690}, 3.2f});
    site.Put(Toy(ToyDrum, kToyBlue), {{-420, 750}, 2});
    site.Put(Prop(BlockPile, 0.0f), {{-30, 670}, 1.6f});
    site.Put(Bench(kPaintTeal), {{-270, 820}, 1.5f});
    site.Put(Pond({8, 6}), {{40, 510}});
    site.Put(Toy(ToyDuck, kToyYellow), {{{10, 510}, 2}, {{60, 495}, 1.2f}, {{90, 510}, 1.2f}});
    site.Put(Prop(HayCart, 0.0f), {{-400, 560}, 1.5f, 50});
    site.Put(Prop(CherryTree, 1.2f), {{{-150, 520}}, {{-470, 480}}});
    site.Row(Houses(2), {{-660, 640}, {-470, 600}}, 4.05f);
    site.Fill(Trees(), Trees(), kWoodPitch);
}

void Gardens(Site& site) {
    site.Ground(kMapGrass.Shaded(1.06f), kTuft);
    site.LayRoads(false);
    site.Row({Wall(Rgb(0xd9a88c))}, site.Border(), 3, 1.3f);
    site.Put(Court({16, 12}, kGardenStone, Rgb(0xd9b494)), {{-330, 120}});
    site.Put(Prop(TownFountain, 2.0f), {{-330, 120}, 1.8f});
    site.Put(Prop(PottedCone), {{{-440, 185}, 1.5f}, {{-205, 135}, 1.5f}, {{-465, 95}, 1.5f}, {{-240, 45}, 1.5f}});
    site.Put(Prop([](Arena& arena) {
                 Arcade(arena, {5, 0}, {-5, 0}, Rgb(0xe8c2a4), kGardenTerracotta);
             }),
             {{-520, 290}, 1.3f});
    site.Put(Prop([](Arena& arena) {
                 // One unbroken line makes the maze. It runs from {-1, 4} round the outside, 10 by
                 // 8, to {1, 4}, then turns inward to {1, 2} and round the inner 6 by 4 until {-3,
                 // 2}. The way in is the gap of 2 between its start and {1, 4}; the inner ring
                 // stays open from x = -3 to 1, which leads to the urn in the middle.
                 Hedge(
                     arena,
                     {{-1, 4}, {-5, 4}, {-5, -4}, {5, -4}, {5, 4}, {1, 4}, {1, 2}, {3, 2}, {3, -2}, {-3, -2}, {-3, 2}},
                     0.8f, 0.8f);
                 GardenUrn(arena, {0, 0}, kGardenRose);
             }),
             {{150, 240}, 1.3f});
    site.Put(Prop(SwanPool, 3.0f), {{70, 365}, 1.3f});
    const auto bed = [](Color petals) {
        return Prop([=](Arena& arena) { FlowerBed(arena, {{-2, -0.7f}, {2, 0.7f}}, petals); });
    };
    site.Put(bed(kGardenRose), {{{-120, 265}, 1.5f}, {{120, 70}, 1.5f}});
    site.Put(bed(kGardenPrimrose), {{{-10, 235}, 1.5f}, {{-215, 300}, 1.5f}});
    std::vector<Prop> trees = Trees();
    // The cherry tree has to stay last, because the second list below picks it up again with
    // trees.back().
    trees.emplace_back(CherryTree, 1.2f);
    site.Fill(trees, {Prop(OrangeTree), trees.back()}, kWoodPitch);
}

void Streets(Site& site) {
    site.Ground(kMapCobbles, kCobble);
    site.LayRoads(false);
    DigCanal(site);
    // The canal lies astride the lower border, so boats on it have a y about 0 or below: -14 is
    // 1016 on the map, under the band's Bottom of 1030.
    site.Put(Toy(ToyBoat, kToyRed), {{{-110, -14}, 2.6f, -18}, {{-520, 0}, 2.6f, -18}});
    site.Put(Court({16, 8}, Rgb(0xd8c3a0), Rgb(0xc9ad8c)), {{90, 110}});
    site.Put(Prop(MarketStall, 0.0f, kPaintRed), {{{10, 135}, 1.7f}, {{160, 100}, 1.7f}});
    site.Put(Prop(MarketStall, 0.0f, kPaintTeal), {{85, 118}, 1.7f});
    site.Put(Prop(PosterColumn), {{-130, 290}, 1.5f});
    site.Put(Prop(TramCar, 0.0f, kPaintTeal), {{-250, 225}, 1.3f, 50});
    PutLamps(site, {{-360, 330}, {-60, 290}});
    site.Fill(Houses(2), Trees(), kStreetPitch);
}

void PutTrain(Site& site, float x, Color vans) {
    // Places are taken from the border itself, the line on which the callers lay their railway.
    // With x = -520 the engine stands at -520, the vans at -410 and -200, and the tank wagon
    // between them at -305.
    const auto onTrack = [&](float along) -> Stand { return {site.OnBorder(x + along), 1.3f, kBroadside}; };
    site.Put(Prop(ShuntingEngine, 180.0f), onTrack(0));
    site.Put(Prop(GoodsVan, 0.0f, vans), {onTrack(110), onTrack(320)});
    site.Put(Prop(TankWagon, 0.0f, kDepotSlate), onTrack(215));
}

void FillYard(Site& site) {
    // The warehouses are 8 wide, so a pitch of 8.6 leaves 0.6 between neighbours. A wider
    // warehouse needs a wider pitch.
    site.Fill({Prop(DepotWarehouse, 0.0f, Vec2(8, 5), 2, kDepotBrick),
               Prop(DepotWarehouse, 0.0f, Vec2(8, 5), 2, kDepotYellowBrick)},
              {Prop(FreightHeap, 0.0f, kPine), Prop(CrateStack, 0.0f, std::vector{2, 3, 1}, 1.1f, kPine),
               Prop(Cask, 1.4f, kOak)},
              {8.6f, 12});
}

void Depot(Site& site) {
    site.Ground(Rgb(0xa39c98), kCobble);
    site.LayRoads(false);
    LayRailway(site, site.Border());
    PutTrain(site, -520, kPaintRed);
    site.Put(Prop(DepotWarehouse, 0.0f, Vec2(15, 6), 2, kDepotBrick), {{-40, 265}});
    site.Put(Prop(FreightHeap, 0.0f, kPine), {{{-70, 200}, 1.7f}, {{70, 150}, 1.7f}, {{-430, 200}, 1.7f}});
    site.Put(Prop(WaterTank, 1.3f, 2.2f, kOak), {{-400, 100}, 1.5f});
    // Night is half fallen at the depot's borders and complete 65 units inside them, so the pools
    // of light that come with the lamps show here.
    PutLamps(site, {{20, 110}, {-150, 215}, {-225, 260}, {-400, 300}, {-560, 150}, {180, 200}, {-200, 390}});
    FillYard(site);
}

void Square(Site& site) {
    site.Ground(Rgb(0xcbb596), kCobble);
    site.LayRoads(false);
    site.Row({Wall(kTownStone)}, site.Border(), 3, 1.3f);
    site.Put(Prop([](Arena& arena) {
                 // Radii shrink from 13 to 3 while heights grow from 0.02 to 0.12, so each smaller
                 // disc lies above the last and leaves a ring 2 wide of it in view. At one height
                 // the discs would fight for the same surface.
                 for (int ring = 0; ring < 6; ++ring)
                     arena.Backdrop.Cylinder({}, 13.0f - 2 * ring, 0.02f * ring + 0.02f,
                                             ring % 2 ? Rgb(0xc4a888) : Rgb(0xb8907a), 32);
             }),
             {{-200, 190}});
    site.Put(Prop([](Arena& arena) {
                 // The tower is modelled at kClockTowerSpot. The inner shift brings that spot to
                 // the origin, and the outer half turn then spins the tower where it stands; the
                 // other way round, it would swing about a distant point.
                 arena.At(Vec2(0), 180, [&] { arena.At(-kClockTowerSpot, 0, [&] { ClockTower(arena, 0); }); });
             }),
             {{-280, 290}, 0.56f, -8});
    site.Put(Prop([](Arena& arena) {
                 models::Pedestal(arena.Model);
                 models::MusicBoxLid(arena.Model);
                 // The body is raised to the top of the pedestal, and the head is placed within
                 // the body's frame, so it follows the body if the pedestal's height changes.
                 arena.Model.At({kUp * models::kPedestalHeight}, [&] {
                     models::DancerBody(arena.Model);
                     arena.Model.At({models::kDancerHead}, [&] { models::DancerHead(arena.Model); });
                 });
             }),
             {{-180, 205}, 2, -18});
    site.Put(Prop(ParasolTable, kPaintRed), {{{115, 80}, 1.7f}, {{70, 150}, 1.7f}});
    site.Put(Prop(TownFountain, 2.0f), {{80, 270}, 1.4f});
    // The patch has to be reserved ahead of the Fill, or houses could already stand in it.
    site.KeepFree({-150, 110}, {640, 180});
    site.Fill(Houses(3), Trees(), kStreetPitch);
}

void ToyWorks(Site& site) {
    site.Ground(kMapCobbles, kCobble);
    site.LayRoads(false);
    PutRoom(site, {-160, 230},
            {Bay::Parcels, Bay::Window, Bay::Plain, Bay::Toys, Bay::Clocks, Bay::Window, Bay::Paints, Bay::Stove}, 6,
            kPaintBlue);
    site.Put(Toy(ToyBalloon, kToyRed), {{90, 230}, 5});
    site.Put(Toy(ToyPlane, kToyYellow), {{-375, 180}, 4.5f, 20});
    site.Put(Toy(ToyRings, kToyPlum), {{-280, 160}, 3});
    site.Put(Toy(ToyCottage, kToyGreen), {{-200, 125}, 3});
    site.Put(Toy(ToyBear, kToyCream), {{-10, 235}, 3.5f, 10});
    site.Put(Prop(BlockPile, 0.0f), {{-110, 115}, 1.8f});
    site.Put(Prop([](Arena& arena) {
                 // The room's floor is paved at 0.1, so 0.12 puts the rug just above the boards.
                 arena.Above(0.12f, [&] { Rug(arena, {{-5, -2.5f}, {5, 2.5f}}, kToyBlue, kToyCream); });
             }),
             {{-335, 175}});
    site.Put(Bench(kPaintBlue), {{-195, 275}, 1.5f});
    site.Fill(Houses(2), Trees(), kStreetPitch);
}

void Rooftops(Site& site) {
    site.Ground(kMapCobbles.Shaded(0.9f), kCobble);
    site.LayRoads(false);
    PutTerrace(site, {-350, 170}, {13, 9}, Rgb(0xcf9f86));
    PutTerrace(site, {-80, 250}, {12, 9}, Rgb(0xdcc39a));
    PutTerrace(site, {60, 420}, {12, 8}, Rgb(0x9fb0bd));
    PutTerrace(site, {-280, 440}, {11, 9}, Rgb(0xa9b8a0));
    // Two of these stand on the first and second terraces and one on the last, so they have to be
    // moved along with them.
    PutOnRoofs(site, Prop(ChimneyStack, 0.0f, 3, 1.6f, kRoofBrick), {{-400, 205}, {-10, 215}, {-340, 465}}, 1.5f);
    PutOnRoofs(site, Prop(WaterTank, 1.1f, 1.9f, kOak), {{-430, 155}}, 1.4f);
    site.KeepFree({-140, 90}, {140, 70});
    site.Fill(Houses(2), Trees(), {4.05f, 8});
}

void Harbour(Site& site) {
    site.Ground(kMapWater, {2.4f, 0.7f});
    site.LayRoads(true);
    // This pale water reaches from 8 to 24 off the border, and the quay below from -24 to 12. The
    // quay is higher, so it covers the first 4 and leaves a strip of shallows 12 wide along its
    // edge.
    site.Ribbon(site.Border(16), 16, kMapWater.Shaded(1.25f));
    site.Ribbon(site.Border(-6), 36, kQuayStone, 0.1f);
    const auto wharf = [](Vec2 size) {
        return Prop([=](Arena& arena) {
            // The box is given by its middle, so it spans -0.85 to -0.05, just under the paving at
            // 0. Set down at kAshore, 0.8, its foot sinks 0.05 into the water and its top stands
            // clear.
            arena.Model.Box(kUp * -0.45f, {size.x, 0.8f, size.y}, kQuayStone.Shaded(0.8f));
            Pave(arena, {-size / 2.0f, size / 2.0f}, 0,
                 {.Piece = {1.6f, 1.2f}, .Main = kQuayStone, .Shift = 0.5f, .Spread = 0.12f});
        });
    };
    // Boats are modelled about a sea at kSeaLevel, while the water here is the ground at 0, so
    // they are raised by the difference. What stands on land takes the wharf's height instead.
    constexpr float kAfloat = -kSeaLevel, kAshore = 0.8f;
    site.Put(wharf({11, 9}), {{140, 130}, 1, 0, kAshore});
    site.Put(Prop(Warehouse, 0.0f, Vec2(5, 4), 2, kPaintRed, kPaintGreen), {{180, 110}, 1, 0, kAshore});
    site.Put(Prop(QuayCrane, 60.0f, kPaintOchre), {{90, 140}, 1, 0, kAshore});
    // The larger rocks share their place and height with the lighthouse below, which stands on
    // them; move the two together.
    site.Put(Prop(SeaRocks, 4.0f), {{{-490, 300}, 1, 0, kAshore}, {{-570, 270}, 0.4f, 0, 0.4f}});
    site.Put(Prop(Lighthouse, 0.0f, 0.9f, kPaintRed), {{-490, 300}, 1, 0, kAshore});
    site.Put(Prop(TallShip, 0.0f, kPaintBlue), {{{-20, 340}, 0.75f, 80, kAfloat}, {{680, 200}, 0.75f, 60, kAfloat}});
    site.Put(Prop(PaddleSteamer, 0.0f, kPaintGreen), {{-330, 110}, 0.8f, -90, kAfloat});
    site.Put(Prop(FishingSmack, 0.0f, kPaintRed, kTownCream),
             {{{-590, 110}, 1, 60, kAfloat}, {{250, 330}, 1, -70, kAfloat}, {{-740, 330}, 1, 90, kAfloat}});
    site.Put(Prop(BellBuoy, kPaintRed), {{{-200, 390}, 1.3f, 0, kAfloat}, {{-440, 200}, 1.3f, 0, kAfloat}});
}

void Terminus(Site& site) {
    site.Ground(kMapCobbles, kCobble);
    site.LayRoads(false);
    // The dark strip covers -20 to 0 off the border and the pale one, which is higher, -4 to 20.
    // What stays in view of the dark one, from -20 to -4, reads as the face of the platform.
    site.Ribbon(site.Border(-10), 20, kQuayStone.Shaded(0.65f));
    site.Ribbon(site.Border(8), 24, kGardenStone, 0.1f);
    site.Put(Prop(TramShed, 0.0f, 11.0f, kDepotBrick), {{110, 140}});
    site.Put(Prop(TramCar, 0.0f, kPaintRed), {{50, 85}, 1.2f, 20});
    site.Put(Prop(TramCar, 0.0f, kPaintTeal), {{-260, 135}, 1.3f, 90});
    site.Fill(Houses(2, 0.4f), Trees(), kStreetPitch);
}

void NightShift(Site& site) {
    site.Ground(Rgb(0xa39c98), kCobble);
    site.LayRoads(false);
    LayRailway(site, site.Border());
    PutTrain(site, -60, kPaintGreen);
    // The three rooms stand 250 apart up the band, and with three bays and a depth of two they are
    // small enough to leave the road its space.
    PutRoom(site, {-400, 125}, {Bay::Toys, Bay::Clocks, Bay::Plain}, 2, kPaintTeal);
    PutRoom(site, {-390, 375}, {Bay::Paints, Bay::Tools, Bay::Plain}, 2, kPaintRed);
    PutRoom(site, {-400, 625}, {Bay::Parcels, Bay::Stove, Bay::Plain}, 2, kPaintBlue);
    site.Put(Prop(FreightHeap, 0.0f, kPine), {{{-100, 335}, 1.7f}, {{-110, 590}, 1.7f}, {{-140, 95}, 1.7f}});
    PutLamps(site, {{40, 200}, {50, 450}, {30, 700}, {-250, 250}, {-240, 500}, {-220, 740}});
    FillYard(site);
}

void OldTown(Site& site) {
    site.Ground(kMapCobbles, kCobble);
    site.LayRoads(false);
    DigCanal(site);
    PutTerrace(site, {20, 300}, {11, 9}, Rgb(0xd3ac72));
    PutTerrace(site, {0, 580}, {11, 9}, Rgb(0xcf9f86));
    PutTerrace(site, {-90, 970}, {15, 15}, Rgb(0xe0d2b8));
    PutOnRoofs(site, Prop(ChimneyStack, 0.0f, 3, 1.6f, kRoofBrick), {{80, 305}, {-200, 970}, {20, 990}}, 1.5f);
    PutOnRoofs(site, Prop(WaterTank, 1.1f, 1.9f, kOak), {{60, 575}}, 1.4f);
    site.Put(Pond({11, 9}), {{-440, 710}});
    // The pond's water is at ground height like the harbour's, so the boat needs the same lift.
    site.Put(Prop(FishingSmack, 0.0f, kPaintBlue, kTownCream), {{-500, 700}, 0.9f, 70, -kSeaLevel});
    site.Put(Prop(MarketStall, 0.0f, kPaintOchre), {{{-400, 400}, 1.7f}, {{-360, 110}, 1.7f}});
    site.Fill(Houses(2), Trees(), kStreetPitch);
}

// Entries must run from the lowest Bottom to the highest, since a band ends where the next begins:
// the gardens reach from 570 to 1030. The first begins at -400, below the lowest tile at -360, so
// a drag past the map's end still shows land. A sign's place is added to Bottom, which puts that
// of the gardens at {-150, 620}. An entry's index also serves as its part number in the Diorama.
constexpr District kDistricts[] = {
    {"TOYMAKER'S WORKSHOP", -400, {-60, 625}, Workshop},
    {"WALLED GARDENS", 570, {-150, 50}, Gardens},
    {"COBBLED STREETS", 1030, {-110, 70}, Streets},
    {"NIGHT DEPOT", 1510, {-240, 105}, Depot, true},
    {"CLOCK SQUARE", 1990, {-50, 50}, Square},
    {"TOY WORKS", 2460, {-130, 50}, ToyWorks},
    {"ROOFTOPS", 2940, {-140, 110}, Rooftops},
    {"HARBOUR", 3510, {-170, 60}, Harbour},
    {"TRAM TERMINUS", 4000, {-350, 55}, Terminus},
    {"NIGHT SHIFT", 4290, {-30, 110}, NightShift, true},
    {"OLD TOWN", 5110, {-80, 75}, OldTown},
};

} // namespace

// The span looks into a constant table that lasts as long as the program, so callers may keep it
// and the names in it.
std::span<const District> Districts() {
    return kDistricts;
}

} // namespace stillpoint::screens
