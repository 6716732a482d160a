#include "engine/render/gl/ShadowMap.h"

#include <array>

namespace stillpoint {
namespace {

/// Half the width of the ground that is covered at least and at most, round the camera's first place.
constexpr float kLeastReach = 12;
constexpr float kMostReach = 90;
constexpr float kLowest = -8;
constexpr float kHighest = 56;
/// Moving things further from the eye than this cast no shadow; it would be thinner than a pixel.
constexpr float kMovingShadowRange = 32;
/// Texels along the rim that stay clear, so that all beyond the map lies in the sun.
constexpr int kRim = 2;
constexpr float kLowestSun = 0.15f;
/// Facets that cover less of a texel are left out.
constexpr float kSpeckTexels = 0.1f;
/// Half the width of the ground that the near layer covers, and how far the eye may go from its middle before it is
/// fitted again. Its middle is the eye's place slid along the sun's rays from this height.
constexpr float kNearReach = 5;
constexpr float kNearSlack = 2;
constexpr float kNearHeight = 1;
/// The near layer is left unused where the whole ground's texels are not this much coarser.
constexpr float kLeastGain = 1.5f;

/// Slides a point along the sun's ray to height 0, keeping its height as y.
Mat4 OntoGround(Vec3 toSun) {
    Mat4 slide(1);
    slide[1].x = -toSun.x / toSun.y;
    slide[1].z = -toSun.z / toSun.y;
    return slide;
}

/// A box round a caster and its shadow, taking the ground to be a little below it.
Extent WithShadow(Extent box, Vec3 toSun) {
    const Vec3 fall = toSun * ((box.Max.y - std::min(box.Min.y, 0.0f)) / toSun.y);
    return {glm::min(box.Min, box.Min - fall), glm::max(box.Max, box.Max - fall)};
}

/// The driver draws a triangle into the texels whose middles it covers, and many of a distant figure's cover none.
/// Each edge is given a little, since the driver rounds the corners to its own grid.
bool CoversATexelMiddle(Vec2 a, Vec2 b, Vec2 c) {
    constexpr float kGive = 1.0f / 64;
    // A triangle across more middles than this is sure to cover one, or too thin to be worth trying them all.
    constexpr int kMostMiddlesTried = 16;
    const Vec2 low = glm::min(a, glm::min(b, c));
    const Vec2 high = glm::max(a, glm::max(b, c));
    const glm::ivec2 first(glm::ceil(low - 0.5f - kGive));
    const glm::ivec2 last(glm::floor(high - 0.5f + kGive));
    if (first.x > last.x || first.y > last.y) return false;
    if ((last.x - first.x + 1) * (last.y - first.y + 1) > kMostMiddlesTried) return true;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float winding = cross(b - a, c - a) < 0 ? -1.0f : 1.0f;
    const std::array<Vec2, 3> corners{a, b, c};
    const auto covers = [&](Vec2 middle) {
        for (int edge = 0; edge < 3; ++edge) {
            const Vec2 from = corners[edge];
            const Vec2 along = corners[(edge + 1) % 3] - from;
            if (winding * cross(along, middle - from) < -kGive * glm::length(along)) return false;
        }
        return true;
    };
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (covers({float(x) + 0.5f, float(y) + 0.5f})) return true;
        }
    }
    return false;
}

/// The places of a facet's corners in a layer's texels.
void OnSheet(const Mesh& mesh, const Facet& facet, const Mat4& toTexels, std::vector<Vec2>& places) {
    places.clear();
    for (const Vertex& vertex : std::span(mesh.Vertices).subspan(facet.FirstVertex, facet.VertexCount)) {
        const Vec3& at = vertex.Position;
        places.emplace_back(toTexels[0] * at.x + toTexels[1] * at.y + toTexels[2] * at.z + toTexels[3]);
    }
}

} // namespace

ShadowMap::Sheet::Sheet(int width, int height) {
    Heights.Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, Target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Heights, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, Source);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Heights, 0);
}

