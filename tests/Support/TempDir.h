/*
 * Makes a uniquely named folder under the system's temporary directory and ties its removal to the
 * object's lifetime.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zorvanek::test {

/// A new, empty folder that is removed with all its contents.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp overwrites the six X characters in place, so the string is the real path only
        // after the call.
        std::string name = std::filesystem::temp_directory_path() / "zorvanek-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), "cannot create " + name);
        _path = name;
    }

    // A copy would remove the same folder while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    ~TempDir()
    {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace zorvanek::test
