#include "server/transport/http_server.h"

#include "engine/base/errors.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <map>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

constexpr size_t readSize = 16 << 10;
constexpr auto acceptRetryDelay = std::chrono::milliseconds(100);
constexpr auto stopGrace = std::chrono::seconds(2);
/// How long a refused body is still taken in, and thrown away, so that its sender gets to read the refusal.
constexpr auto lingering = std::chrono::seconds(2);

/// What the connections of one server have in common. Only the network thread touches it.
struct Service {
    bool HasRoomFor(const asio::ip::address& address) const {
        const auto found = openFrom.find(address);
        return open < settings.mostConnections &&
               (found == openFrom.end() || found->second < settings.mostConnectionsPerAddress);
    }

    HttpServer::Settings settings;
    HttpServer::Admit admit;
    HttpServer::Handler handler;
    HttpServer::Upgrade upgrade;
    int unanswered = 0;
    bool stopping = false;
    int open = 0;
    std::map<asio::ip::address, int> openFrom;
    size_t bodyBytes = 0; ///< promised to the requests that have not been answered yet
};

} // namespace

std::string SocketToken(const HttpRequest& head) {
    const std::string_view path = head.path;
    const size_t query = path.find('?');
    if (!head.bearerToken.empty() || query == path.npos || !path.substr(query + 1).starts_with("token="))
        return head.bearerToken;
    return std::string(path.substr(query + 1 + 6));
}

namespace {

/// A connection that became a WebSocket. It lives while a read or a write of it is pending, and takes the stream,
/// the address and the place among the open connections from the HTTP connection before it.
template <class Stream>
class SocketSession final : public WebSocket, public std::enable_shared_from_this<SocketSession<Stream>> {
public:
    SocketSession(Service& service, asio::any_io_executor executor, std::shared_ptr<void> connection)
        : service(service), executor(executor), connection(std::move(connection)), deadline(executor) {}

    /// Whoever lets go of the socket last, on whatever thread, the connection's count is kept on the network's.
    ~SocketSession() override {
        asio::post(executor, [connection = std::move(connection)] {});
    }

    void Open(Stream&& stream, const http::request<http::string_body>& request, SocketHandlers handlers) {
        this->handlers = std::move(handlers);
        socket.emplace(std::move(stream));
        beast::get_lowest_layer(*socket).expires_never(); // the socket keeps its own time from here
        socket->set_option(websocket::stream_base::timeout{
            .handshake_timeout = service.settings.patience,
            .idle_timeout = service.settings.socketIdle,
            .keep_alive_pings = true,
        });
        socket->read_message_max(service.settings.largestFrame);
        socket->async_accept(request, [self = this->shared_from_this()](error_code error) {
            if (error)
                return self->Ended();
            self->opened = true;
            if (!self->queue.empty())
                self->Write();
            else if (self->closeWhenSent)
                self->CloseNow();
            self->Read();
        });
    }

    void Send(std::string text) override {
        asio::post(executor, [self = this->shared_from_this(), text = std::move(text)]() mutable {
            self->Enqueue({std::move(text), false});
        });
    }

    void SendBinary(std::string bytes) override {
        asio::post(executor, [self = this->shared_from_this(), bytes = std::move(bytes)]() mutable {
            self->Enqueue({std::move(bytes), true});
        });
    }

    void Close() override {
        asio::post(executor, [self = this->shared_from_this()] {
            if (self->closing || std::exchange(self->closeWhenSent, true))
                return;
            if (self->opened && self->queue.empty())
                return self->CloseNow();
            self->CutAfterPatience(); // a reader that has stopped would keep the frames before the close unsent
        });
    }

private:
    struct Frame {
        std::string data;
        bool binary = false;
    };

    void Read() {
        socket->async_read(buffer, [self = this->shared_from_this()](error_code error, size_t) {
            if (error)
                return self->Ended();
            if (!self->closing) {
                if (!self->socket->got_binary())
                    self->handlers.onText(beast::buffers_to_string(self->buffer.data()));
                else if (self->handlers.onBinary)
                    self->handlers.onBinary(beast::buffers_to_string(self->buffer.data()));
            }
            self->buffer.clear();
            self->Read();
        });
    }

