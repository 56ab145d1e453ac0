#pragma once

#include "System/Descriptor.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace zorvanek::test {

/// A `zorvanek-save-copy` from this program's folder: a copy of the game at the save in a folder, in a
/// process of its own, spoken to line by line.
class SaveCopyProcess {
public:
    /// Returns once the copy has read the save. Its errors go to `errors` where one is given.
    explicit SaveCopyProcess(const std::filesystem::path& folder,
                             const std::optional<std::filesystem::path>& errors = std::nullopt);
    SaveCopyProcess(const SaveCopyProcess&) = delete;
    SaveCopyProcess& operator=(const SaveCopyProcess&) = delete;
    /// Ends it where that has not been done.
    ~SaveCopyProcess();

    /// Sends a command without waiting for its answer, so that several copies can act at once.
    void send(const std::string& command);
    /// The answer to the oldest command that has not had one. Throws where none comes within a minute.
    std::string answer();
    std::string ask(const std::string& command);

    /// VALUE is in JSON.
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    bool flush();

    /// Closes its input, as the game ends, without waiting for it to end.
    void closeInput() { _input.reset(); }
    /// Closes its input where that has not been done, and says whether it ended well within `patience`;
    /// where it did not end by then it is killed.
    bool end(std::chrono::seconds patience = std::chrono::seconds(60));

private:
    pid_t _pid = 0;
    std::optional<Descriptor> _input;
    std::optional<Descriptor> _output;
    std::string _received;
    bool _ended = false;
};

}  // namespace zorvanek::test
