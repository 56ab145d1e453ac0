#pragma once

#include "Engine/Graphics/Color.h"
#include "Engine/Vector/Path.h"

#include <optional>

namespace zorvanek {

class Bitmap;

/// Filled and stroked paths, later ones on top. A plain value; a Shape shows it.
class Drawing {
public:
    void fill(Path path, Color color, double alpha = 1);
    /// With round ends and corners. A width of 0 draws nothing.
    void stroke(Path path, double width, Color color, double alpha = 1);
    /// Adds all of another drawing on top.
    void add(const Drawing& other);

    /// The box around everything painted, the width of lines included.
    Rect bounds() const;
    /// The part `area`, antialiased, at `scale` pixels a unit.
    Bitmap rasterize(const Rect& area, double scale = 1) const;

private:
    struct Mark {
        Path path;
        Color color;
        double alpha;
        std::optional<double> lineWidth;  ///< none for a fill
    };

    std::vector<Mark> _marks;
};

}  // namespace zorvanek
