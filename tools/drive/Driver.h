#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Game/ZorvanekTest.h"
#include "Platform/BackendAddress.h"
#include "Platform/HttpClient.h"
#include "Platform/SaveStore.h"
#include "Platform/Services/RecordingServices.h"
#include "drive/StageSearch.h"

namespace zorvanek::drive {

struct Options {
    std::string resolution = "1280x720";
    std::string dataDir;
    std::string backend;  ///< empty: unreachable
    /// In place of `backend`, the search for this machine's own server, as the program makes it.
    BackendAddress::Search ownServer;
    std::uint64_t seed = 1;
    std::string profile;    ///< a device name in place of the resolution's own
    bool services = false;  ///< recording stand-ins in place of the desktop's unsupported services
    std::string player = "player";
    std::vector<std::string> friends;
};

struct ShownText {
    std::string text;
    Rect box;
};

/// Runs the real application with no window, on a driven clock, through real touches. The application
/// starts with the first frame. What cannot be done throws a std::runtime_error that says why.
class Driver {
public:
    /// How long anything is waited for.
    static constexpr int PATIENCE_IN_FRAMES = 900;

    explicit Driver(Options options);
    ~Driver();

    /// Before each frame, every request under way has been answered, and at the end each has ended; no
    /// request times out, so a slow machine makes no difference. Throws if a request goes unanswered.
    void frames(int count);
    /// Runs until `condition` holds; `awaited` names it in the error.
    void runUntil(const std::function<bool()>& condition, std::string_view awaited,
                  int limit = PATIENCE_IN_FRAMES);

    /// Whether a text or a texture of this name shows now.
    bool shows(std::string_view name);
    void wait(std::string_view name);
    void waitUntilGone(std::string_view name);
    /// Every visible text, the topmost last.
    std::vector<ShownText> texts();

    /// Waits until `name` has faded in, is still and can be reached, and taps the topmost such one.
    void tap(std::string_view name);
    /// A touch of one frame, and then a frame for the game to answer.
    void tap(Point position);
    /// Takes no time.
    void touch(int id, TouchPhase phase, Point position);
    /// One finger, moved in equal steps of a frame each.
    void drag(Point from, Point to, int steps = 10);
    /// Replaces the focused field's text.
    void type(std::string_view text);

    Bitmap screenshot();

    SaveStore& save() { return _save; }
    ServiceRecord& services() { return *_services; }
    ZorvanekTest& game();

    /// The topmost node of a type, or none.
    template <class T>
    T* find()
    {
        return findNode<T>(game().stage().root());
    }

private:
    struct Screen;

    std::optional<Sighting> tappable(std::string_view name);
    Bitmap capture(const DrawList& frame);

    Options _options;
    DeviceProfile _profile;
    SaveStore _save;
    HttpClient _http{HttpClient::Timeouts::Ignore};
    std::shared_ptr<ServiceRecord> _services = std::make_shared<ServiceRecord>();
    std::unique_ptr<Screen> _screen;  // opened for the first picture
    std::optional<ZorvanekTest> _game;
};

}  // namespace zorvanek::drive
