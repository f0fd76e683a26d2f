/*
 * Relays TCP connections on loopback, delaying WebSocket frames and dropping some binary messages.
 * The acceptor thread opens a server connection for each client and wraps the two sockets in a
 * Link, which runs a reader and a writer thread for each direction. A reader cuts what it receives
 * into pieces and queues them with a due time, and the writer sleeps until that time and sends
 * them on. The two directions share `framed`, which the server's way sets once its answer is a
 * 101. The readers of all links draw from one random generator behind the network's mutex.
 */
#include "support/poor_network.h"

#include "engine/base/errors.h"
#include "engine/base/text/text.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <random>

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

/// The size of the WebSocket frame at the front, masked or not, or 0 while it is not all here.
size_t FrameSize(std::string_view bytes) {
    if (bytes.size() < 2)
        return 0;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    // The low seven bits give the length itself up to 125, while 126 and 127 say that it follows
    // in two or eight bytes, highest first. For the bytes 82 7E 01 00 the length is 256 and the
    // header 4, so the result stays 0 until 260 bytes are here.
    uint64_t length = byte(1) & 0x7f;
    size_t header = 2;
    if (length >= 126) {
        const size_t extra = length == 126 ? 2 : 8;
        if (bytes.size() < 2 + extra)
            return 0;
        length = 0;
        for (size_t i = 0; i < extra; ++i)
            length = length << 8 | byte(2 + i);
        header += extra;
    }
    if (byte(1) & 0x80)
        header += 4;
    return bytes.size() >= header + length ? header + length : 0;
}

// Polls in slices of 100 ms, so that a stop request is noticed soon even when nothing arrives. A
// hang-up counts as readable too and is left for the caller's `recv` to find; false means a stop
// or a failed poll.
bool WaitReadable(int descriptor, const std::stop_token& stop) {
    pollfd ready{.fd = descriptor, .events = POLLIN};
    while (!stop.stop_requested())
        if (const int events = poll(&ready, 1, 100); events != 0)
            return events > 0;
    return false;
}

} // namespace

/// One connection of the game's, and the server's side of it.
struct PoorNetwork::Link {
    struct Piece {
        Clock::time_point due;
        std::string bytes;
        bool end = false;
    };

    /// One way along the link: a reader that cuts what comes into pieces and decides when each goes on, and a writer
    /// that sends each on when it is due.
    struct Way {
        int from, to;
        bool fromServer;
        // This and `losingMessage` are touched by the way's reader thread only, so they need no
        // lock; `pieces` is shared with the writer and is guarded by the mutex.
        std::string unread;
        bool losingMessage = false; ///< the frames of a lost message that is in several
        std::mutex mutex;
        std::condition_variable_any due;
        std::deque<Piece> pieces;
        Clock::time_point lastDue;
    };

    Link(PoorNetwork& network, int client, int server)
        : network(network), client(client), server(server), up{client, server, false}, down{server, client, true} {
        for (Way* way : {&up, &down}) {
            threads.emplace_back([this, way](const std::stop_token& stop) { Read(*way, stop); });
            threads.emplace_back([this, way](const std::stop_token& stop) { Write(*way, stop); });
        }
    }

    ~Link() {
        // The threads are joined before the descriptors close, because a closed number can be
        // given to a new socket while a thread still uses it. The stop request also wakes a writer
        // that sleeps on its condition variable.
        for (std::jthread& thread : threads) {
            thread.request_stop();
            thread.join();
        }
        close(client);
        close(server);
    }

    void Read(Way& way, const std::stop_token& stop) {
        char chunk[16 << 10];
        while (WaitReadable(way.from, stop)) {
            const ssize_t count = recv(way.from, chunk, sizeof chunk, 0);
            if (count <= 0)
                break;
            way.unread.append(chunk, static_cast<size_t>(count));
            Cut(way);
        }
        // The end takes its place in the queue like any piece, so the writer first sends the bytes
        // that came before it.
        Send(way, {.end = true}, false);
    }

    void Cut(Way& way) {
        if (!framed) {
            // The server's answer to the first request says whether this is a WebSocket. Until then, and for good
            // when it is not, bytes pass as they come.
            if (way.fromServer && !plain) {
                // The head may arrive over several reads, so nothing goes on until its blank line
                // is here.
                const size_t headEnd = way.unread.find("\r\n\r\n");
                if (headEnd == way.unread.npos)
                    return;
                const bool upgraded = way.unread.starts_with("HTTP/1.1 101");
                Send(way, {.bytes = way.unread.substr(0, headEnd + 4)}, false);
                // Frames that came in the same read as the head stay in `unread` and go on to the
                // loop below.
                way.unread.erase(0, headEnd + 4);
                if (upgraded)
                    framed = true;
                else
                    plain = true;
            }
            if (!framed) {
                if (!way.unread.empty())
                    Send(way, {.bytes = std::exchange(way.unread, {})}, false);
                return;
            }
        }
        // One read can bring several frames or part of one; an unfinished frame stays in `unread`
        // for the next read.
        while (const size_t size = FrameSize(way.unread)) {
            std::string frame = way.unread.substr(0, size);
            way.unread.erase(0, size);
            const int opcode = static_cast<uint8_t>(frame[0]) & 0x0f;
            const bool final = (static_cast<uint8_t>(frame[0]) & 0x80) != 0;
            if (opcode == 0x2) {
                ++network.binaryFrames;
                // One draw decides for the whole message: with a loss of 0.05, a draw of 0.03
                // drops it and 0.07 lets it through. Continuation frames have opcode 0x0 and
                // follow the flag without a draw, so both counters count a message once.
                way.losingMessage = network.Chance() < network.settings.binaryLoss;
                network.lostFrames += way.losingMessage;
            }
            // A message in several frames goes or comes whole; control frames may come between its frames.
            const bool ofMessage = opcode == 0x2 || opcode == 0x0;
            const bool lost = ofMessage && way.losingMessage;
            if (ofMessage && final)
                way.losingMessage = false;
            if (!lost)
                Send(way, {.bytes = std::move(frame)}, true);
        }
    }

