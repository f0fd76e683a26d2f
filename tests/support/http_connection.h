/*
 * Speaks plain HTTP/1.1 over one blocking socket. The constructor connects, a request is built as
 * text and sent, and the reply is gathered in a buffer until its header and body are complete;
 * bytes beyond them wait there for the next reply.
 */
#pragma once

#include "engine/base/text/text.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

/// A bare, blocking connection to a server on this machine, which can also send what no real client would.
class HttpConnection {
public:
    struct Reply {
        int status = 0; ///< 0 when the connection ended instead
        std::string body;
        std::string newToken;
    };

    /// `from` is another address of this machine to come from, such as "127.0.0.2", as if from another client.
    explicit HttpConnection(std::string_view url, const char* from = nullptr) {
        // Binding has to come before connecting; port 0 lets the system choose one.
        if (from) {
            sockaddr_in source{.sin_family = AF_INET};
            inet_pton(AF_INET, from, &source.sin_addr);
            std::ignore = bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        }
        // Only the number after the URL's last colon is used; the host is always loopback.
        const sockaddr_in address{
            .sin_family = AF_INET,
            .sin_port = htons(engine::ParseNumber<uint16_t>(url.substr(url.rfind(':') + 1)).value()),
            .sin_addr = {htonl(INADDR_LOOPBACK)},
        };
        // A failure shows as a reply of status 0.
        std::ignore = connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // The object owns its descriptor; a copy would close it a second time.
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;
    ~HttpConnection() { close(descriptor); }

    static std::string Request(std::string_view method, std::string_view path, std::string_view token,
                               std::string_view body = "") {
        return fmt::format("{} /{} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", method, path,
                           token, body.size(), body);
    }

    // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
    // test process.
    void Send(std::string_view bytes) const { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    Reply Receive() {
        while (received.find("\r\n\r\n") == std::string::npos)
            if (!ReceiveMore())
                return {};
        const std::string head = received.substr(0, received.find("\r\n\r\n") + 4);
        const size_t length = engine::ParseNumber<size_t>(Header(head, "Content-Length: ")).value_or(0);
        while (received.size() < head.size() + length)
            if (!ReceiveMore())
                return {};

        // The status follows the first space: "HTTP/1.1 200 OK" gives 200, as `stoi` skips the
        // space.
        Reply reply{std::stoi(head.substr(head.find(' '))), received.substr(head.size(), length),
                    Header(head, "X-Authorization: ")};
        received.erase(0, head.size() + length);
        return reply;
    }

    Reply Exchange(std::string_view bytes) {
        Send(bytes);
        return Receive();
    }

private:
    // The label must match letter for letter, colon and space included; the value runs to the next
    // carriage return, and a missing header gives an empty string.
    static std::string Header(const std::string& head, std::string_view label) {
        const size_t at = head.find(label);
        return at == head.npos ? "" : head.substr(at + label.size(), head.find('\r', at) - at - label.size());
    }

    bool ReceiveMore() {
        char chunk[16 << 10];
        const ssize_t count = recv(descriptor, chunk, sizeof chunk, 0);
        if (count > 0)
            received.append(chunk, count);
        // `recv` gives 0 when the other side has closed and -1 on failure, and both end the
        // reading.
        return count > 0;
    }

    int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string received;
};

} // namespace testing_support
