/*
 * Opens a WebSocket with a blocking handshake and then exchanges frames on the caller's thread.
 * Incoming bytes gather in `received`, and `taken` marks how much of it has been handed out.
 * ReceiveAny calls ReceiveMore until FrameSize finds a whole frame, TakeFrame cuts it off, and
 * Receive picks the text messages from the result. Nothing reads in the background, so pings are
 * answered only while one of the receiving calls runs.
 */
#pragma once

#include "engine/base/bytes.h"
#include "engine/base/random.h"
#include "support/http_connection.h"

#include <poll.h>

namespace testing_support {

/// A bare, blocking WebSocket to a server on this machine, enough to play a game's part.
class WebSocketClient {
public:
    /// `status` tells how the server answered the upgrade: 101 when the socket is open.
    WebSocketClient(std::string_view url, std::string_view path, std::string_view token = "") {
        const sockaddr_in address{
            .sin_family = AF_INET,
            .sin_port = htons(engine::ParseNumber<uint16_t>(url.substr(url.rfind(':') + 1)).value()),
            .sin_addr = {htonl(INADDR_LOOPBACK)},
        };
        // A failure here or in the handshake does not throw: `status` stays 0 and IsOpen gives
        // false.
        if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return;
        // The protocol asks for a key of 16 random bytes in Base64.
        engine::Bytes nonce(16);
        engine::FillWithEntropy(nonce);
        const std::string authorization = token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token);
        SendBytes(fmt::format("GET /{} HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                              "Sec-WebSocket-Key: {}\r\nSec-WebSocket-Version: 13\r\n{}\r\n",
                              path, engine::ToBase64(nonce), authorization));
        while (received.find("\r\n\r\n") == received.npos)
            if (!ReceiveMore(std::chrono::seconds(5)))
                return;
        // For "HTTP/1.1 101 ..." the text from the first space on is parsed; `stoi` skips the
        // space and stops after the digits.
        status = std::stoi(received.substr(received.find(' ')));
        // Only the head goes, since the server's first frames may have come right behind it.
        received.erase(0, received.find("\r\n\r\n") + 4);
    }
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;
    ~WebSocketClient() { close(descriptor); }

    bool IsOpen() const { return status == 101 && !closed; }
    int Descriptor() const { return descriptor; }

    void Send(std::string_view text) { SendFrame(0x1, text); }
    void SendBinary(std::string_view bytes) { SendFrame(0x2, bytes); }

    struct Message {
        bool binary = false;
        std::string data;
    };

    /// The next text frame, or none when the socket closed or nothing came in time. Binary frames are passed over.
    std::optional<std::string> Receive(std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        // The end is fixed once, so binary frames that are passed over do not lengthen the wait.
        const auto end = std::chrono::steady_clock::now() + patience;
        while (std::optional<Message> message = ReceiveAny(std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::max(end - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration()))))
            if (!message->binary)
                return std::move(message->data);
        return std::nullopt;
    }

    /// The next text or binary frame.
    std::optional<Message> ReceiveAny(std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + patience;
        Message message;
        for (;;) {
            // Frames already here are used before the clock matters, so even a patience of zero
            // yields them. The time left is held at zero or more, because `poll` takes a negative
            // timeout as waiting for ever.
            while (!HasFrame())
                if (closed || !ReceiveMore(std::chrono::duration_cast<std::chrono::milliseconds>(std::max(
                                  end - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration()))))
                    return std::nullopt;
            const auto [opcode, final, payload] = TakeFrame();
            // A ping is answered at once with a pong that carries the same payload, as the
            // protocol asks.
            if (opcode == 0x9)
                SendFrame(0xA, payload);
            else if (opcode == 0x8)
                closed = true;
            else if (opcode == 0x1 || opcode == 0x2 || opcode == 0x0) {
                // Only the first frame of a message names its kind; continuations have opcode 0x0
                // and keep it. A text frame "Hel" that is not final, a ping and a final
                // continuation "lo" come out as one text "Hello".
                if (opcode != 0x0)
                    message.binary = opcode == 0x2;
                message.data += payload;
                if (final)
                    return message;
            }
        }
    }

    int status = 0;