    void Send(Way& way, Piece piece, bool late) {
        const Clock::time_point now = Clock::now();
        // With the default settings a draw of 0.25 gives 0.15 + 0.05 * (0.5 - 1) = 0.125 seconds,
        // and the range is 0.10 to 0.20. The draw is made before the way's mutex is taken, so the
        // two mutexes are not held together.
        const double seconds = late ? network.settings.delay + network.settings.jitter * (2 * network.Chance() - 1) : 0;
        const std::scoped_lock lock(way.mutex);
        // Late or not, nothing overtakes what went before it.
        piece.due = std::max(way.lastDue, now + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(std::max(seconds, 0.0))));
        // If the last piece is due at 200 ms and this one came out at 180 ms, it is moved to 200
        // ms as well.
        way.lastDue = piece.due;
        way.pieces.push_back(std::move(piece));
        way.due.notify_all();
    }

    void Write(Way& way, const std::stop_token& stop) {
        std::unique_lock lock(way.mutex);
        while (!stop.stop_requested()) {
            if (!way.due.wait(lock, stop, [&] { return !way.pieces.empty(); }))
                return;
            const Clock::time_point due = way.pieces.front().due;
            // The predicate is always false, so news of later pieces does not cut the wait short;
            // only the due time or a stop ends it. The front stays the same meanwhile, since only
            // this thread removes pieces.
            way.due.wait_until(lock, stop, due, [] { return false; });
            if (stop.stop_requested())
                return;
            Piece piece = std::move(way.pieces.front());
            way.pieces.pop_front();
            // Sending can block, and the reader must be able to queue more during that time.
            lock.unlock();
            if (piece.end) {
                // Closes one direction only, so the other side can still finish its answer.
                shutdown(way.to, SHUT_WR);
                return;
            }
            for (size_t sent = 0; sent < piece.bytes.size();) {
                const ssize_t count = send(way.to, piece.bytes.data() + sent, piece.bytes.size() - sent, MSG_NOSIGNAL);
                if (count <= 0) {
                    // Ends this way's reader as well, which would otherwise go on queuing pieces
                    // that nobody sends.
                    shutdown(way.from, SHUT_RDWR);
                    return;
                }
                sent += static_cast<size_t>(count);
            }
            lock.lock();
        }
    }

    PoorNetwork& network;
    int client, server;
    std::atomic<bool> framed = false;
    bool plain = false; ///< read and written by the server's way only
    Way up, down;
    std::vector<std::jthread> threads;
};

PoorNetwork::PoorNetwork(const std::string& serverUrl, Settings settings)
    : settings(settings),
      serverPort(engine::ParseNumber<uint16_t>(std::string_view(serverUrl).substr(serverUrl.rfind(':') + 1)).value()),
      listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      random(settings.seed) {
    // Port 0 lets the system choose a free one, and `getsockname` then writes it back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(listener, generic, size) != 0 || listen(listener, 64) != 0 || getsockname(listener, generic, &size) != 0)
        throw engine::Error("Cannot listen on loopback");
    port = ntohs(address.sin_port);
    acceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
}

// The acceptor goes first, so that no link is added while the list is cleared. The mutex is not
// taken for clearing: a reader waiting for it in Chance could never be joined.
PoorNetwork::~PoorNetwork() {
    acceptor.request_stop();
    acceptor.join();
    links.clear();
    close(listener);
}

std::string PoorNetwork::Url() const {
    return fmt::format("http://127.0.0.1:{}", port);
}

// The seed fixes the sequence of numbers, but which frame gets which number depends on how the
// reader threads take turns.
double PoorNetwork::Chance() {
    const std::scoped_lock lock(mutex);
    return std::uniform_real_distribution<double>(0, 1)(random);
}

void PoorNetwork::Accept(const std::stop_token& stop) {
    while (WaitReadable(listener, stop)) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(serverPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // When the server refuses, the client is hung up on and the loop goes on to the next
        // connection.
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(client);
            close(server);
            continue;
        }
        const std::scoped_lock lock(mutex);
        links.push_back(std::make_shared<Link>(*this, client, server));
    }
}

} // namespace testing_support
