/*
 * Runs each WebSocket connection as Boost.Asio coroutines on a thread of its own and carries the
 * results to the main thread. Connect makes a Link, whose Session opens the stream, starts Write
 * beside it and stays in Read until an error or a close ends the connection; it then answers
 * whoever still waits. The main thread posts work into the link's io_context, and the link replies
 * by finishing Background tickets or by posting callbacks that check Shared first. The mutex
 * guards the waiting requests, the close tickets and the ended flag, which both threads use.
 */
#include "engine/net/web_socket.h"

#include "engine/async/background.h"
#include "engine/base/text/text.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct Address {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

std::optional<Address> ParseAddress(std::string_view url) {
    Address address;
    if (url.starts_with("wss://"))
        address.secure = true, url.remove_prefix(6);
    else if (url.starts_with("ws://"))
        url.remove_prefix(5);
    else
        return std::nullopt;
    const size_t slash = url.find('/');
    address.target = slash == url.npos ? "/" : std::string(url.substr(slash));
    std::string_view authority = url.substr(0, slash);
    const size_t colon = authority.rfind(':');
    // A colon with "]" after it belongs to an IPv6 address. So "[::1]" takes the default port,
    // while "[::1]:9000" gives port 9000; the brackets are then stripped from both.
    if (colon != authority.npos && authority.find(']', colon) == authority.npos) {
        address.port = std::string(authority.substr(colon + 1));
        authority = authority.substr(0, colon);
    } else {
        address.port = address.secure ? "443" : "80";
    }
    if (authority.starts_with('[') && authority.ends_with(']'))
        authority = authority.substr(1, authority.size() - 2);
    address.host = std::string(authority);
    if (address.host.empty() || !ParseNumber<int>(address.port))
        return std::nullopt;
    return address;
}

} // namespace

/// What the link tells the main thread. Only the main thread touches it.
struct WebSocket::Shared {
    // Set to null when the socket is destroyed, so that callbacks which run later find nobody to
    // raise events on.
    WebSocket* owner = nullptr;
    bool open = false;
    std::string error;
};

/// One connection and its thread. The thread owns the stream; the main thread only posts work to it.
struct WebSocket::Link {
    /// A request whose reply has not come.
    struct Waiting {
        Background::Ticket ticket = 0;
        std::shared_ptr<std::optional<std::string>> reply;
        std::unique_ptr<asio::steady_timer> timer;
    };

    Link(std::weak_ptr<Shared> shared, Options options) : shared(std::move(shared)), options(std::move(options)) {}

    ~Link() { Stop(); }

    void Start(Address address, Background::Ticket connected, std::shared_ptr<std::string> failure) {
        if (address.secure) {
            tls.emplace(asio::ssl::context::tls_client);
            if (options.trustedCertificates.empty())
                tls->set_default_verify_paths();
            else
                tls->load_verify_file(options.trustedCertificates.string());
            tls->set_verify_mode(asio::ssl::verify_peer);
            using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
            auto stream = std::make_shared<Stream>(io, *tls);
            asio::co_spawn(io, Session(stream, std::move(address), connected, failure), asio::detached);
        } else {
            using Stream = websocket::stream<beast::tcp_stream>;
            auto stream = std::make_shared<Stream>(io);
            asio::co_spawn(io, Session(stream, std::move(address), connected, failure), asio::detached);
        }
        // The session is spawned before the thread starts, since run() returns as soon as it has
        // no work.
        thread = std::jthread([this] { io.run(); });
    }

    /// Ends the thread at once. Whoever waits hears that nothing came.
    void Stop() {
        if (!thread.joinable())
            return;
        // Handlers that have not run by now, the end of Session among them, do not run any more,
        // so the tickets are finished here. After the join no other thread uses these members. The
        // replies are still empty, which the requesters read as no answer.
        io.stop();
        thread.join();
        const std::scoped_lock lock(mutex);
        for (auto& [id, waiting] : std::exchange(this->waiting, {}))
            Background::Get().Finish(waiting.ticket);
        if (connectTicket)
            Background::Get().Finish(std::exchange(connectTicket, 0));
        for (const Background::Ticket ticket : std::exchange(closeTickets, {}))
            Background::Get().Finish(ticket);
    }

