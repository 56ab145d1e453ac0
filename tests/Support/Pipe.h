#pragma once

#include "System/Descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace zorvanek::test {

/// Both ends of a pipe, which a program that a child runs inherits only where the child puts them.
struct Pipe {
    Descriptor read;
    Descriptor write;
};

inline Pipe openPipe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    return {.read = Descriptor(ends[0]), .write = Descriptor(ends[1])};
}

}  // namespace zorvanek::test
