#pragma once

#include "Game/Core/HowToPlay/TeachingBoard.h"

namespace zorvanek {

/// The demonstrations of "How to Play", around the origin. Each plays over and over until another is asked
/// for.
class TutorialGameManager : public Widget {
public:
    enum class Scene { None, Placing, Evolving, LockingDown, Conquering, Virus };

    TutorialGameManager();

    /// Starts from the beginning, whatever was playing.
    void play(Scene scene);

private:
    /// A cell that flies in from above a column, which may lie outside the board, and is played where it
    /// lands.
    struct Flight {
        Move move;
        Team team;
        double startColumn;
    };

    void growCell();
    void demonstrate(const Board& board, std::vector<Flight> flights);
    void fly(std::size_t index);
    void land(std::size_t index);
    void replayAfter(Seconds pause);

    Scene _scene = Scene::None;
    Ref<TeachingBoard> _board;
    std::vector<Flight> _flights;
    Ref<Image> _movingCell;
    Handle _delayedCall;
};

}  // namespace zorvanek