    void Send(std::string text, bool binary) {
        asio::post(io, [this, text = std::move(text), binary]() mutable {
            if (!isOpen)
                return;
            outbox.push_back({std::move(text), binary});
            // Write sleeps on this timer while the outbox is empty, and cancelling wakes it. If
            // Write is busy, it finds the frame when it next looks.
            wake.cancel();
        });
    }

    void Request(uint64_t id, std::string text, double timeout, Background::Ticket ticket,
                 std::shared_ptr<std::optional<std::string>> reply) {
        {
            const std::scoped_lock lock(mutex);
            // The entry and the check of ended share one lock, which the end of Session takes too.
            // So a request is either in the map when Session empties it, or sees ended and answers
            // itself; either way it is not left waiting.
            waiting[id] = {.ticket = ticket, .reply = std::move(reply), .timer = nullptr};
            if (ended)
                return Answer(id, std::nullopt);
        }
        asio::post(io, [this, id, timeout, text = std::move(text)]() mutable {
            const std::scoped_lock lock(mutex);
            const auto found = waiting.find(id);
            if (found == waiting.end())
                return;
            if (!isOpen) {
                Answer(id, std::nullopt);
                return;
            }
            found->second.timer = std::make_unique<asio::steady_timer>(
                io, std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(timeout)));
            found->second.timer->async_wait([this, id](beast::error_code code) {
                if (code)
                    return; // answered, or the link is going
                const std::scoped_lock lock(mutex);
                Answer(id, std::nullopt);
            });
            outbox.push_back({std::move(text), false});
            wake.cancel();
        });
    }

    /// The ticket is finished once the connection has ended.
    void Close(Background::Ticket ticket) {
        {
            const std::scoped_lock lock(mutex);
            closeTickets.push_back(ticket);
        }
        asio::post(io, [this] {
            // closeNow is set only while the connection is open. Without it there is nothing left
            // to end, and the tickets are finished at once.
            if (closeNow)
                closeNow();
            else
                FinishCloses();
        });
    }

