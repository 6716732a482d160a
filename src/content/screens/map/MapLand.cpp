#include "content/screens/map/MapLand.h"

#include <cstring>

#include "content/screens/map/Districts.h"
#include "content/screens/map/Route.h"
#include "content/screens/map/Site.h"
#include "content/screens/menus/Pieces.h"
#include "engine/Format.h"
#include "engine/Host.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "menus/pages/MapMenu.h"

namespace stillpoint::screens {
namespace {

/// Only the tiles in view are painted, so small ones open the page sooner and scroll more evenly.
constexpr Vec2 kTileSize{320, 180};
/// Tiles overlap by this much, so that no seam shows.
constexpr float kTileLap = 2;
/// Pixels to a design unit, beyond which the land is not worth the wait.
constexpr float kSharpest = 1.5f;
/// The land goes on past the map's ends, which shows when a drag overshoots.
constexpr float kOvershoot = 360;
/// How far up the map a district's towers and shadows may reach into the next, and how far down its border does.
constexpr float kReachUp = 130, kReachDown = 70;
/// A district this near to the last painted tile is likely to be needed for the next.
constexpr float kKeptWithin = 2 * kTileSize.y;
/// A tile further out of view than this gives up its pixels, which are painted again if it comes back. Keeping all
/// of them would take a hundred megabytes once the whole map has been scrolled.
constexpr float kPixelsKeptWithin = kTileSize.y / 2;
/// Over this stretch day turns to night.
constexpr float kDusk = 130;

float TopOf(std::size_t district) {
    return district + 1 < Districts().size() ? Districts()[district + 1].Bottom
                                             : MapHeight() + kOvershoot + kTileSize.y;
}

Vec2 SignSize(const District& district) {
    return {50 + 0.6f * kSignSize * std::strlen(district.Name), 42};
}

/// How far up or down the map a view is from all that a district shows in.
float DistanceTo(std::size_t district, const Rect& view) {
    return std::max(view.Y - TopOf(district) - kReachUp, Districts()[district].Bottom - kReachDown - view.Max().y);
}

float NightAt(float y) {
    float night = 0;
    for (std::size_t i = 0; i < Districts().size(); ++i) {
        if (Districts()[i].IsNight) night += Clamp01(std::min(y - Districts()[i].Bottom, TopOf(i) - y) / kDusk + 0.5f);
    }
    return Eased(Ease::InOut, night);
}

/// The model is large and needed only to paint a tile, so a district stands only while tiles near it are painted.
class Town : public Component {
public:
    void AddTile(Image& tile) { mTiles.emplace_back(tile); }

    void OnFrame() override {
        const float reach = kPixelsKeptWithin * Canvas::Scale();
        const Vec2 screen = Host::Get().ScreenSize();
        const Rect kept{-reach, -reach, screen.x + 2 * reach, screen.y + 2 * reach};
        for (const Ref<Image>& tile : mTiles) {
            if (tile->Area().ScreenRect().Overlap(kept).IsEmpty()) tile->Source->ReleaseLargePixels();
        }
    }

    void OnDisable() override {
        for (const Ref<Image>& tile : mTiles) tile->Source->ReleaseLargePixels();
    }

    Bitmap Draw(const Rect& view, float scale) {
        for (std::size_t i = 0; i < mIsBuilt.size(); ++i) {
            if (!mIsBuilt[i] || DistanceTo(i, view) <= kKeptWithin) continue;
            mIsBuilt[i] = false;
            mDiorama.RemovePart(i);
        }
        for (std::size_t i = 0; i < mIsBuilt.size(); ++i) {
            const District& district = Districts()[i];
            if (mIsBuilt[i] || DistanceTo(i, view) > 0) continue;
            mIsBuilt[i] = true;
            mDiorama.BeginPart(i);
            Site site(mDiorama, district.Bottom, TopOf(i));
            for (int branch = 0; branch < MapMenu::kBranchLevels; ++branch)
                site.KeepFree(BranchPointPlace(branch) - Vec2(0, district.Bottom + 14), {120, 120});
            district.Build(site);
        }
        return mDiorama.Draw(view, std::min(scale, kSharpest));
    }

private:
    Diorama mDiorama{NightAt};
    std::vector<bool> mIsBuilt = std::vector<bool>(Districts().size());
    std::vector<Ref<Image>> mTiles;
};

void AddTiles(Object& land) {
    Town& town = land.Add<Town>();
    for (float y = -kOvershoot; y < MapHeight() + kOvershoot; y += kTileSize.y) {
        for (float x = -kMapReach; x < kMapReach; x += kTileSize.x) {
            const Rect view{x, y, kTileSize.x + kTileLap, kTileSize.y + kTileLap};
            Image& tile = AddFill(land, "Tile", At(anchor::kBottom, view.Center(), view.Size()), {});
            tile.Source = Catalogue::Get().Shared<Picture>(fmt::format("Map/Land {} {}", x, y), [=] {
                return Picture(view.Size(),
                               [=](float scale) { return Scene::Get().All<Town>().at(0)->Draw(view, scale); });
            });
            town.AddTile(tile);
        }
    }
}

} // namespace

void AddMapLand(Object& content) {
    Object& land = AddGroup(content, "Land");
    AddTiles(land);
    for (const District& district : Districts()) {
        const Placement place = At(anchor::kBottom, district.SignPlace + Vec2(0, district.Bottom), SignSize(district));
        AddLabel(AddSurface(land, "Sign", place, Surface::Pill).Owner(), "Text", Stretched(16, 0, 16, 0), district.Name,
                 kSignSize);
    }
    const Vec2 goal = MainPointPlace(kMainPoints - 1) + Vec2(20, 62);
    AddImage(land, "Glow", At(anchor::kBottom, goal + Vec2(0, 64), {260, 260}), "Kit/Glow", kCream);
    AddRays(land, At(anchor::kBottom, goal + Vec2(0, 64), {320, 320}));
    AddPiece(land, "Menu/IconTrophy", goal);
}

} // namespace stillpoint::screens