void ShadowMap::Layer::Cover(const Extent& ground, const Mat4& slide) {
    Ground = ground;
    const Vec3 size = ground.Size();
    Scale = Vec2(float(Size)) / Vec2(size.x, size.z);
    Shift = Vec2(Origin) - Vec2(ground.Min.x, ground.Min.z) * Scale;
    Mat4 fit(0);
    fit[0].x = Scale.x;
    fit[2].y = Scale.y;
    fit[1].z = -1 / (kHighest - kLowest);
    fit[3] = {Shift, kHighest / (kHighest - kLowest), 1};
    ToTexels = fit * slide;
    TexelWidth = std::max(size.x, size.z) / Size;
}

bool ShadowMap::Area::Catches(const Extent& onSheet) const {
    return onSheet.Max.x >= Min.x && onSheet.Min.x <= Max.x && onSheet.Max.y >= Min.y && onSheet.Min.y <= Max.y;
}

bool ShadowMap::Layer::Holds(const Extent& onSheet) const {
    // A surface looks up its shadow a little off itself, along its normal.
    constexpr float kLeeway = kNearEdge + 16;
    return onSheet.Min.x >= Origin.x + kLeeway && onSheet.Max.x <= Origin.x + Size - kLeeway &&
           onSheet.Min.y >= Origin.y + kLeeway && onSheet.Max.y <= Origin.y + Size - kLeeway;
}

void ShadowMap::Fit(const Stage& stage, const View& view) {
    const Vec3 toSun{view.ToSun.x, std::max(view.ToSun.y, kLowestSun), view.ToSun.z};
    mWholeMoved = stage.SceneryMark != mSceneryMark || toSun != mToSun;
    if (mWholeMoved) {
        mSceneryMark = stage.SceneryMark;
        mToSun = toSun;
        mSlide = OntoGround(toSun);
        FitWhole(stage, view.Eye);
    }
    mNearBefore = mNear;
    mNearMoved = FitNear(view.Eye, mWholeMoved);
}

void ShadowMap::StartGathering(const Stage& stage, const View& view) {
    // What a frame that failed left behind.
    for (std::optional<Errand::Job>& job : mGathering) job.reset();
    ChooseCasters(stage, view);
    mNextCaster = 0;
    for (std::size_t i = 0; i < mGatherers.size(); ++i) {
        mGathering[i].emplace(mGatherers[i].Start([this, i] { SortCasters(mHands[i]); }));
    }
}

void ShadowMap::Update(const Stage& stage, const std::function<void()>& beside) {
    // The gatherers sort out the moving things while the scenery's shadows are put back and set aside; then this
    // thread joins them.
    if (mWholeMoved) {
        Clear(mWhole.Whole());
        DrawScenery(stage, mWhole, mWhole.Whole().Inset(kRim));
    } else {
        CopyTiles(false);
    }
    if (mNearMoved) RefillNear(stage, mWholeMoved ? Layer{.InUse = false} : mNearBefore);
    std::swap(mShelved, mShelving);
    CopyTiles(true);
    beside();
    SortCasters(mHands.back());
    for (std::optional<Errand::Job>& job : mGathering) {
        if (job) job->Wait();
        job.reset();
    }

    for (Hand& hand : mHands) {
        Draw(mWhole, hand.Whole);
        Draw(mWhole, hand.Both);
        Draw(mNear, hand.Both);
        Draw(mNear, hand.Near);
        for (CasterBatch* batch : {&hand.Whole, &hand.Both, &hand.Near}) batch->Clear();
    }
}

