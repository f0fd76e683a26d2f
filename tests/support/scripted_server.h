#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// Listens on a free loopback port and answers each HTTP request with whatever bytes the script gives, however
/// wrong they are, and then hangs up. The script runs on other threads, one per connection.
class ScriptedServer {
public:
    /// Is given the whole request as it came.
    using Script = std::function<std::string(const std::string& request)>;

    /// On `port`, or on a free one for 0.
    explicit ScriptedServer(Script script, int port = 0);
    ~ScriptedServer();

    /// Such as "http://127.0.0.1:40123".
    std::string Address() const;
    int Port() const { return port; }

    /// A well-formed reply. Each line of `headers` ends in "\r\n".
    static std::string Reply(int status, const std::string& body, const std::string& headers = "");

private:
    void Serve(int connection) const;

    Script script;
    int listener;
    int port;
    std::jthread acceptor;
};

} // namespace testing_support
