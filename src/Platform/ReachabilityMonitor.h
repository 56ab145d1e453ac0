#pragma once

#include "Engine/Owner.h"

#include <functional>
#include <string>

namespace zorvanek {

class HttpClient;

/// Asks once whether the backend is up. Destroying or replacing the monitor drops its report.
class ReachabilityMonitor : private Owner {
public:
    /// The report comes from a later pump of the client. An empty address is never available.
    ReachabilityMonitor(HttpClient& http, const std::string& backendUrl,
                        std::function<void(bool available)> report);
};

}  // namespace zorvanek
