#include "Platform/ReachabilityMonitor.h"

#include "Platform/HttpClient.h"

namespace zorvanek {
namespace {

/// A player may be waiting on the answer with nothing on screen to say so.
constexpr std::chrono::seconds PATIENCE{5};

}  // namespace

ReachabilityMonitor::ReachabilityMonitor(HttpClient& http, const std::string& backendUrl,
                                         std::function<void(bool)> report)
{
    const std::string root = backendUrl.substr(0, backendUrl.find_last_not_of('/') + 1);
    http.send({.url = root.empty() ? "" : root + "/v1/health", .timeout = PATIENCE}, *this,
              [report = std::move(report)](const HttpResponse& response) { report(response.ok()); });
}

}  // namespace zorvanek
