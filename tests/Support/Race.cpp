/*
 * Signs in and loads for all racers one after another, then lets each store on a thread of its own
 * and adds up the successes.
 */
#include "Support/Race.h"

#include "Support/ApiClient.h"

#include <future>

namespace zorvanek::test {
namespace {

constexpr int OK = 200;
constexpr int CONFLICT = 412;

struct Racer {
    std::string name;
    ApiClient client;
    HttpAnswer loaded;

    bool store(const std::string& target, const RaceMove& move)
    {
        // A 412 means that another racer saved first, so the record is loaded again and the move
        // applied to the new body. Any other status ends the loop, and only 200 counts.
        for (; const auto body = move(loaded.body, name); loaded = client.get(target))
            if (const int status = client.put(target, *body, {"If-Match: " + loaded.etag}).status;
                status != CONFLICT)
                return status == OK;
        return false;
    }
};

}  // namespace

int race(int port, const std::string& target, int racers, const RaceMove& move)
{
    std::vector<Racer> field;
    for (int number = 0; number < racers; ++number) {
        const std::string name = "racer-" + std::to_string(number);
        Racer& racer = field.emplace_back(Racer{name, ApiClient(port, name)});
        racer.loaded = racer.client.get(target);
    }

    std::vector<std::future<bool>> finishes;
    finishes.reserve(field.size());
    // Starts only once `field` has stopped growing, as each task refers to its element.
    for (Racer& racer : field)
        finishes.push_back(std::async(std::launch::async, [&] { return racer.store(target, move); }));

    int stored = 0;
    for (auto& finish : finishes)
        stored += finish.get();
    return stored;
}

}  // namespace zorvanek::test
