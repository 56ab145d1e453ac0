#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace zorvanek {

/// Shows messages as desktop notifications, through notify-send. Where that is missing, nothing shows.
class DesktopNotifier {
public:
    /// The message is another player's text: it is shown as it is, never taken for markup or an option.
    void show(const std::string& message);

private:
    std::vector<pid_t> _children;
};

}  // namespace zorvanek
