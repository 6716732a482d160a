#include <gtest/gtest.h>

#include "content/screens/map/MapLand.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

// Builds every district from the arenas' kit without a scene to put colliders in, which no other test does.
TEST(MapLandTest, EveryTileIsPaintedWithoutHolesAndAddsNothingToTheScene) {
    TestEngine engine;
    screens::AddMapLand(Scene::Get().Create("Map"));
    const std::size_t components = Scene::Get().All<Component>().size();

    int tiles = 0;
    for (const Image* image : Scene::Get().All<Image>()) {
        if (image->Owner().Name != "Tile") continue;
        ++tiles;
        const std::vector<std::uint8_t>& pixels = image->Source->Pixels(0.25f)->Pixels;
        int holes = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) holes += pixels[i] + pixels[i + 1] + pixels[i + 2] == 0;
        EXPECT_EQ(holes, 0) << "in the tile at " << image->Area().Offset.x << ", " << image->Area().Offset.y;
    }
    EXPECT_GT(tiles, 0);
    EXPECT_EQ(Scene::Get().All<Component>().size(), components);
}

} // namespace
} // namespace stillpoint
