/*
 * Runs one line of text as a command against a Driver and returns one line of JSON. runCommand()
 * takes the first word as the name, readValues() splits the rest into JSON values, and
 * commandFor() picks the row of COMMANDS that matches both the name and the number of values. The
 * row's function then acts on the driver and may add fields to the answer. Bad input is reported
 * by throwing, and runCommand() turns a std::exception into an answer with "ok" false and the
 * message.
 */
#include "drive/Commands.h"

#include "Game/Core/MatchView.h"
#include "drive/Driver.h"
#include "drive/MatchPlay.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace zorvanek::drive {
namespace {

using Json = nlohmann::ordered_json;
using Arguments = std::vector<Json>;

struct Command {
    std::string_view name;
    // commandFor() matches this exactly, which is why the functions index their arguments without
    // checking how many there are.
    std::size_t argumentCount;
    std::string_view usage;
    /// Adds what it has to report to the answer.
    void (*run)(Driver& driver, const Arguments& arguments, Json& answer);
};

Point pointAt(const Arguments& arguments, std::size_t first)
{
    return {arguments[first].get<double>(), arguments[first + 1].get<double>()};
}

TouchPhase phaseNamed(const std::string& name)
{
    if (name == "begin")
        return TouchPhase::Began;
    if (name == "move")
        return TouchPhase::Moved;
    if (name == "end")
        return TouchPhase::Ended;
    throw std::invalid_argument(R"(a touch is "begin", "move" or "end")");
}

void frames(Driver& driver, const Arguments& arguments, Json&)
{
    // True only for a number written without sign, fraction or exponent: 3 passes, -3 and 3.0 do
    // not.
    if (!arguments[0].is_number_unsigned())
        throw std::invalid_argument("the number of frames must be whole and not negative");
    driver.frames(arguments[0].get<int>());
}

void wait(Driver& driver, const Arguments& arguments, Json&)
{
    driver.wait(arguments[0].get<std::string>());
}

void tapNamed(Driver& driver, const Arguments& arguments, Json&)
{
    driver.tap(arguments[0].get<std::string>());
}

void tapPoint(Driver& driver, const Arguments& arguments, Json&)
{
    driver.tap(pointAt(arguments, 0));
}

void touch(Driver& driver, const Arguments& arguments, Json&)
{
    driver.touch(arguments[0].get<int>(), phaseNamed(arguments[1].get<std::string>()), pointAt(arguments, 2));
}

void type(Driver& driver, const Arguments& arguments, Json&)
{
    driver.type(arguments[0].get<std::string>());
}

void texts(Driver& driver, const Arguments&, Json& answer)
{
    Json& list = answer["texts"] = Json::array();
    for (const auto& [text, box] : driver.texts())
        list.push_back(
            {{"text", text}, {"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}});
}

void shot(Driver& driver, const Arguments& arguments, Json&)
{
    driver.screenshot().savePng(arguments[0].get<std::string>());
}

void get(Driver& driver, const Arguments& arguments, Json& answer)
{
    const auto value = driver.save().get(arguments[0].get<std::string>());
    // A missing key gives null, the same value that makes set() remove one.
    answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void set(Driver& driver, const Arguments& arguments, Json&)
{
    const auto key = arguments[0].get<std::string>();
    const Json& value = arguments[1];
    // is_number() is true for integers too, so the integer test must come first: 2 is stored as
    // std::int64_t, 2.0 as double. An array or object reaches the last branch, where get() throws.
    if (value.is_null())
        driver.save().remove(key);
    else if (value.is_boolean())
        driver.save().set(key, value.get<bool>());
    else if (value.is_number_integer())
        driver.save().set(key, value.get<std::int64_t>());
    else if (value.is_number())
        driver.save().set(key, value.get<double>());
    else
        driver.save().set(key, value.get<std::string>());
}

/// One of an enum's values from 0 to `last`.
template <class Enum>
Enum numbered(const Json& number, Enum last, const std::string& what)
{
    // The unsigned test rules out negatives, fractions and other JSON types before the comparison.
    // The enum's values must run from 0 to `last` without gaps for the cast to give a named one.
    if (!number.is_number_unsigned() || number > static_cast<int>(last))
        throw std::invalid_argument(what + " must be from 0 to " + std::to_string(static_cast<int>(last)));
    return static_cast<Enum>(number.get<int>());
}

void match(Driver& driver, const Arguments& arguments, Json&)
{
    // at() throws for a missing size, layout or colors; modes, difficulty and computer may be left
    // out.
    const Json& wish = arguments[0];
    const MapSize size = numbered(wish.at("size"), MapSize::Large, "the size");
    MatchConfig config{.layout = MapLayout::parse(wish.at("layout").get<std::string>(), size),
                       .mapName = "Custom",
                       .modes = wish.value("modes", std::vector<std::string>())};
    if (wish.contains("difficulty"))
        config.ai.difficultyLevel = numbered(wish["difficulty"], Difficulty::Hard, "the difficulty");

    // May be shorter than the list of colours: with [false, true] and three colours, the third
    // seat gets false.
    const auto computer = wish.value("computer", std::vector<bool>());
    for (const Json& color : wish.at("colors")) {
        const std::size_t seat = config.seats.size();
        config.seats.push_back(
            {numbered(color, Team::Yellow, "a colour"), seat < computer.size() && computer[seat]});
        config.corners.push_back(static_cast<Corner>(seat));
    }
    // Comes before startMatch(), so a refused list of colours leaves the driver untouched.
    if (config.seats.empty() || config.seats.size() > TEAMS.size())
        throw std::invalid_argument("a match has one to four colours");
    startMatch(driver, config);
}

void playMove(Driver& driver, const Arguments& arguments, Json&)
{
    play(driver, {numbered(arguments[0], CellType::Virus, "the cell type"), arguments[1].get<int>()});
}

void board(Driver& driver, const Arguments&, Json& answer)
{
    MatchView& view = openMatch(driver);
    // Both lists follow the board's own order, so entry i of states and entry i of owners describe
    // the same square.
    for (const Square square : view.board().board()) {
        answer["states"].push_back(static_cast<int>(square.state));
        answer["owners"].push_back(static_cast<int>(square.owner));
    }
    const Match& shown = view.match();
    answer["seat"] = shown.currentPlayerNum();
    for (std::size_t seat = 0; seat < shown.seats().size(); ++seat) {
        for (const CellType type : CELL_TYPES) {
            // Indexing by seat turns the new field into an array, so stocks and charges each
            // become one inner list per seat, in the order of CELL_TYPES.
            answer["stocks"][seat].push_back(shown.position().stocks[seat][type].stored);
            answer["charges"][seat].push_back(shown.position().stocks[seat][type].charge);
        }
        answer["shares"].push_back(shown.scores()[seat].playerPercent);
    }
    answer["over"] = shown.result().has_value();
}

// A name may have several rows with different counts. The usage of its first row must cover them
// all, since commandFor() quotes that one: tap with three values is answered with the text that
// shows both forms.
constexpr std::array COMMANDS{
    Command{"frames", 1, "frames N", frames},
    Command{"wait", 1, R"(wait "X")", wait},
    Command{"tap", 1, R"(tap "X", or tap X Y)", tapNamed},
    Command{"tap", 2, "tap X Y", tapPoint},
    Command{"touch", 4, R"(touch ID "begin" X Y)", touch},
    Command{"type", 1, R"(type "text")", type},
    Command{"texts", 0, "texts", texts},
    Command{"shot", 1, R"(shot "file.png")", shot},
    Command{"get", 1, R"(get "key")", get},
    Command{"set", 2, R"(set "key" VALUE)", set},
    Command{"match", 1,
            R"(match {"colors":[0,1],"computer":[false,true],"size":0,"layout":"4,4,","modes":[]})", match},
    Command{"play", 2, "play TYPE INDEX", playMove},
    Command{"board", 0, "board", board},
};

/// Each value ends at the first blank after which it is whole; the parser's own stream reading would
/// swallow the character that follows a number.
Arguments readValues(std::istream& input)
{
    Arguments values;
    std::string text;
    for (std::string piece; std::getline(input, piece, ' ');) {
        // getline() drops the blank, so it is put back to keep strings intact: "New game" arrives
        // as two pieces, and only the second makes the text whole.
        text += piece + ' ';
        if (Json::accept(text))
            values.push_back(Json::parse(std::exchange(text, {})));
    }
    if (text.find_first_not_of(" \t\r") != std::string::npos)
        throw std::invalid_argument("not JSON: " + text);
    return values;
}

const Command& commandFor(const std::string& name, std::size_t argumentCount)
{
    for (const Command& command : COMMANDS)
        if (command.name == name && command.argumentCount == argumentCount)
            return command;
    const auto* namesake = std::ranges::find(COMMANDS, name, &Command::name);
    throw std::invalid_argument(namesake == COMMANDS.end() ? "unknown command \"" + name + '"'
                                                           : "usage: " + std::string(namesake->usage));
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line)
{
    Json answer{{"ok", true}};
    try {
        std::istringstream input(line);
        std::string name;
        input >> name;
        const Arguments arguments = readValues(input);
        commandFor(name, arguments.size()).run(driver, arguments, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields added before the failure are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // This runs outside the try block, so bad UTF-8 is replaced here instead of raising an
    // exception that would reach the caller. The -1 keeps the answer on a single line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zorvanek::drive