    void Enqueue(Frame frame) {
        if (closing || closeWhenSent)
            return;
        if (queuedBytes + frame.data.size() > service.settings.socketBacklog)
            return CloseNow();
        queuedBytes += frame.data.size();
        queue.push_back(std::move(frame));
        if (queue.size() == 1 && opened)
            Write();
    }

    void Write() {
        socket->binary(queue.front().binary);
        socket->async_write(asio::buffer(queue.front().data),
                            [self = this->shared_from_this()](error_code error, size_t) {
                                self->queuedBytes -= self->queue.front().data.size();
                                self->queue.pop_front();
                                if (error || self->closing)
                                    return;
                                if (!self->queue.empty())
                                    self->Write();
                                else if (self->closeWhenSent)
                                    self->CloseNow();
                            });
    }

    /// May be called at any moment, with a read and a write under way.
    void CloseNow() {
        if (!opened) {
            // The answer to the handshake is on its way; the close follows it, with nothing more.
            queue.clear();
            queuedBytes = 0;
            closeWhenSent = true;
            return;
        }
        if (std::exchange(closing, true))
            return;
        // The first frame may be on its way out, and its text must stay until it is.
        const bool writing = !queue.empty();
        while (queue.size() > (writing ? 1 : 0)) {
            queuedBytes -= queue.back().data.size();
            queue.pop_back();
        }
        // The close frame goes out after the frame under way, and the socket's own timeout then bounds the wait for
        // the other side's reply.
        CutAfterPatience();
        socket->async_close(websocket::close_code::normal, [self = this->shared_from_this()](error_code) {});
    }

    /// The stream's own timer must not be set while both a read and a write are under way, and the socket's starts
    /// on a close only once the frame being written has gone, which a reader that has stopped never lets happen. So
    /// a timer of our own ends the connection, which is allowed whatever is under way.
    void CutAfterPatience() {
        deadline.expires_after(service.settings.patience);
        deadline.async_wait([self = this->shared_from_this()](error_code error) {
            if (!error)
                beast::get_lowest_layer(*self->socket).close();
        });
    }

    /// The read is the one step that always ends, so the owner hears of the close from here.
    void Ended() {
        closing = true;
        deadline.cancel();
        if (auto onClose = std::exchange(handlers.onClose, nullptr))
            onClose();
        handlers = {};
    }

    Service& service;
    asio::any_io_executor executor;
    std::shared_ptr<void> connection; ///< keeps this counted among the open connections
    asio::steady_timer deadline;      ///< for a close that the other side does not let finish
    std::optional<websocket::stream<Stream>> socket;
    beast::flat_buffer buffer;
    SocketHandlers handlers;
    std::deque<Frame> queue;
    size_t queuedBytes = 0;
    bool opened = false; ///< the handshake is done, so frames may go out
    bool closeWhenSent = false;
    bool closing = false;
};

/// One client, served a request at a time. It closes when no step of it is pending any more.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Service& service, asio::ip::address address, auto&&... streamArguments)
        : service(service), address(address), stream(std::forward<decltype(streamArguments)>(streamArguments)...) {
        buffer.reserve(readSize);
        ++service.open;
        ++service.openFrom[address];
    }

    ~Connection() {
        ReleaseBody();
        --service.open;
        if (--service.openFrom[address] == 0)
            service.openFrom.erase(address);
    }

    void Start() {
        if constexpr (std::is_same_v<Stream, TlsStream>)
            stream.async_handshake(asio::ssl::stream_base::server, Then(&Connection::ReadHeader));
        else
            ReadHeader({});
    }

private:
    /// The continuation of a step, which gets a deadline of its own.
    auto Then(void (Connection::*next)(error_code)) {
        beast::get_lowest_layer(stream).expires_after(service.settings.patience);
        return [self = this->shared_from_this(), next](error_code error, size_t = 0) { (*self.*next)(error); };
    }

    void ReadHeader(error_code error) {
        if (error)
            return;
        parser.emplace().body_limit(service.settings.largestBody);
        http::async_read_header(stream, buffer, *parser, Then(&Connection::OnHeader));
    }

