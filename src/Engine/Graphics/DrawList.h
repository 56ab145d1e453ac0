#pragma once

#include "Engine/Geometry.h"
#include "Engine/Graphics/Color.h"

#include <span>
#include <vector>

namespace zorvanek {

class Texture;
class TexturePage;

/// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    Transform transform;  ///< to stage pixels
    Rect clip;            ///< in stage pixels
    Color tint = WHITE;
    double alpha = 1;
    bool additive = false;  ///< adds light instead of covering what is behind
};

/// One frame as quads, gathered into batches that each take one draw call. It points into the pages of
/// the nodes that drew it, so it is good only until the tree next changes.
class DrawList {
public:
    struct Vertex {
        float x, y;
        std::uint8_t red, green, blue, alpha;  // premultiplied
        float u, v;
    };

    struct Batch {
        TexturePage* page = nullptr;  ///< none for plain colour
        Rect clip;
        std::vector<Vertex> vertices;  ///< four a quad, clockwise
    };

    /// Starts a frame on the stage's own colour, keeping the memory of the last one.
    void reset(Point stageSize, Color background);
    /// What the list keeps for the frames to come.
    std::size_t reservedBytes() const;

    void addTexture(const DrawState& state, const Texture& texture);
    /// The part `uv` of a page, or plain colour, stretched over `area`.
    void addQuad(const DrawState& state, const Rect& area, TexturePage* page = nullptr, const Rect& uv = {});

    Point stageSize() const { return _stageSize; }
    /// What the batches are drawn over: the stage's colour, and the plain colour that covers the whole stage
    /// beneath everything else. Such layers cost a whole stage of blended pixels each, and so are left out of
    /// the batches and blended here, as the rasteriser would blend them.
    Color background() const { return _background; }
    /// The stage's own colour, for the bars around it.
    Color stageColor() const { return _stageColor; }
    std::span<const Batch> batches() const { return {_batches.data(), _batchCount}; }

private:
    Batch& batchFor(TexturePage* page, const Rect& clip, const Rect& box);
    std::size_t findOrAddBatch(TexturePage* page, const Rect& clip, std::size_t lowest);

    bool coversStage(const DrawState& state, const Rect& area) const;

    Point _stageSize;
    Color _stageColor = BLACK;
    Color _background = BLACK;
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    int _tileColumns = 0;
    std::vector<std::uint16_t> _topBatchOfTile;
};

}  // namespace zorvanek
