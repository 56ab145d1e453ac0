/*
 * Turns a draw list into SDL calls, either on the window or on an off-screen target that is read
 * back. Both ways go through the same draw(), which clears to the background, paints the bars and
 * then submits the batches in list order, since later ones cover earlier ones. Stage coordinates
 * become output pixels here, through one viewport and one scale. Texture pages are uploaded the
 * first time a batch uses them, and the index and vertex buffers are kept between batches to save
 * allocations.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Graphics/Sdl.h"
#include "Engine/Graphics/TexturePage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zorvanek {
namespace {

constexpr SDL_PixelFormatEnum FORMAT = SDL_PIXELFORMAT_ARGB8888;
constexpr int VERTICES_PER_QUAD = 4;
constexpr int INDICES_PER_QUAD = 6;

// The result is source + destination * (1 - source alpha). The source factor is one because the
// colours already carry their alpha, and a source with alpha 0 is therefore purely added.
SDL_BlendMode premultipliedBlending()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Rounds the edges, not the size, so that rectangles sharing an edge still meet. With x 0.4 and
// width 10.2 the edges become 0 and 11, giving a width of 11 where rounding the width alone would
// give 10.
SDL_Rect wholePixels(const Rect& rect)
{
    const auto rounded = [](double value) { return static_cast<int>(std::lround(value)); };
    return {rounded(rect.x), rounded(rect.y), rounded(rect.right()) - rounded(rect.x),
            rounded(rect.bottom()) - rounded(rect.y)};
}

void setColor(SDL_Renderer* renderer, Color color)
{
    SDL_SetRenderDrawColor(renderer, redOf(color), greenOf(color), blueOf(color), SDL_ALPHA_OPAQUE);
}

}  // namespace

Rect letterbox(Point stageSize, Point output)
{
    // The tighter axis decides. An 800x600 stage in 1920x1080 has ratios 2.4 and 1.8, so it is
    // shown at 1440x1080 with 240 pixels left over on either side.
    const double scale = std::min(output.x / stageSize.x, output.y / stageSize.y);
    const Point margin = (output - stageSize * scale) / 2;
    return {{std::floor(margin.x), std::floor(margin.y)}, stageSize * scale};
}

Renderer::Renderer(const std::shared_ptr<SDL_Window>& window)
{
    // SDL reads the batching hint when the renderer is created and the scaling hint when a texture
    // is, so both have to be set before this point is passed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    auto renderer =
        sdlOwn(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), "OpenGL is needed");
    // Textures keep their renderer alive and the renderer its window, whichever is let go first.
    _renderer = {renderer.release(), [window](SDL_Renderer* finished) { SDL_DestroyRenderer(finished); }};
    // This mode serves plain colour quads and the bars; textured quads take the mode set on their
    // texture in uploaded(). The call also fails if the back end cannot do custom blending.
    if (SDL_SetRenderDrawBlendMode(_renderer.get(), premultipliedBlending()) != 0)
        throw sdlError("OpenGL is needed");
}

void Renderer::present(const DrawList& frame)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    draw(frame, letterbox(frame.stageSize(), {width, height}), {width, height});
    SDL_RenderPresent(_renderer.get());
}

Bitmap Renderer::capture(const DrawList& frame)
{
    const SDL_Rect whole = wholePixels({Point(), frame.stageSize()});
    const auto target =
        sdlOwn(SDL_CreateTexture(_renderer.get(), FORMAT, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h),
               "cannot take a screenshot");
    SDL_SetRenderTarget(_renderer.get(), target.get());
    // The viewport is the stage itself, so the scale is 1.
    draw(frame, {Point(), frame.stageSize()}, {whole.w, whole.h});
    Bitmap picture(whole.w, whole.h);
    if (SDL_RenderReadPixels(_renderer.get(), &whole, FORMAT, picture.data(), picture.bytesPerRow()) != 0)
        throw sdlError("cannot take a screenshot");
    // Has to follow the read, which takes its pixels from the current target. Without it the next
    // present() would not draw into the window.
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    return picture;
}

void Renderer::draw(const DrawList& frame, const Rect& viewport, Point output)
{
    // A clear costs far less than a layer of quads, so it paints the stage's background whole.
    setColor(_renderer.get(), frame.background());
    // The clear ignores the clip and so colours the bars too; they need repainting only where a
    // layer has changed the background from the stage's colour.
    SDL_RenderClear(_renderer.get());
    if (frame.stageColor() != frame.background())
        paintBars(frame.stageColor(), wholePixels(viewport), output);
    for (const DrawList::Batch& batch : frame.batches())
        draw(batch, viewport, viewport.width / frame.stageSize().x);
    // The last batch's clip would otherwise still cut off the bars of the next frame.
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

void Renderer::draw(const DrawList::Batch& batch, const Rect& viewport, double scale)
{
    const SDL_Rect clip =
        wholePixels({viewport.origin() + batch.clip.origin() * scale, batch.clip.size() * scale});
    // A clip thinner than a pixel can round to nothing.
    if (SDL_RectEmpty(&clip))
        return;
    SDL_RenderSetClipRect(_renderer.get(), &clip);

    // The frame is const and may be drawn again at another scale, so the vertices are scaled in a
    // copy.
    _scaledVertices = batch.vertices;
    for (DrawList::Vertex& vertex : _scaledVertices) {
        vertex.x = static_cast<float>(viewport.x + vertex.x * scale);
        vertex.y = static_cast<float>(viewport.y + vertex.y * scale);
    }

    const int vertexCount = static_cast<int>(_scaledVertices.size());
    const int indexCount = vertexCount / VERTICES_PER_QUAD * INDICES_PER_QUAD;
    // Each quad becomes two triangles, 0 1 2 and 0 2 3, offset by four vertices a quad: the second
    // one adds 4 5 6 4 6 7. The pattern is the same for any batch, so the list only ever grows and
    // a batch uses as much of its start as it needs.
    while (std::ssize(_quadIndices) < indexCount) {
        const int first = static_cast<int>(_quadIndices.size()) / INDICES_PER_QUAD * VERTICES_PER_QUAD;
        for (const int corner : {0, 1, 2, 0, 2, 3})
            _quadIndices.push_back(first + corner);
    }

    // A batch is only made when a quad is about to be added, so there is a first vertex. SDL steps
    // through the vertices by STRIDE and reads the four colour bytes as an SDL_Color, so their
    // order in Vertex must stay red, green, blue, alpha.
    const DrawList::Vertex& first = _scaledVertices.front();
    constexpr int STRIDE = sizeof(DrawList::Vertex);
    SDL_RenderGeometryRaw(_renderer.get(), batch.page ? uploaded(*batch.page) : nullptr, &first.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.red), STRIDE, &first.u, STRIDE,
                          vertexCount, _quadIndices.data(), indexCount, sizeof(int));
}

void Renderer::paintBars(Color color, const SDL_Rect& stage, Point output)
{
    const int width = static_cast<int>(output.x);
    const int height = static_cast<int>(output.y);
    const int below = stage.y + stage.h;
    const int right = stage.x + stage.w;
    // Top and bottom run the full width and the sides only the stage's height, so no corner is
    // painted twice.
    const std::array<SDL_Rect, 4> bars{{{0, 0, width, stage.y},
                                        {0, below, width, height - below},
                                        {0, stage.y, stage.x, stage.h},
                                        {right, stage.y, width - right, stage.h}}};
    setColor(_renderer.get(), color);
    for (const SDL_Rect& bar : bars)
        if (!SDL_RectEmpty(&bar))
            SDL_RenderFillRect(_renderer.get(), &bar);
}

SDL_Texture* Renderer::uploaded(TexturePage& page)
{
    if (!page._uploaded) {
        // Takes the pixels out of the page, so that the copy in main memory is freed at the end of
        // this block. From then on the page has only its texture.
        const Bitmap bitmap = std::exchange(page._bitmap, {});
        auto texture = sdlOwn(SDL_CreateTexture(_renderer.get(), FORMAT, SDL_TEXTUREACCESS_STATIC,
                                                bitmap.width(), bitmap.height()),
                              "cannot create a texture");
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.data(), bitmap.bytesPerRow());
        SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
        page._uploaded = {texture.release(),
                          [renderer = _renderer](SDL_Texture* finished) { SDL_DestroyTexture(finished); }};
    }
    return page._uploaded.get();
}

}  // namespace zorvanek
