/*
 * Answers HTTP requests with player records read straight from the database file. The constructor
 * starts a pool of microhttpd threads, which call answer for each request; every thread reads
 * through a database connection of its own, so they share only the path.
 */
#include "BareServer.h"

#include "Server/Http/HttpServer.h"
#include "Server/Storage/Database.h"

#include <microhttpd.h>

#include <netinet/in.h>

#include <cstring>
#include <stdexcept>

namespace zorvanek::load {
namespace {

constexpr unsigned CONNECTIONS = 4096;

server::storage::Database& readerFor(const std::filesystem::path& database)
{
    // Opened at a thread's first request and kept until the thread ends; the path given in later
    // calls is not looked at.
    thread_local server::storage::Database reader(database, server::storage::Database::Access::ReadOnly);
    return reader;
}

MHD_Result answer(void* database, MHD_Connection* connection, const char* path, const char*, const char*,
                  const char*, std::size_t*, void** state)
{
    // The library passes a null state at a request's first call and keeps what is stored there.
    // The connection serves merely as a mark that is not null.
    if (!*state) {  // the head; the body, if any, comes in later calls
        *state = connection;
        return MHD_YES;
    }

    // "/v1/records/PlayerEntity/player-7" gives "player-7"; a path without a slash is used whole.
    const char* id = std::strrchr(path, '/');
    server::storage::Rows rows = readerFor(*static_cast<std::filesystem::path*>(database))
                                     .query("SELECT body FROM records WHERE type = 'PlayerEntity' AND id = ?",
                                            std::string_view(id ? id + 1 : path));
    // On the heap, because the response borrows the text until it has been sent; the callback then
    // deletes it. No record gives an empty body and a 404.
    auto* body = new std::string(rows.next() ? rows.text(0) : "");
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), [](void* text) { delete static_cast<std::string*>(text); }, body);
    const MHD_Result queued = MHD_queue_response(connection, body->empty() ? 404 : 200, response);
    // Gives up only this function's reference; the queued response keeps its own.
    MHD_destroy_response(response);
    return queued;
}

}  // namespace

BareServer::BareServer(const std::filesystem::path& database) : _database(database)
{
    // Port 0 lets the system choose a free one, which is read back below.
    sockaddr_in loopback{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    // clang-format off
    _daemon = MHD_start_daemon(
        MHD_USE_POLL_INTERNAL_THREAD, 0, nullptr, nullptr, answer, &_database,
        MHD_OPTION_SOCK_ADDR, &loopback,
        MHD_OPTION_THREAD_POOL_SIZE, server::httpThreads(),
        MHD_OPTION_CONNECTION_LIMIT, CONNECTIONS,
        MHD_OPTION_END);
    // clang-format on
    if (!_daemon)
        throw std::runtime_error("cannot start the bare server");
    _port = MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
}

BareServer::~BareServer()
{
    // Waits for the threads to end, so the path they point to outlives them.
    MHD_stop_daemon(_daemon);
}

}  // namespace zorvanek::load