private:
    template <class Stream>
    asio::awaitable<void> Session(std::shared_ptr<Stream> stream, Address address, Background::Ticket connected,
                                  std::shared_ptr<std::string> failure) {
        connectTicket = connected;
        // Tells a failed attempt from a later loss: only an error that comes before this is set
        // goes into failure, which Connect's callback reads as the reason.
        bool opened = false;
        try {
            co_await Open(*stream, address);
            opened = isOpen = true;
            closeNow = [this, stream] {
                // A close already under way ends the connection for every close that waits; a second one on the
                // stream at once is not allowed.
                if (std::exchange(closing, true))
                    return;
                stream->async_close(websocket::close_code::normal, [](beast::error_code) {});
            };
            if (const Background::Ticket ticket = std::exchange(connectTicket, 0))
                Background::Get().Finish(ticket);
            asio::co_spawn(io, Write(stream), asio::detached);
            // Read ends only by throwing, for a normal close as well, so the code below the catch
            // is the ordinary way out and not just the path for errors.
            co_await Read(*stream);
        } catch (const std::exception& error) {
            if (!opened)
                *failure = error.what();
        }
        // isOpen goes false before the cancel, so that Write, once woken, leaves its loop instead
        // of sleeping again.
        isOpen = false;
        closeNow = nullptr;
        wake.cancel();
        // The main thread hears that the socket closed before it hears any answer of nothing, so that whoever has
        // waited finds it closed.
        if (opened)
            Background::Get().Post([weak = shared] {
                // Close's callback clears open in the same way. Whichever runs first raises
                // onClosed, and the other finds it false.
                if (const auto held = weak.lock(); held && held->open) {
                    held->open = false;
                    if (held->owner)
                        held->owner->onClosed.Raise();
                }
            });
        {
            const std::scoped_lock lock(mutex);
            ended = true; // a request from now on is answered at once, since nothing here runs any more
            for (auto& [id, waiting] : this->waiting)
                if (waiting.timer)
                    waiting.timer->cancel();
            while (!waiting.empty())
                Answer(waiting.begin()->first, std::nullopt);
        }
        if (const Background::Ticket ticket = std::exchange(connectTicket, 0))
            Background::Get().Finish(ticket);
        FinishCloses();
    }

    template <class Stream>
    asio::awaitable<void> Open(Stream& stream, const Address& address) {
        tcp::resolver resolver(io);
        const auto endpoints = co_await resolver.async_resolve(address.host, address.port, asio::use_awaitable);
        auto& socket = beast::get_lowest_layer(stream);
        // This deadline covers the TCP connection and the TLS handshake. expires_never lifts it
        // below, or it would cut off the running connection; from there Beast's own WebSocket
        // timeouts take over.
        socket.expires_after(std::chrono::milliseconds(static_cast<int64_t>(options.connectTimeout * 1000)));
        co_await socket.async_connect(endpoints, asio::use_awaitable);
        if constexpr (!std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>) {
            // Names the wanted host in the handshake, for servers that hold several certificates.
            // The callback then checks that the certificate is for that host, which verify_peer
            // alone does not do.
            if (!SSL_set_tlsext_host_name(stream.next_layer().native_handle(), address.host.c_str()))
                throw std::runtime_error("The server's name could not be set for TLS");
            stream.next_layer().set_verify_callback(asio::ssl::host_name_verification(address.host));
            co_await stream.next_layer().async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
        }
        socket.expires_never();

        websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeouts.handshake_timeout = std::chrono::milliseconds(static_cast<int64_t>(options.connectTimeout * 1000));
        timeouts.idle_timeout = std::chrono::seconds(20); // a server that stops answering pings is gone
        // With an idle limit of 20 seconds Beast pings after about 10 quiet ones, so a silent
        // server that still answers pings keeps its connection.
        timeouts.keep_alive_pings = true;
        stream.set_option(timeouts);
        // The decorator runs while the upgrade request is built, so it has to be set before the
        // handshake. As set replaces a field of the same name, the last of two equal names is
        // sent.
        stream.set_option(
            websocket::stream_base::decorator([headers = options.headers](websocket::request_type& request) {
                for (const HttpHeader& header : headers)
                    request.set(header.name, header.value);
            }));
        stream.text(true);
        co_await stream.async_handshake(address.host + ":" + address.port, address.target, asio::use_awaitable);
    }

    template <class Stream>
    asio::awaitable<void> Read(Stream& stream) {
        beast::flat_buffer buffer;
        while (true) {
            co_await stream.async_read(buffer, asio::use_awaitable);
            std::string text = beast::buffers_to_string(buffer.data());
            buffer.consume(buffer.size());
            if (stream.got_binary()) {
                Background::Get().Post([weak = shared, bytes = std::move(text)] {
                    if (const auto held = weak.lock(); held && held->owner && held->open)
                        held->owner->onBinary.Raise(bytes);
                });
                continue;
            }
            const std::optional<uint64_t> id = options.replyTo ? options.replyTo(text) : std::nullopt;
            {
                const std::scoped_lock lock(mutex);
                // A reply that comes after its request timed out finds no entry here and is raised
                // as an ordinary message.
                if (id && waiting.contains(*id)) {
                    Answer(*id, std::move(text));
                    continue;
                }
            }
            Background::Get().Post([weak = shared, message = std::move(text)] {
                if (const auto held = weak.lock(); held && held->owner && held->open)
                    held->owner->onMessage.Raise(message);
            });
        }
    }

    template <class Stream>
    asio::awaitable<void> Write(std::shared_ptr<Stream> stream) {
        try {
            while (isOpen) {
                // No data frame may follow a close frame, so once closing is set Write sleeps even
                // with frames queued.
                if (outbox.empty() || closing) {
                    // A timer set to the far end of time does not expire by itself, so a cancel is
                    // what wakes it. The error that this gives is redirected into woken, or it
                    // would be thrown and end Write.
                    wake.expires_at(asio::steady_timer::time_point::max());
                    beast::error_code woken;
                    co_await wake.async_wait(asio::redirect_error(asio::use_awaitable, woken));
                    continue;
                }
                // Taken out of the queue first, since posted work may add to the outbox during the
                // write, and kept in a local because the buffer only refers to its data.
                Frame frame = std::move(outbox.front());
                outbox.pop_front();
                stream->binary(frame.binary);
                co_await stream->async_write(asio::buffer(frame.data), asio::use_awaitable);
            }
        } catch (const std::exception&) {
            // the reader hears of it too, and ends the connection
        }
    }

    void FinishCloses() {
        const std::scoped_lock lock(mutex);
        for (const Background::Ticket ticket : std::exchange(closeTickets, {}))
            Background::Get().Finish(ticket);
    }

    /// Under the lock.
    void Answer(uint64_t id, std::optional<std::string> reply) {
        // The reply is written before the ticket is finished, because the ticket's callback reads
        // it. An id that is gone is ignored, so a reply and a timeout that meet do not finish one
        // ticket twice.
        const auto found = waiting.find(id);
        if (found == waiting.end())
            return;
        *found->second.reply = std::move(reply);
        if (found->second.timer)
            found->second.timer->cancel();
        Background::Get().Finish(found->second.ticket);
        waiting.erase(found);
    }

    const std::weak_ptr<Shared> shared;
    const Options options;
    // Declared before io and so destroyed after it, because streams held by unfinished coroutines
    // go when io goes.
    std::optional<asio::ssl::context> tls;
    asio::io_context io;

    // The link's thread alone touches these.
    bool isOpen = false;
    bool closing = false;
    struct Frame {
        std::string data;
        bool binary = false;
    };
    std::deque<Frame> outbox;
    asio::steady_timer wake{io};
    std::function<void()> closeNow;

    Background::Ticket connectTicket = 0; ///< the link's thread, and the main one once that has stopped

    std::mutex mutex;   ///< guards what follows
    bool ended = false; ///< the connection is over and the link's thread serves nothing more
    std::map<uint64_t, Waiting> waiting;
    std::vector<Background::Ticket> closeTickets;

    std::jthread thread; ///< last, so that it goes first
};

