/*
 * Runs a blocking WebSocket server on its own thread, so a test can talk to it from another one.
 * The thread accepts a connection, reads the upgrade request, then loops over incoming messages
 * until an error ends that connection and it waits for the next. The test's thread and the server
 * thread share the current socket and the last header through one mutex.
 */
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <sys/socket.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A WebSocket server on a free loopback port, for one connection at a time: each text that comes in is given to
/// `answer`, and what that returns is sent back in order. `Push` sends unasked, `Drop` ends the connection.
class WebSocketServer {
public:
    using Answer = std::function<std::vector<std::string>(const std::string& text)>;

    explicit WebSocketServer(Answer answer) : answer(std::move(answer)) {
        acceptor.open(tcp::v4());
        // Port 0 lets the system pick a free port, which Address() reads back from the acceptor.
        acceptor.bind({boost::asio::ip::make_address("127.0.0.1"), 0});
        acceptor.listen();
        thread = std::jthread([this] { Serve(); });
    }
    ~WebSocketServer() {
        stopping = true;
        ::shutdown(acceptor.native_handle(), SHUT_RDWR); // wakes the accept, which closing alone would not
        Drop();
    }

    std::string Address() const { return "ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()); }
    /// The "Authorization" header of the last upgrade.
    std::string Authorization() {
        const std::scoped_lock lock(mutex);
        return authorization;
    }

    void Push(const std::string& text) {
        const std::scoped_lock lock(mutex);
        if (socket)
            socket->write(boost::asio::buffer(text));
    }
    void Drop() {
        const std::scoped_lock lock(mutex);
        if (socket) {
            boost::system::error_code ignored;
            // Only shuts the connection down: the blocked read in Serve() then fails, and Serve()
            // destroys the stream itself, as it may still be using it.
            boost::beast::get_lowest_layer(*socket).shutdown(tcp::socket::shutdown_both, ignored);
        }
    }

private:
    using tcp = boost::asio::ip::tcp;
    using Stream = boost::beast::websocket::stream<tcp::socket>;

    void Serve() {
        while (!stopping) {
            boost::system::error_code error;
            tcp::socket accepted(io);
            acceptor.accept(accepted, error);
            if (error)
                return;
            try {
                {
                    const std::scoped_lock lock(mutex);
                    socket.emplace(std::move(accepted));
                }
                boost::beast::http::request<boost::beast::http::string_body> upgrade;
                boost::beast::flat_buffer buffer;
                // The request is read by hand so its header can be kept, then handed to accept()
                // to finish the handshake.
                boost::beast::http::read(socket->next_layer(), buffer, upgrade);
                {
                    const std::scoped_lock lock(mutex);
                    authorization = std::string(upgrade[boost::beast::http::field::authorization]);
                }
                socket->accept(upgrade);
                while (true) {
                    boost::beast::flat_buffer frame;
                    socket->read(frame);
                    // The mutex is not held while `answer` runs, so it may itself call Push() or
                    // Drop(), which take it.
                    for (const std::string& reply : answer(boost::beast::buffers_to_string(frame.data())))
                        Push(reply);
                }
            } catch (const std::exception&) {
            }
            const std::scoped_lock lock(mutex);
            socket.reset();
        }
    }

    Answer answer;
    boost::asio::io_context io;
    tcp::acceptor acceptor{io};
    std::mutex mutex;
    // Empty between connections, when Push() and Drop() do nothing. Only Serve() fills or resets
    // it.
    std::optional<Stream> socket;
    std::string authorization;
    bool stopping = false;
    // Declared last so it is destroyed, and thereby joined, before the members Serve() uses.
    std::jthread thread;
};

} // namespace testing_support
