#pragma once

#include <optional>

namespace zorvanek {

/// The physics of scrolling along one axis: it follows a drag, coasts when let go, stretches past its
/// ends and springs back.
class ScrollMotion {
public:
    /// From 0 to limit(), except while it is stretched.
    double offset() const;
    double limit() const { return _limit; }
    void setLimit(double limit);

    void jumpTo(double offset);
    /// Eases towards a point `distance` beyond the one that it is already heading for.
    void glideBy(double distance);
    bool gliding() const { return _goal.has_value(); }

    /// Stops and waits for drag() or release().
    void hold();
    void drag(double distance) { _pull += distance; }
    void release() { _held = false; }

    /// One frame. Returns false once it has come to rest and is not held.
    bool advance();

private:
    double within(double offset) const;

    double _limit = 0;
    double _pull = 0;  ///< the offset as it would be if the ends did not resist
    double _pullLastFrame = 0;
    double _velocity = 0;  ///< a frame
    std::optional<double> _goal;
    bool _held = false;
};

}  // namespace zorvanek