WebSocket::WebSocket() : shared(std::make_shared<Shared>()) {
    shared->owner = this;
}

WebSocket::~WebSocket() {
    // Cleared first, so that callbacks of the tickets which stopping the link finishes have no
    // owner to raise events on.
    shared->owner = nullptr;
    link.reset();
}

Task<bool> WebSocket::Connect(std::string url, Options options) {
    link.reset();
    shared->open = false;
    const std::optional<Address> address = ParseAddress(url);
    const CompletionSource<bool> source;
    if (!address) {
        shared->error = fmt::format("Not a WebSocket address: {}", url);
        source.Complete(false);
        return source.GetTask();
    }
    const auto failure = std::make_shared<std::string>();
    const auto newLink = std::make_shared<Link>(shared, std::move(options));
    const std::weak_ptr<Link> weakLink = newLink;
    // The link is held weakly, so that this callback does not keep it alive and can tell when it
    // is gone. An empty failure with a living link means success; an empty failure without one
    // means that the link was dropped before this ran.
    const Background::Ticket ticket = Background::Get().Begin([source, failure, held = shared, weakLink] {
        const bool opened = failure->empty() && !weakLink.expired();
        held->open = opened;
        held->error =
            opened ? std::string() : (failure->empty() ? std::string("The connection was dropped") : *failure);
        source.Complete(opened);
    });
    link = newLink;
    link->Start(*address, ticket, failure);
    return source.GetTask();
}

void WebSocket::Send(std::string text) {
    if (link && shared->open)
        link->Send(std::move(text), false);
}

void WebSocket::SendBinary(std::string bytes) {
    if (link && shared->open)
        link->Send(std::move(bytes), true);
}

Task<std::optional<std::string>> WebSocket::Request(uint64_t id, std::string text, double timeout) {
    const CompletionSource<std::optional<std::string>> source;
    if (!link || !shared->open) {
        source.Complete(std::nullopt);
        return source.GetTask();
    }
    const auto reply = std::make_shared<std::optional<std::string>>();
    const Background::Ticket ticket = Background::Get().Begin([source, reply] { source.Complete(std::move(*reply)); });
    link->Request(id, std::move(text), timeout, ticket, reply);
    return source.GetTask();
}

Task<> WebSocket::Close() {
    const CompletionSource<> source;
    if (!link || !shared->open) {
        source.Complete();
        return source.GetTask();
    }
    const Background::Ticket ticket = Background::Get().Begin([source, held = shared] {
        if (std::exchange(held->open, false) && held->owner)
            held->owner->onClosed.Raise();
        source.Complete();
    });
    link->Close(ticket);
    return source.GetTask();
}

bool WebSocket::IsOpen() const {
    // May still be true for a moment after the connection has ended, until the link's notice has
    // run on the main thread.
    return shared->open;
}

std::string WebSocket::LastError() const {
    // Written by Connect alone: empty after a success, and a later loss of the connection does not
    // change it.
    return shared->error;
}

} // namespace engine