    /// Nothing of the body is read, nor room made for it, before the header has been admitted.
    void OnHeader(error_code error) {
        if (error || service.stopping)
            return OnRequest(error);
        head = ReadHead(parser->get());
        if (service.upgrade && websocket::is_upgrade(parser->get()))
            return OpenSocket();
        std::variant<HttpReply, size_t> admission = service.admit(head);
        if (HttpReply* refusal = std::get_if<HttpReply>(&admission))
            return Refuse(std::move(*refusal));

        const size_t largest = std::min(std::get<size_t>(admission), service.settings.largestBody);
        const boost::optional<uint64_t> announced = parser->content_length();
        const std::optional<uint64_t> length = announced ? std::optional(*announced) : std::nullopt;
        if (length > largest)
            return Refuse({.status = 413, .body = "null"});
        if (parser->is_done())
            return OnRequest({});
        // A chunked body may grow to the limit, so that much is set aside for it.
        const size_t promised = length.value_or(largest);
        if (service.bodyBytes + promised > service.settings.bodyBudget)
            return Refuse({.status = 503, .body = "null"});
        parser->body_limit(largest);
        service.bodyBytes += heldBytes = promised;

        if (!beast::iequals(parser->get()[http::field::expect], "100-continue"))
            return ReadBody({});
        response = {http::status::continue_, 11};
        http::async_write(stream, response, Then(&Connection::ReadBody));
    }

    /// The request of an upgrade has no body, and the stream moves on to the socket whatever is answered after.
    void OpenSocket() {
        auto socket = std::make_shared<SocketSession<Stream>>(service, stream.get_executor(), this->shared_from_this());
        std::variant<HttpReply, SocketHandlers> answer = service.upgrade(head, socket);
        if (HttpReply* refusal = std::get_if<HttpReply>(&answer))
            return Refuse(std::move(*refusal));
        socket->Open(std::move(stream), parser->get(), std::move(std::get<SocketHandlers>(answer)));
    }

    void ReadBody(error_code error) {
        if (!error)
            http::async_read(stream, buffer, *parser, Then(&Connection::OnRequest));
    }

    void OnRequest(error_code error) {
        const bool malformed = error.category() == make_error_code(http::error::bad_method).category() &&
                               error != http::error::end_of_stream;
        if (service.stopping || (error && !malformed))
            return;

        ++service.unanswered;
        keepAlive = !error && parser->keep_alive();
        if (error)
            return Send({.status = error == http::error::body_limit ? 413 : 400, .body = "null"});
        HttpRequest request = std::move(head);
        request.body = std::move(parser->release().body());
        service.handler(std::move(request), [self = this->shared_from_this()](HttpReply reply) mutable {
            // Our share moves along, so that the connection is never freed on the caller's thread.
            const auto executor = self->stream.get_executor();
            asio::post(executor,
                       [self = std::move(self), reply = std::move(reply)]() mutable { self->Send(std::move(reply)); });
        });
    }

    /// Answers from the header alone. An unread body would be taken for the next request, so the connection ends.
    void Refuse(HttpReply reply) {
        ++service.unanswered;
        keepAlive = parser->is_done() && parser->keep_alive();
        unread = !parser->is_done();
        Send(std::move(reply));
    }

    /// Closing a socket with data unread resets the connection, and the client might lose the reply that it has not
    /// read yet. So the reply is followed by the end of what this side sends, and the rest of the body is discarded.
    void Linger() {
        auto& socket = beast::get_lowest_layer(stream);
        error_code error;
        socket.socket().shutdown(tcp::socket::shutdown_send, error);
        socket.expires_after(lingering);
        buffer.clear();
        Discard({});
    }

    void Discard(error_code error) {
        if (error)
            return;
        buffer.clear();
        beast::get_lowest_layer(stream).async_read_some(
            buffer.prepare(readSize),
            [self = this->shared_from_this()](error_code error, size_t) { self->Discard(error); });
    }

    static HttpRequest ReadHead(const http::request_header<>& message) {
        constexpr std::string_view scheme = "Bearer ";
        const std::string_view target = message.target();
        const std::string_view authorization = message[http::field::authorization];
        return {
            .method = std::string(message.method_string()),
            .path = std::string(target.substr(target.starts_with('/'))),
            .bearerToken = std::string(authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : ""),
        };
    }

