#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/DrawList.h"

#include <memory>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace zorvanek {

/// Rasterises draw lists with OpenGL. Failures throw std::runtime_error.
class Renderer {
public:
    explicit Renderer(const std::shared_ptr<SDL_Window>& window);

    /// Shows the frame in the window, scaled to fit and letterboxed.
    void present(const DrawList& frame);
    /// The frame at the stage's own size.
    Bitmap capture(const DrawList& frame);

private:
    /// `output` is the size of what is drawn into, in pixels.
    void draw(const DrawList& frame, const Rect& viewport, Point output);
    void draw(const DrawList::Batch& batch, const Rect& viewport, double scale);
    /// Around the stage, where the window's shape differs from it.
    void paintBars(Color color, const SDL_Rect& stage, Point output);
    SDL_Texture* uploaded(TexturePage& page);

    std::shared_ptr<SDL_Renderer> _renderer;
    std::vector<int> _quadIndices;
    std::vector<DrawList::Vertex> _scaledVertices;
};

/// The largest rectangle of the stage's shape that fits in the middle of `output`.
Rect letterbox(Point stageSize, Point output);

}  // namespace zorvanek
