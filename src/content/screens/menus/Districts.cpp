/*
 * Describes seven districts of the town and strings them into a route of thirteen stretches, from
 * the bottom of the map upward. Each stretch refers to its district instead of copying it, so a
 * district that comes up again, such as the toymaker's rooms at points 0, 11 and 21, changes in
 * all its places at once. MapLand.cpp finds the stretch of a point by counting the entries that
 * start at or before it, so the route has to begin at 0 and its first points have to rise.
 */
#include "content/screens/menus/Districts.h"

namespace stillpoint::screens {
namespace {

// A prop listed twice, like the shelf, gets a second go at a free spot in every round of
// scattering.
const District kWorkshop{
    .Name = "TOYMAKER'S ROOMS",
    .Ground = Rgb(0xC99A66),
    .Road = Rgb(0xF3DFB4),
    .Pattern = "Map/Planks",
    .PatternTint = Rgb(0x7A4F38, 0.3f),
    .Props = {{"Bench", 0.85f},
              {"Shelf", 0.75f},
              {"Shelf", 0.62f},
              {"Automaton", 0.42f},
              {"Blocks", 0.75f},
              {"SpinningTop", 0.7f}},
};

const District kGardens{
    .Name = "WALLED GARDENS",
    .Ground = Rgb(0x9DBE78),
    .Road = Rgb(0xF3E2B8),
    .Pattern = "Map/Tufts",
    .PatternTint = Rgb(0x3F7A52, 0.5f),
    .Props =
        {{"Arcade", 0.8f}, {"Fountain", 0.85f}, {"Tree", 0.85f}, {"Tree", 0.65f}, {"Poplar", 0.75f}, {"Hedge", 0.7f}},
};

const District kStreets{
    .Name = "COBBLED STREETS",
    .Ground = Rgb(0xC4A594),
    .Road = Rgb(0xF5E4C4),
    .Pattern = "Map/Paving",
    .PatternTint = Rgb(0x7A5A64, 0.2f),
    .Props = {{"HouseShop", 0.62f},
              {"HouseGable", 0.6f},
              {"HouseSteps", 0.52f},
              {"HouseGableBlue", 0.6f},
              {"Tram", 0.55f},
              {"Stall", 0.6f},
              {"Lamp", 0.45f}},
};

const District kDepot{
    .Name = "NIGHT DEPOT",
    .Ground = Rgb(0x434A74),
    .Road = Rgb(0xB4B2CC),
    .Pattern = "Map/Paving",
    .PatternTint = Rgb(0xA9B4F0, 0.12f),
    .Props = {{"Depot", 0.8f}, {"Depot", 0.62f}, {"Tram", 0.55f}, {"Crates", 0.7f}, {"Lamp", 0.65f}},
};

// Its stretch holds a single point, 10, and so is 194 units high, against 402 for a stretch of
// three points.
const District kSquare{
    .Name = "CLOCK SQUARE",
    .Ground = Rgb(0xE6C48E),
    .Road = Rgb(0xFFF3D6),
    .Pattern = "Map/Paving",
    .PatternTint = Rgb(0xB9573F, 0.18f),
    .Props = {{"Arcade", 0.75f}, {"HouseTurret", 0.5f}, {"Fountain", 0.6f}, {"Poplar", 0.6f}, {"Lamp", 0.5f}},
};

// Where a prop names a base, as the tank and the chimneys do, the width of the base and not of the
// prop is kept free on the map.
const District kRooftops{
    .Name = "ROOFTOPS",
    .Ground = Rgb(0xA79CC0),
    .Road = Rgb(0xF0D6A8),
    .Pattern = "Town/Cloud",
    .PatternTint = Rgb(0xFFFFFF, 0.22f),
    .Props = {{"RoofRed", 0.8f},
              {"Roof", 0.8f},
              {"WaterTank", 0.6f, "Map/Terrace"},
              {"Roof", 0.6f},
              {"RoofRed", 0.6f},
              {"Chimneys", 0.6f, "Map/Terrace"}},
};

const District kHarbour{
    .Name = "HARBOUR",
    .Ground = Rgb(0x529FAE),
    .Road = Rgb(0xE4C08A),
    .Pattern = "Town/Ripple",
    .PatternTint = Rgb(0xFFFFFF),
    .Props = {{"Crane", 0.68f, "Map/Quay"},
              {"Boathouse", 0.6f, "Map/Quay"},
              {"Lighthouse", 0.7f},
              {"Boat", 0.7f},
              {"Boat", 0.5f}},
};

// The late levels hop between districts that the player knows, so from the harbour on the map follows them loosely.
const Stretch kRoute[] = {
    {0, kWorkshop}, {1, kGardens},  {4, kStreets},   {7, kDepot},  {10, kSquare},  {11, kWorkshop}, {14, kRooftops},
    {17, kHarbour}, {20, kStreets}, {21, kWorkshop}, {24, kDepot}, {27, kStreets}, {30, kRooftops},
};

} // namespace

std::span<const Stretch> Route() {
    return kRoute;
}

} // namespace stillpoint::screens
