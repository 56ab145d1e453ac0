/*
 * Shrinks a bitmap by averaging blocks of two by two pixels, and finds the rectangle that its
 * non-zero pixels occupy.
 */
#include "Drawing/Bitmap.h"

#include <algorithm>

namespace zorvanek::art {

Bitmap Bitmap::halved() const
{
    // An odd last column or row is dropped: a width of 5 gives 2.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = 0;
                for (int corner = 0; corner < 4; ++corner)
                    sum += at(2 * x + corner % 2, 2 * y + corner / 2) >> shift & 0xFF;
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, not 1. The |= relies on new
                // pixels being 0.
                half.at(x, y) |= (sum + 2) / 4 << shift;
            }
        }
    }
    return half;
}

PixelBox Bitmap::visibleBox() const
{
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0)
                continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            // Right and bottom are exclusive: a lone pixel at x = 5 gives left 4 and right 7, a
            // width of 3.
            right = std::max(right, std::min(x + 2, width));
            bottom = std::max(bottom, std::min(y + 2, height));
        }
    }
    // Nothing shows, so a single pixel in the middle keeps the box from being empty.
    if (right == 0)
        return {width / 2, height / 2, 1, 1};
    return {left, top, right - left, bottom - top};
}

}  // namespace zorvanek::art
