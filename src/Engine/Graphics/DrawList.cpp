#include "Engine/Graphics/DrawList.h"

#include "Engine/Graphics/Texture.h"

#include <algorithm>

namespace zorvanek {
namespace {

/// The grain at which overlaps are tracked, in stage pixels.
constexpr int TILE = 8;
/// A batch keeps room for at most this many times what it held last frame. Growing a vector doubles it
/// at most, so a frame like the last never finds its batches trimmed.
constexpr std::size_t MOST_ROOM_PER_VERTEX_HELD = 2;

int tileOf(double coordinate)
{
    return static_cast<int>(coordinate) / TILE;
}

/// Premultiplied `over` on an opaque `below`, one 8-bit channel: the product rounded to the nearest, as
/// the rasteriser's blending rounds it.
int blendedChannel(int over, int overAlpha, int below)
{
    constexpr int FULL = 255;
    return std::min(FULL, over + (below * (FULL - overAlpha) + FULL / 2) / FULL);
}

}  // namespace

void DrawList::reset(Point stageSize, Color background)
{
    _stageSize = stageSize;
    _stageColor = background;
    _background = background;
    // The n-th batch holds whatever comes n-th on the screen of the moment. Kept for good, its room would
    // grow to the most that any screen ever put there, match after match, and never be given back.
    _batches.resize(_batchCount);
    for (Batch& batch : _batches)
        if (batch.vertices.capacity() > MOST_ROOM_PER_VERTEX_HELD * batch.vertices.size())
            batch.vertices.shrink_to_fit();
    _batchCount = 0;
    _tileColumns = tileOf(stageSize.x) + 1;
    _topBatchOfTile.assign(static_cast<std::size_t>(_tileColumns) * (tileOf(stageSize.y) + 1), 0);
}

std::size_t DrawList::reservedBytes() const
{
    std::size_t bytes = _batches.capacity() * sizeof(Batch);
    for (const Batch& batch : _batches)
        bytes += batch.vertices.capacity() * sizeof(Vertex);
    return bytes;
}

void DrawList::addTexture(const DrawState& state, const Texture& texture)
{
    if (texture)
        addQuad(state, texture.area(), &texture.page(), texture.uv());
}

void DrawList::addQuad(const DrawState& state, const Rect& area, TexturePage* page, const Rect& uv)
{
    const Rect box = state.transform.apply(area);
    if (box.empty() || state.clip.empty() || !box.overlaps(state.clip))
        return;

    const auto faded = [&](int channel) { return static_cast<std::uint8_t>(channel * state.alpha); };
    Vertex vertex{.red = faded(redOf(state.tint)),
                  .green = faded(greenOf(state.tint)),
                  .blue = faded(blueOf(state.tint)),
                  // With premultiplied blending, colour that covers nothing is added light.
                  .alpha = faded(state.additive ? 0 : 255)};

    if (!page && _batchCount == 0 && coversStage(state, area)) {
        _background = rgb(blendedChannel(vertex.red, vertex.alpha, redOf(_background)),
                          blendedChannel(vertex.green, vertex.alpha, greenOf(_background)),
                          blendedChannel(vertex.blue, vertex.alpha, blueOf(_background)));
        return;
    }

    std::vector<Vertex>& vertices = batchFor(page, state.clip, box.intersected(state.clip)).vertices;
    for (const Point corner : {Point(0, 0), Point(1, 0), Point(1, 1), Point(0, 1)}) {
        const Point at =
            state.transform.apply(Point(area.x + corner.x * area.width, area.y + corner.y * area.height));
        vertex.x = static_cast<float>(at.x);
        vertex.y = static_cast<float>(at.y);
        vertex.u = static_cast<float>(uv.x + corner.x * uv.width);
        vertex.v = static_cast<float>(uv.y + corner.y * uv.height);
        vertices.push_back(vertex);
    }
}

bool DrawList::coversStage(const DrawState& state, const Rect& area) const
{
    const Transform& map = state.transform;
    const Rect stage(Point(), _stageSize);
    const Rect box = map.apply(area);
    const bool upright = map.b == 0 && map.c == 0;
    return upright && state.clip == stage && box.x <= 0 && box.y <= 0 && box.right() >= stage.right() &&
           box.bottom() >= stage.bottom();
}

// Neighbouring cells come from different atlases, so strict tree order would cost a draw call a quad. A
// quad joins the earliest batch of its page that is not beneath anything it overlaps, which gives the
// same picture.
DrawList::Batch& DrawList::batchFor(TexturePage* page, const Rect& clip, const Rect& box)
{
    const int firstColumn = tileOf(box.x);
    const int columns = tileOf(box.right()) - firstColumn + 1;
    const auto tilesIn = [&](int row) {
        return std::span(_topBatchOfTile).subspan(row * _tileColumns + firstColumn, columns);
    };
    const int firstRow = tileOf(box.y);
    const int lastRow = tileOf(box.bottom());

    std::uint16_t lowest = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        lowest = std::max(lowest, std::ranges::max(tilesIn(row)));

    const std::size_t index = findOrAddBatch(page, clip, lowest);
    for (int row = firstRow; row <= lastRow; ++row)
        std::ranges::fill(tilesIn(row), static_cast<std::uint16_t>(index));
    return _batches[index];
}

std::size_t DrawList::findOrAddBatch(TexturePage* page, const Rect& clip, std::size_t lowest)
{
    for (std::size_t index = lowest; index < _batchCount; ++index)
        if (_batches[index].page == page && _batches[index].clip == clip)
            return index;

    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount];
    batch.page = page;
    batch.clip = clip;
    batch.vertices.clear();
    return _batchCount++;
}

}  // namespace zorvanek
