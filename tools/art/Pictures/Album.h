#pragma once

#include "Drawing/Canvas.h"

#include <string>

namespace zorvanek::art {

/// In pixels of the normal texture set.
struct Size {
    int width = 0;
    int height = 0;
};

struct Picture {
    std::string name;
    Size size;
    std::function<void(Canvas&)> draw;
    bool isClipFrame = false;

    /// The picture in the double-resolution set. The normal set is these pixels, halved.
    Bitmap render() const;
};

/// The pictures of one atlas, yet to be drawn.
class Album {
public:
    void add(std::string name, Size size, std::function<void(Canvas&)> draw);
    /// Frames `<prefix>001` onwards. Their times run up to exactly 1; the moment 0 is the picture before.
    void addClip(const std::string& prefix, Size size, int frames,
                 const std::function<void(Canvas&, double time)>& draw);

    const std::vector<Picture>& pictures() const { return _pictures; }

private:
    std::vector<Picture> _pictures;
};

}  // namespace zorvanek::art
