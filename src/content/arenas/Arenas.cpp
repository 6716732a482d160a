#include "content/arenas/Arenas.h"

#include "content/arenas/depot/Depot.h"
#include "content/arenas/gardens/Gardens.h"
#include "content/arenas/harbour/Harbour.h"
#include "content/arenas/kit/Arena.h"
#include "content/arenas/rooftops/Rooftops.h"
#include "content/arenas/square/Square.h"
#include "content/arenas/streets/Streets.h"
#include "content/arenas/toymaker/Toymaker.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"

namespace stillpoint::arenas {
namespace {

constexpr ArenaPlan kPlans[] = {
    // The toymaker's rooms
    {"000", 0.55f, Workshop},
    {"008", 0.55f, PaintRoom},
    {"009", 0.55f, ToyShop},
    {"010", 0.55f, ClockLoft},
    // Cobbled streets
    {"001", 0, TramLane},
    {"002", 0, Market},
    {"003", 0, Crossroads},
    {"0099", 0, TramTerminus},
    // The depot at night
    {"004", 0.07f, LoadingYard},
    {"005", 0.12f, Sidings},
    {"006", 0.33f, GoodsShed},
    // The clock square
    {"007", 0, ClockSquare},
    {"0100", 0, FestivalSquare},
    // Rooftops
    {"011", 3.75f, ChimneyRow},
    {"012", 3.73f, WaterTowers},
    {"013", 3.75f, Observatory},
    // The harbour
    {"014", 0.5f, FishQuay},
    {"015", 0.42f, CraneDock},
    {"016", 0.33f, LighthousePier},
    // Walled gardens
    {"017", 0.3f, FountainCourt},
    {"018", 0.3f, HedgeGarden},
    {"019", 0.3f, Orangery},
};

} // namespace

std::span<const ArenaPlan> Plans() {
    return kPlans;
}

Object& Build(const ArenaPlan& plan) {
    Object& root = Scene::Get().Create("Arena");
    Arena arena(root, plan.FloorHeight);
    plan.Describe(arena);
    arena.Finish();
    // The navigation mesh is small and slow to make, so it is kept. The looks are the opposite.
    root.Add<NavSurface>(Catalogue::Get().Shared<NavMesh>(
        plan.Scene, [scenery = Ref<Object>(arena.Solids())] { return NavMesh(*scenery); }));
    return root;
}

} // namespace stillpoint::arenas
