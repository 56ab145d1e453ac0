#pragma once

#include <unistd.h>

namespace zorvanek {

/// An open file, socket or folder of the system's, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (isOpen())
            ::close(_number);
    }

    bool isOpen() const { return _number >= 0; }
    int number() const { return _number; }

    /// Hands the descriptor to whoever will close it.
    int release()
    {
        const int number = _number;
        _number = -1;
        return number;
    }

private:
    int _number;
};

}  // namespace zorvanek