void ShadowMap::ChooseCasters(const Stage& stage, const View& view) {
    mShelving.clear();
    mCasters.clear();
    for (const Prop& prop : stage.Solid) {
        if (!prop.CastsShadow || prop.IsScenery || view.DistanceTo(prop.Bounds) > kMovingShadowRange) continue;
        if (!view.Sees(WithShadow(prop.Bounds, mToSun))) continue;
        const Extent onNear = prop.Bounds.Transformed(mNear.ToTexels);
        const bool near = mNear.InUse && mNear.Catches(onNear);
        // The whole ground's layer is not looked up where the near one is.
        const bool whole = !near || !mNear.Holds(onNear);
        const std::size_t before = mShelving.size();
        if ((whole && !ReserveTiles(mWhole, prop.Bounds)) || (near && !ReserveTiles(mNear, prop.Bounds))) {
            mShelving.resize(before);
            continue;
        }
        mCasters.push_back({&prop, whole, near});
    }
    std::ranges::sort(mShelving, [](glm::ivec2 a, glm::ivec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

void ShadowMap::SortCasters(Hand& hand) {
    for (std::size_t i = mNextCaster++; i < mCasters.size(); i = mNextCaster++) {
        const Caster& caster = mCasters[i];
        CasterBatch& batch = !caster.OnNear ? hand.Whole : caster.OnWhole ? hand.Both : hand.Near;
        const Layer* alsoOn = caster.OnNear && caster.OnWhole ? &mWhole : nullptr;
        AddCaster(*caster.Whole, caster.OnNear ? mNear : mWhole, alsoOn, batch, nullptr);
    }
}

void ShadowMap::Rehearse() {
    CasterBatch& batch = mHands.front().Whole;
    batch.AddNothing();
    Draw(mWhole, batch);
    batch.Clear();
}

void ShadowMap::Apply(const gl::Program& program) const {
    const Vec2 toSheet(1.0f / kSize, 1.0f / (kSize + kNearSize));
    mSheet.Heights.Bind(1);
    program.Set("uShadowMap", 1);
    program.Set("uToShadow", Compose(Vec3(0), {}, Vec3(toSheet, 1)) * mWhole.ToTexels);
    program.Set("uShadowTexel", toSheet);
    program.Set("uShadowLift", 1.2f * mWhole.TexelWidth);
    // Every lookup there, the smoothing's too, falls on the rim's two rows.
    program.Set("uShadowTop", (kSize - 1.5f) * toSheet.y);
    // The two layers differ only in their scale and shift across the ground.
    const Vec2 scale = mNear.Scale / mWhole.Scale;
    program.Set("uToNearShadow", Vec4(scale, (mNear.Shift - mWhole.Shift * scale) * toSheet));
    const Vec2 low = Vec2(mNear.Origin) + float{kNearEdge};
    const Vec2 high = Vec2(mNear.Origin) + float(mNear.Size - kNearEdge);
    program.Set("uNearShadow", mNear.InUse ? Vec4(low * toSheet, high * toSheet) : Vec4(1, 1, 0, 0));
}

void ShadowMap::FitWhole(const Stage& stage, Vec3 eye) {
    Extent ground{eye - kLeastReach, eye + kLeastReach};
    for (const Prop& prop : stage.Solid) {
        if (!prop.CastsShadow || !prop.IsScenery) continue;
        for (const Patch& patch : *prop.Patches) {
            const Extent shadow = patch.Bounds.Transformed(mSlide * prop.ToWorld);
            ground.Include(glm::max(shadow.Min, eye - kMostReach));
            ground.Include(glm::min(shadow.Max, eye + kMostReach));
        }
    }
    mWhole.Cover(ground, mSlide);
}

bool ShadowMap::FitNear(Vec3 eye, bool always) {
    const float texel = 2 * kNearReach / kNearSize;
    const bool wasInUse = mNear.InUse;
    mNear.InUse = mWhole.TexelWidth > kLeastGain * texel;
    const Vec3 middle = TransformPoint(mSlide, {eye.x, kNearHeight, eye.z});
    const Vec3 away = glm::abs(middle - mNear.Ground.Center());
    if (!always && mNear.InUse == wasInUse && std::max(away.x, away.z) < kNearSlack) return false;
    // On whole texels of the ground, so that the shadows' edges stay put when it moves.
    const Vec3 low = glm::floor((middle - kNearReach) / texel) * texel;
    mNear.Cover({{low.x, 0, low.z}, {low.x + 2 * kNearReach, 0, low.z + 2 * kNearReach}}, mSlide);
    return true;
}

void ShadowMap::RefillNear(const Stage& stage, const Layer& before) {
    const Area whole = mNear.Whole();
    const Area inside = whole.Inset(kRim);
    // The ground that both cover lies as many whole texels further along as the layer has moved back.
    const Vec2 movedBack =
        Vec2(before.Ground.Min.x, before.Ground.Min.z) - Vec2(mNear.Ground.Min.x, mNear.Ground.Min.z);
    const Vec2 texels = glm::round(movedBack * mNear.Scale);
    const bool overlaps = before.InUse && mNear.InUse && !before.Ground.IsEmpty() &&
                          glm::all(glm::lessThan(glm::abs(texels), Vec2(float(mNear.Size))));
    const glm::ivec2 shift = overlaps ? glm::ivec2(texels) : glm::ivec2(0);
    const Area kept = overlaps ? inside.Moved(shift).Within(inside) : Area{};
    if (kept.IsEmpty()) {
        Clear(whole);
        if (mNear.InUse) DrawScenery(stage, mNear, inside);
        return;
    }

    // Through the shelf, since the two places overlap.
    const auto copy = [this](const Area& source, glm::ivec2 target) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mSheet.Source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mSheet.Target);
        const glm::ivec2 size = source.Max - source.Min;
        glBlitFramebuffer(source.Min.x, source.Min.y, source.Max.x, source.Max.y, target.x, target.y, target.x + size.x,
                          target.y + size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    };
    const glm::ivec2 onShelf = kShelf + kept.Min - shift - whole.Min;
    copy(kept.Moved(-shift), onShelf);
    copy(kept.Moved(onShelf - kept.Min), kept.Min);
    // The new ground lies below, above, left and right of what was kept. The copies come first: the driver makes
    // them itself, and would wait for a clear between them to be done.
    for (const Area& band : {Area{whole.Min, {whole.Max.x, kept.Min.y}}, Area{{whole.Min.x, kept.Max.y}, whole.Max},
                             Area{{whole.Min.x, kept.Min.y}, {kept.Min.x, kept.Max.y}},
                             Area{{kept.Max.x, kept.Min.y}, {whole.Max.x, kept.Max.y}}}) {
        if (band.IsEmpty()) continue;
        Clear(band);
        if (!band.Within(inside).IsEmpty()) DrawScenery(stage, mNear, band.Within(inside));
    }
}

void ShadowMap::DrawScenery(const Stage& stage, const Layer& layer, const Area& area) {
    const bool whole = &layer == &mWhole;
    for (const Prop& prop : stage.Solid) {
        if (!prop.CastsShadow || !prop.IsScenery) continue;
        if (whole || area.Catches(prop.Bounds.Transformed(layer.ToTexels))) {
            AddCaster(prop, layer, nullptr, mScenery, whole ? nullptr : &area);
        }
    }
    Draw(layer, mScenery, area);
    mScenery.Clear();
}

void ShadowMap::AddCaster(const Prop& prop, const Layer& layer, const Layer* alsoOn, CasterBatch& batch,
                          const Area* onlyInto) {
    const Vec3 sun = Normalized(Vec3(prop.ToLocal * Vec4(mToSun, 0)));
    const float speck = kSpeckTexels * mToSun.y * layer.TexelWidth * layer.TexelWidth / (prop.Scale * prop.Scale);
    const Mat4 toTexels = layer.ToTexels * prop.ToWorld;
    const Mesh& mesh = *prop.Shape;
    // The scenery's shadows and the moving things' are sorted on several threads at once.
    thread_local std::vector<Vec2> onLayer, onOther;
    thread_local std::vector<std::uint32_t> drawn;
    for (const Patch& patch : *prop.Patches) {
        if (onlyInto && !onlyInto->Catches(patch.Bounds.Transformed(toTexels))) continue;
        for (const Facet& facet : patch.Members) {
            if (facet.IsEnclosed || facet.Area * Dot(Vec3(facet.Plane), sun) <= speck) continue;
            OnSheet(mesh, facet, toTexels, onLayer);
            if (alsoOn) OnSheet(mesh, facet, alsoOn->ToTexels * prop.ToWorld, onOther);
            const std::span indices = std::span(mesh.Indices).subspan(facet.FirstIndex, facet.IndexCount);
            const auto covers = [&](const std::vector<Vec2>& places, std::size_t triangle) {
                const auto corner = [&](std::size_t at) { return places[indices[triangle + at] - facet.FirstVertex]; };
                return CoversATexelMiddle(corner(0), corner(1), corner(2));
            };
            drawn.clear();
            for (std::size_t triangle = 0; triangle + 2 < indices.size(); triangle += 3) {
                if (covers(onLayer, triangle) || (alsoOn && covers(onOther, triangle))) {
                    drawn.insert(drawn.end(), &indices[triangle], &indices[triangle] + 3);
                }
            }
            if (!drawn.empty()) batch.Add(prop, facet, drawn);
        }
    }
}

void ShadowMap::Draw(const Layer& layer, CasterBatch& batch) const {
    Draw(layer, batch, layer.Whole().Inset(kRim));
}

void ShadowMap::Draw(const Layer& layer, CasterBatch& batch, const Area& area) const {
    if (batch.IsEmpty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, mSheet.Target);
    glViewport(0, 0, kSize, kSize + kNearSize);
    glScissor(area.Min.x, area.Min.y, area.Max.x - area.Min.x, area.Max.y - area.Min.y);
    glPolygonOffset(1, 4);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    mProgram.Use();
    mProgram.Set("uToClip", Compose(Vec3(-1), {}, Vec3(2.0f / kSize, 2.0f / (kSize + kNearSize), 2)) * layer.ToTexels);
    batch.Draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

/// The rim too, which stays clear so that all beyond a layer lies in the sun.
void ShadowMap::Clear(const Area& area) const {
    glBindFramebuffer(GL_FRAMEBUFFER, mSheet.Target);
    glScissor(area.Min.x, area.Min.y, area.Max.x - area.Min.x, area.Max.y - area.Min.y);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

/// False when the shelf has no room for them; the caller then takes back what was reserved.
bool ShadowMap::ReserveTiles(const Layer& layer, const Extent& caster) {
    const Extent shadow = caster.Transformed(layer.ToTexels);
    const Vec2 firstOfLayer(layer.Origin / kTileSize);
    const Vec2 lastOfLayer = firstOfLayer + float(layer.Size / kTileSize - 1);
    const auto tileAt = [&](const Vec3& place) {
        return glm::ivec2(glm::clamp(Vec2(place) / float{kTileSize}, firstOfLayer, lastOfLayer));
    };
    const glm::ivec2 first = tileAt(shadow.Min);
    const glm::ivec2 last = tileAt(shadow.Max);
    for (glm::ivec2 tile = first; tile.y <= last.y; ++tile.y) {
        for (tile.x = first.x; tile.x <= last.x; ++tile.x) {
            if (std::ranges::find(mShelving, tile) == mShelving.end()) mShelving.push_back(tile);
        }
    }
    return mShelving.size() <= kShelfTilesAcross * kShelfTilesAcross;
}

/// A row of tiles that lie side by side on the sheet and on the shelf goes in one copy.
void ShadowMap::CopyTiles(bool toShelf) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mSheet.Source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mSheet.Target);
    for (int first = 0, last = 0; first < std::ssize(mShelved); first = last) {
        for (last = first + 1; last < std::ssize(mShelved) && last % kShelfTilesAcross != 0 &&
                               mShelved[last] == mShelved[last - 1] + glm::ivec2(1, 0);
             ++last) {
        }
        glm::ivec2 from = kShelf + glm::ivec2(first % kShelfTilesAcross, first / kShelfTilesAcross) * kTileSize;
        glm::ivec2 to = mShelved[first] * kTileSize;
        if (toShelf) std::swap(from, to);
        const glm::ivec2 size((last - first) * kTileSize, kTileSize);
        glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

} // namespace stillpoint