private:
    struct Frame {
        int opcode;
        bool final;
        std::string payload;
    };

    /// The size of the first frame received, or 0 while it is not all here.
    size_t FrameSize() const {
        // Hides the member of the same name, so the offsets below count from the first byte not
        // yet handed out.
        const std::string_view received = Unread();
        if (received.size() < 2)
            return 0;
        // A server's frames are not masked, so no mask key is counted in the header.
        size_t length = static_cast<uint8_t>(received[1]) & 0x7f;
        size_t header = 2;
        if (length >= 126) {
            const size_t bytes = length == 126 ? 2 : 8;
            if (received.size() < 2 + bytes)
                return 0;
            length = 0;
            for (size_t i = 0; i < bytes; ++i)
                length = length << 8 | static_cast<uint8_t>(received[2 + i]);
            header += bytes;
        }
        return received.size() >= header + length ? header + length : 0;
    }
    std::string_view Unread() const { return std::string_view(received).substr(taken); }
    bool HasFrame() const { return FrameSize() > 0; }

    Frame TakeFrame() {
        const size_t size = FrameSize();
        const std::string_view received = Unread();
        const size_t length7 = static_cast<uint8_t>(received[1]) & 0x7f;
        const size_t header = length7 < 126 ? 2 : length7 == 126 ? 4 : 10;
        // The payload is copied out here, before the erase below makes the view invalid.
        Frame frame{static_cast<uint8_t>(received[0]) & 0x0f, (static_cast<uint8_t>(received[0]) & 0x80) != 0,
                    std::string(received.substr(header, size - header))};
        // Taking frames off the front one at a time would move the rest each time.
        taken += size;
        // The buffer is emptied when all of it is used, or cut once more than 64 KiB are used up,
        // which keeps both the moving and the used part small.
        if (taken == this->received.size() || taken > (64 << 10)) {
            this->received.erase(0, taken);
            taken = 0;
        }
        return frame;
    }

    /// What a client sends is masked.
    void SendFrame(int opcode, std::string_view payload) {
        // The final bit is set each time, so a message goes out as a single frame. Five bytes of
        // text make 81 85, four mask bytes and the payload, 11 bytes in all.
        std::string frame(1, static_cast<char>(0x80 | opcode));
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else if (payload.size() < 65536) {
            // A payload of 300 bytes has the length bytes 01 2C after the marker, highest first.
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(payload.size() >> 8);
            frame += static_cast<char>(payload.size() & 0xff);
        } else {
            frame += static_cast<char>(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8)
                frame += static_cast<char>((payload.size() >> shift) & 0xff);
        }
        engine::Bytes mask(4);
        engine::FillWithEntropy(mask);
        frame.append(mask.begin(), mask.end());
        // The four mask bytes repeat along the payload, and the server applies the same XOR to get
        // it back.
        for (size_t i = 0; i < payload.size(); ++i)
            frame += static_cast<char>(payload[i] ^ mask[i % 4]);
        SendBytes(frame);
    }

    // The flag turns a write to a closed connection into an error, where SIGPIPE would end the
    // test process.
    void SendBytes(std::string_view bytes) const { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    bool ReceiveMore(std::chrono::milliseconds patience) {
        pollfd ready{.fd = descriptor, .events = POLLIN};
        // Running out of time leaves `closed` alone, so a later call can still receive; only an
        // end or error from `recv` sets it.
        if (poll(&ready, 1, static_cast<int>(patience.count())) <= 0)
            return false;
        char chunk[16 << 10];
        const ssize_t count = recv(descriptor, chunk, sizeof chunk, 0);
        if (count > 0)
            received.append(chunk, count);
        else
            closed = true;
        return count > 0;
    }

    int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string received;
    size_t taken = 0; ///< of `received`, in frames already handed out
    bool closed = false;
};

} // namespace testing_support
