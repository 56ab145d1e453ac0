// The least that a frame of the game could cost: one texture over the whole window and 60 sprites, drawn
// thirty times a second with the game's renderer settings and nothing else. scripts/frame-cost.sh runs it
// beside the game and compares what each costs the processor.

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FRAMES_PER_SECOND = 30;
constexpr int SPRITE_COUNT = 60;
constexpr int SPRITE_SIZE = 64;
constexpr int DEFAULT_WIDTH = 1280;
constexpr int DEFAULT_HEIGHT = 720;

// The destroying function is part of the type, so these pointers carry no function pointer and are
// made from a raw pointer alone.
template <class T, void (*Destroy)(T*)>
struct Deleter {
    void operator()(T* object) const { Destroy(object); }
};
using WindowPtr = std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Deleter<SDL_Texture, SDL_DestroyTexture>>;

// Adds SDL's own account of the last error, so it should be called right after the SDL call that
// failed. Exiting here does not unwind main, so the owning pointers there do not run.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "zorvanek-yardstick: %s: %s\n", what, SDL_GetError());
    std::exit(EXIT_FAILURE);
}

// The game draws premultiplied colour, and so does this.
SDL_BlendMode premultipliedBlending()
{
    // Result = source + target * (1 - source alpha). A white pixel at alpha 128 is stored as 128,
    // and over a target of 100 it gives 128 + 100 * 127 / 255, about 178. Ordinary alpha blending
    // would multiply the source by its alpha a second time and darken it.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// `paint(x, y)` gives each pixel as premultiplied ARGB.
template <class Paint>
TexturePtr makeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blending, Paint paint)
{
    // Rows follow each other without padding, which is why the pitch passed to SDL below is
    // exactly four bytes times the width.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = paint(x, y);
    TexturePtr texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture)
        fail("cannot create a texture");
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), blending);
    return texture;
}

std::uint32_t argb(int alpha, int red, int green, int blue)
{
    // Nothing is masked, so each part must lie within 0 to 255 or it spills into its neighbour:
    // argb(255, 0, 32, 64) is 0xFF002040. The casts come first because 255 shifted by 24 does not
    // fit a signed int.
    return static_cast<std::uint32_t>(alpha) << 24 | static_cast<std::uint32_t>(red) << 16 |
           static_cast<std::uint32_t>(green) << 8 | static_cast<std::uint32_t>(blue);
}

int parse(const char* text, int fallback)
{
    return text ? std::stoi(text) : fallback;
}

}  // namespace

// zorvanek-yardstick [WIDTH HEIGHT]: runs until the window is closed or the process is stopped.
int main(int argc, char** argv)
{
    // The size counts only as a pair: with a width alone, both fall back to the defaults.
    const int width = parse(argc > 2 ? argv[1] : nullptr, DEFAULT_WIDTH);
    const int height = parse(argc > 2 ? argv[2] : nullptr, DEFAULT_HEIGHT);

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("no display");
    // Both hints have to be set early: SDL reads the batching one when it creates the renderer and
    // the scaling one when it creates a texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const WindowPtr window(
        SDL_CreateWindow("Zorvanek yardstick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        fail("cannot open a window");
    // Declared between the window and the textures, so that they are destroyed in reverse:
    // textures, renderer, window.
    const RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer)
        fail("OpenGL is needed");

    // An opaque picture needs no blending; the sprites do.
    const TexturePtr backdrop =
        makeTexture(renderer.get(), width, height, SDL_BLENDMODE_NONE,
                    [&](int x, int y) { return argb(255, 0, x * 64 / width, 32 + y * 64 / height); });
    const TexturePtr sprite =
        makeTexture(renderer.get(), SPRITE_SIZE, SPRITE_SIZE, premultipliedBlending(), [](int x, int y) {
            const double radius = SPRITE_SIZE / 2.0;
            // Measured from the middle of the pixel, as a share of the radius: 0 at the centre, 1
            // at the rim. Pixel (47, 31) lies at 0.48 and gets alpha 131; the corners lie beyond 1
            // and stay clear.
            const double fromCentre = std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
            const int alpha = fromCentre >= 1 ? 0 : static_cast<int>(255 * (1 - fromCentre));
            // White in premultiplied form: each colour equals the alpha.
            return argb(alpha, alpha, alpha, alpha);
        });

    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FRAMES_PER_SECOND));
    auto due = Clock::now();
    for (int frame = 0;; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                return EXIT_SUCCESS;
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
        for (int i = 0; i < SPRITE_COUNT; ++i) {
            // The sprites sit 6 degrees apart and move on by one such step in 300 frames, which is
            // ten seconds.
            const double angle = 2 * std::numbers::pi * (i + frame / 300.0) / SPRITE_COUNT;
            // Three rings in turn, at 0.2, 0.45 and 0.7. The outermost reaches past the window's
            // edges, so its sprites are out of sight for part of the way.
            const double reach = 0.2 + 0.25 * (i % 3);
            const SDL_FRect place{static_cast<float>(width * (0.5 + reach * std::cos(angle) * 0.8)),
                                  static_cast<float>(height * (0.5 + reach * std::sin(angle))), SPRITE_SIZE,
                                  SPRITE_SIZE};
            SDL_RenderCopyF(renderer.get(), sprite.get(), nullptr, &place);
        }
        SDL_RenderPresent(renderer.get());
        // Counting from the last due time keeps the pace even when a sleep runs over. After a
        // stall of 200 ms the due time is brought up to one frame ago, so the loop does not rush
        // through all the frames it missed.
        due = std::max(due + frameTime, Clock::now() - frameTime);
        std::this_thread::sleep_until(due);
    }
}
