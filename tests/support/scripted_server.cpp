/*
 * Answers HTTP requests on loopback with whatever a callback returns. One thread accepts
 * connections and gives each its own thread, which gathers the request, calls the script, sends
 * the reply and closes. The connection threads belong to the acceptor, so joining it in the
 * destructor waits for them too.
 */
#include "support/scripted_server.h"

#include "engine/base/errors.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Without a length header, `length` is `npos`, which is greater than `headEnd`, so the end of the
// head completes the request. With the head's end found at 96 and a length of 20, it takes 96 + 4
// + 20 = 120 bytes.
bool IsComplete(const std::string& request) {
    constexpr std::string_view lengthHeader = "Content-Length: ";
    const size_t headEnd = request.find("\r\n\r\n");
    const size_t length = request.find(lengthHeader);
    return headEnd != request.npos &&
           (length > headEnd ||
            request.size() >= headEnd + 4 + std::stoul(request.substr(length + lengthHeader.size())));
}

} // namespace

ScriptedServer::ScriptedServer(Script script, int port)
    : script(std::move(script)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    const int reuse = 1; // the port of a server that has just stopped is free again at once
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    if (bind(listener, generic, size) != 0 || listen(listener, 64) != 0 || getsockname(listener, generic, &size) != 0)
        throw engine::Error("Cannot listen on loopback");
    this->port = ntohs(address.sin_port);

    acceptor = std::jthread([this] {
        std::vector<std::jthread> connections;
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;)
            connections.emplace_back(&ScriptedServer::Serve, this, connection);
    });
}

ScriptedServer::~ScriptedServer() {
    // Makes the blocked `accept` fail, which ends the acceptor's loop. The descriptor is closed
    // only after the join, so its number cannot be reused under that thread.
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    close(listener);
}

std::string ScriptedServer::Address() const {
    return fmt::format("http://127.0.0.1:{}", port);
}

std::string ScriptedServer::Reply(int status, const std::string& body, const std::string& headers) {
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

void ScriptedServer::Serve(int connection) const {
    std::string request;
    char buffer[4096];
    for (ssize_t count; !IsComplete(request) && (count = read(connection, buffer, sizeof(buffer))) > 0;)
        request.append(buffer, count);
    // A client that hangs up halfway gets no reply, and the script does not run.
    if (IsComplete(request)) {
        const std::string reply = script(request);
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    close(connection);
}

} // namespace testing_support
