#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zorvanek::test {

/// A `zorvanek-drive` from this program's folder, spoken to line by line.
class DriveProcess {
public:
    explicit DriveProcess(std::vector<std::string> arguments);
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    /// Ends its input and waits. The test fails unless it ends with success.
    ~DriveProcess();

    /// The answer to one command. Throws unless that is "ok".
    std::string ask(const std::string& command);

private:
    pid_t _pid = 0;
    std::FILE* _link = nullptr;
};

}  // namespace zorvanek::test
