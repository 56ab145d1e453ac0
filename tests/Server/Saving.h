#pragma once

#include "Support/ApiClient.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

namespace zorvanek::test {

/// Player records, which any player may write.
inline const std::string PLAYERS = "/v1/records/PlayerEntity";

/// A player record with its keys, so that it is stored as it stands.
inline std::string numbered(int number, std::string_view id = "g1")
{
    return fmt::format(R"({{"id":"{}","number":{},"padding":"{:4000}",)"
                       R"("twoPlayer":"|-1","threePlayer":"|-1","fourPlayer":"|-1"}})",
                       id, number, "");
}

/// The id of a writer's numbered record.
using SavedId = std::function<std::string(int writer, int number)>;

/// Writers that each save player records of their own, numbered from 0, until one is refused; each tells how
/// many it had acknowledged, and `saves` counts them all as they come.
inline std::vector<std::future<int>> saveUntilRefused(int port, int writers, const SavedId& id,
                                                      std::atomic<int>& saves)
{
    std::vector<std::future<int>> acknowledged;
    for (int writer = 0; writer < writers; ++writer)
        acknowledged.push_back(std::async(std::launch::async, [&saves, id, writer,
                                                               client = ApiClient(port, "writer")]() mutable {
            int number = 0;
            while (
                client.put(PLAYERS + '/' + id(writer, number), numbered(number, id(writer, number))).status ==
                200)
                ++number, ++saves;
            return number;
        }));
    return acknowledged;
}

/// Every record that the writers had acknowledged reads back as it was saved.
inline void expectKept(ApiClient& reader, std::vector<std::future<int>>& acknowledged, const SavedId& id)
{
    for (int writer = 0; writer < std::ssize(acknowledged); ++writer)
        for (int number = acknowledged[writer].get(); number-- > 0;)
            ASSERT_EQ(reader.get(PLAYERS + '/' + id(writer, number)).body,
                      numbered(number, id(writer, number)));
}

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace zorvanek::test
