/*
 * Starts one notify-send process per message without waiting for it, and collects the ended ones
 * at the next message.
 */
#include "Platform/Backend/DesktopNotifier.h"

#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorvanek {
namespace {

// Replaces one character at a time, so the ampersands it inserts are not escaped again.
std::string escaped(const std::string& text)
{
    std::string result;
    for (const char letter : text) {
        switch (letter) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '\\':  // notify-send expands C escapes, through which "\074" would bring the markup back
            result += "\\\\";
            break;
        default:
            result += letter;
        }
    }
    return result;
}

}  // namespace

void DesktopNotifier::show(const std::string& message)
{
    // Zero means still running. Ended children must be waited for, or they would stay behind as
    // zombies.
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // After "--" a message such as "-u" is text, not an option.
    std::array<std::string, 5> words{"notify-send", "--app-name=Zorvanek", "--", "Zorvanek",
                                     escaped(message)};
    std::vector<char*> arguments;
    // These pointers lead into `words`, which must outlive the call.
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        _children.push_back(child);
}

}  // namespace zorvanek
