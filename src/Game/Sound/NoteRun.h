#pragma once

#include <optional>

namespace zorvanek {

/// The melody of a chain reaction: up the scale and down again, one note for each step deeper it reaches.
class NoteRun {
public:
    static constexpr int LOWEST = 1;
    static constexpr int HIGHEST = 8;

    void jumpTo(int note) { _note = note; }

    /// Nothing for a step that is no deeper than the notes played so far.
    std::optional<int> next(int reactionNumber)
    {
        if (_played >= reactionNumber)
            return std::nullopt;
        ++_played;
        if (_note >= HIGHEST)
            _direction = -1;
        else if (_note <= LOWEST)
            _direction = 1;
        return _note += _direction;
    }

private:
    int _note = LOWEST - 1;
    int _direction = 1;
    int _played = 0;
};

}  // namespace zorvanek