    void Send(HttpReply reply) {
        response = {static_cast<http::status>(reply.status), 11, std::move(reply.body)};
        response.set(http::field::content_type, "application/json; charset=utf-8");
        if (!reply.newToken.empty())
            response.set("X-Authorization", reply.newToken);
        response.keep_alive(keepAlive);
        response.prepare_payload();
        http::async_write(stream, response, Then(&Connection::OnSent));
    }

    void OnSent(error_code error) {
        --service.unanswered;
        response = {};
        ReleaseBody();
        if (keepAlive)
            ReadHeader(error);
        else if (unread && !error && !std::is_same_v<Stream, TlsStream>)
            Linger();
    }

    void ReleaseBody() { service.bodyBytes -= std::exchange(heldBytes, 0); }

    Service& service;
    const asio::ip::address address;
    Stream stream;
    beast::flat_buffer buffer{readSize}; // a header fits, and a body passes through
    std::optional<http::request_parser<http::string_body>> parser;
    HttpRequest head;
    size_t heldBytes = 0;
    bool unread = false; ///< a body was refused before it was read
    http::response<http::string_body> response;
    bool keepAlive = false;
};

std::optional<asio::ssl::context> LoadTls(const HttpServer::Settings& settings) {
    if (settings.tlsCertificate.empty())
        return std::nullopt;

    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    error_code error;
    if (tls.use_certificate_chain_file(settings.tlsCertificate, error))
        throw engine::Error("Cannot use the certificate {}: {}", settings.tlsCertificate.string(), error.message());
    if (tls.use_private_key_file(settings.tlsKey, asio::ssl::context::pem, error))
        throw engine::Error("Cannot use the key {}: {}", settings.tlsKey.string(), error.message());
    return tls;
}

tcp::acceptor Listen(asio::io_context& io, const HttpServer::Settings& settings) {
    try {
        return {io, tcp::resolver(io).resolve(settings.host, std::to_string(settings.port))->endpoint()};
    } catch (const boost::system::system_error& error) {
        throw engine::Error("Cannot listen on {}:{}: {}", settings.host, settings.port, error.code().message());
    }
}

} // namespace

struct HttpServer::Listener {
    explicit Listener(const Settings& settings)
        : service{settings}, tls(LoadTls(settings)), acceptor(Listen(io, settings)) {
        const tcp::endpoint endpoint = acceptor.local_endpoint();
        const std::string host = endpoint.address().to_string();
        url = fmt::format("{}://{}:{}", tls ? "https" : "http", endpoint.address().is_v6() ? "[" + host + "]" : host,
                          endpoint.port());
    }

    void Accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) {
                // Most likely out of descriptors, until some connections have ended.
                retry.expires_after(acceptRetryDelay);
                return retry.async_wait([this](error_code) { Accept(); });
            }
            Accept();
            const asio::ip::address address = socket.remote_endpoint(error).address();
            if (error || !service.HasRoomFor(address))
                return; // the socket closes as it goes
            socket.set_option(tcp::no_delay(true), error);
            if (tls)
                std::make_shared<Connection<TlsStream>>(service, address, std::move(socket), *tls)->Start();
            else
                std::make_shared<Connection<beast::tcp_stream>>(service, address, std::move(socket))->Start();
        });
    }

    void Run() {
        Accept();
        while (!service.stopping)
            engine::Guarded([&] { io.run_one(); });

        acceptor.close();
        const auto deadline = std::chrono::steady_clock::now() + stopGrace;
        while (service.unanswered > 0 && std::chrono::steady_clock::now() < deadline)
            engine::Guarded([&] { io.run_one_until(deadline); });
    }

    Service service;
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    tcp::acceptor acceptor;
    asio::steady_timer retry{io};
    std::string url;
    std::thread thread;
};

HttpServer::HttpServer(const Settings& settings) : listener(std::make_unique<Listener>(settings)) {}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Start(Admit admit, Handler handler, Upgrade upgrade) {
    listener->service.admit = std::move(admit);
    listener->service.handler = std::move(handler);
    listener->service.upgrade = std::move(upgrade);
    listener->thread = std::thread([this] { listener->Run(); });
}

void HttpServer::Stop() {
    if (!listener->thread.joinable())
        return;
    asio::post(listener->io, [this] { listener->service.stopping = true; });
    listener->thread.join();
}

const std::string& HttpServer::Url() const {
    return listener->url;
}

} // namespace server
