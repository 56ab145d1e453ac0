/*
 * The search thread builds the server and only then sets the atomic flag, so `url` never touches
 * `_server` while it is being assigned.
 */
#include "Platform/Process/LocalServerSearch.h"

namespace zorvanek {

LocalServerSearch::LocalServerSearch(LocalServer::Setup setup)
    : _search([this, setup = std::move(setup)](const std::stop_token& stop) {
          _server = std::make_unique<LocalServer>(setup, stop);
          _over = true;
      })
{}

std::optional<std::string> LocalServerSearch::url() const
{
    if (!_over)
        return {};
    return _server->url();
}

}  // namespace zorvanek
