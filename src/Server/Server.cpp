/*
 * Wires the listener, the store and the HTTP server together, in the order that the class declares
 * them, since each later member uses earlier ones.
 */
#include "Server/Server.h"

#include "Server/Api/Router.h"
#include "Server/Storage/Provision.h"

namespace zorvanek::server {

Server::Server(const Options& options)
    : _listener(options.listen),
      _store(options.database,
             [&](storage::Database& database) {
                 // The listener is already bound here, so `url()` holds the real port even where
                 // port 0 was asked for.
                 storage::provision(database, options.publicUrl.empty() ? url() : options.publicUrl);
             }),
      _http(
          _listener,
          {options.clientTimeout, options.connectionsPerAddress, TrustedProxies(options.trustedProxies)},
          [this](Request& head) { return admit(head, _store); },
          [this, signIns = SignInRules{options.game, _signIns}](Request& request) {
              return route(request, signIns, _store);
          })
{}

}  // namespace zorvanek::server
