/*
 * Plays short scenes in a loop. `play` clears the last scene and builds the next; `demonstrate`
 * puts up a board, and `fly` and `land` then take turns through its list of flights, each landing
 * leading to the next flight once the board has settled. After the last one `replayAfter` calls
 * `play` again with the scene kept in `_scene`. The placing scene has no board and only grows one
 * cell.
 */
#include "Game/Core/HowToPlay/TutorialGameManager.h"

namespace zorvanek {
namespace {

constexpr int BOARD_WIDTH = 6;
constexpr int BOARD_HEIGHT = 3;
constexpr int MIDDLE_ROW = 1;

/// Nominal pixels a frame.
constexpr double MOVING_CELL_SPEED = 4.5;
/// In cells from the first one's centre.
constexpr Point MOVING_CELL_START{-0.4, -0.4};
constexpr Seconds DELAY_BEFORE_START{1};

constexpr int inMiddleRow(int column)
{
    // Locations run down the columns: with 3 rows, column 4 gives 4 * 3 + 1 = 13.
    return column * BOARD_HEIGHT + MIDDLE_ROW;
}

Board withMiddleRow(const std::array<Square, BOARD_WIDTH>& squares)
{
    Board board(BOARD_WIDTH, BOARD_HEIGHT);
    for (int column = 0; column < BOARD_WIDTH; ++column)
        board[inMiddleRow(column)] = squares[column];
    return board;
}

/// C-Cells between two rows of B-Cells, Green's on the left and Red's on the right.
Board standOff()
{
    Board board(BOARD_WIDTH, BOARD_HEIGHT);
    for (int location = 0; location < board.size(); ++location) {
        board[location] = {board.rowOf(location) == MIDDLE_ROW ? CellState::C : CellState::B,
                           board.columnOf(location) < BOARD_WIDTH / 2 ? Team::Green : Team::Red};
    }
    return board;
}

}  // namespace

TutorialGameManager::TutorialGameManager()
{
    setTouchable(false);
}

void TutorialGameManager::play(Scene scene)
{
    constexpr Square GREEN_A{CellState::A, Team::Green};
    constexpr Square GREEN_B{CellState::B, Team::Green};
    constexpr Square RED_A{CellState::A, Team::Red};
    // A start column of BOARD_WIDTH is 6, one pitch right of the last column's centre at 5, so
    // that cell comes in from the right.
    const auto flight = [](CellType type, int column, Team team, double startColumn = MOVING_CELL_START.x) {
        return Flight{{type, inMiddleRow(column)}, team, startColumn};
    };

    // All that the last scene still had to do goes with its nodes.
    _delayedCall.cancel();
    disposeChildren();
    _scene = scene;
    switch (scene) {
    case Scene::None:
        break;
    case Scene::Placing:
        growCell();
        break;
    case Scene::Evolving:
        demonstrate(withMiddleRow({{{}, GREEN_A, {}, {}, GREEN_B, {}}}),
                    {flight(CellType::A, 1, Team::Green), flight(CellType::B, 4, Team::Green, BOARD_WIDTH)});
        break;
    case Scene::LockingDown:
        // Column 2 is the last of Green's, so the C-Cell lands on one of Green's own, right beside
        // Red's half.
        demonstrate(standOff(), {flight(CellType::C, 2, Team::Green)});
        break;
    case Scene::Conquering:
        demonstrate(withMiddleRow({{{}, RED_A, RED_A, RED_A, RED_A, {}}}),
                    {flight(CellType::B, 2, Team::Green)});
        break;
    case Scene::Virus:
        demonstrate(standOff(), {flight(CellType::Virus, 1, Team::Red)});
        break;
    }
}

void TutorialGameManager::growCell()
{
    Image& cell = addImage(tenths(0, 0.8), "Green_Stage01");
    cell.setScale(0);
    cell.setAlpha(0);
    cell.tween(1s, {.scale = 2, .alpha = 1, .ease = Ease::Out},
               [this] { replayAfter(3 * DELAY_BEFORE_START); });
}

void TutorialGameManager::demonstrate(const Board& board, std::vector<Flight> flights)
{
    _board = add<TeachingBoard>(board);
    _flights = std::move(flights);
    fly(0);
}

void TutorialGameManager::fly(std::size_t index)
{
    if (index == _flights.size()) {
        replayAfter(DELAY_BEFORE_START);
        return;
    }
    const Flight& flight = _flights[index];
    const Point start = Point(flight.startColumn, MOVING_CELL_START.y) * _board->style().pitch;
    const Point target = _board->cell(flight.move.location).position();
    _movingCell = _board->addImage(start, stockPicture(flight.team, flight.move.type));
    _movingCell->setScale(_board->style().cellScale);

    // The time follows from the distance, so every flight has the same speed: 90 nominal pixels at
    // 4.5 a frame take 20 frames.
    const double frames = (target - start).length() / scaled(MOVING_CELL_SPEED);
    _movingCell->tween(frames * FRAME_TIME, {.x = target.x, .y = target.y}, [this, index] { land(index); });
}

void TutorialGameManager::land(std::size_t index)
{
    _movingCell.dispose();
    // Only a legal move calls back, so each flight of a scene has to be legal when its turn comes,
    // or the loop stops here.
    _board->play(_flights[index].move, _flights[index].team, [this, index] { fly(index + 1); });
}

void TutorialGameManager::replayAfter(Seconds pause)
{
    // The handle is kept so that `play` can cancel a replay that is still waiting.
    _delayedCall = after(pause, [this] { play(_scene); });
}

}  // namespace zorvanek
