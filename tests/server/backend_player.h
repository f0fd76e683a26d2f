#pragma once

#include "server/player.h"
#include "support/web_socket_client.h"
#include "wire/backend/backend_session.h"
#include "wire/backend/socket_message.h"

#include <deque>

namespace testing_support {

using wire::SocketMessageKind;

/// A player signed in to the game backend with a socket open, who sends requests and keeps the events that come
/// in between the answers.
struct BackendPlayer {
    explicit BackendPlayer(const Player& player)
        : player(player), session(SignIn(player)), socket(player.url, "backend/socket", session.At("token").AsText()) {}

    static Json SignIn(const Player& player) {
        return player.Post("backend/signin/custom", Object{{"customId", wire::BackendCustomId(player.id, "curbhop")}});
    }

    /// The answer's envelope.
    Json Ask(SocketMessageKind kind, const Json& body) {
        const int64_t cid = ++lastCid;
        socket.Send(Json(Object{{"kind", static_cast<int>(kind)}, {"cid", cid}, {"body", body}}).Dump());
        for (;;) {
            std::optional<Json> envelope = Next();
            if (!envelope)
                return nullptr;
            if (envelope->At("cid") == Json(cid))
                return *envelope;
            events.push_back(std::move(*envelope));
        }
    }

    /// The answer's body, which must not be an error.
    Json Do(SocketMessageKind kind, const Json& body) {
        const Json answer = Ask(kind, body);
        EXPECT_FALSE(answer.IsNull() || Is(answer, SocketMessageKind::Error)) << (answer.IsNull() ? "" : answer.Dump());
        return answer.At("body");
    }

    /// The code of the error that answered, or -1 when it was no error.
    int Refusal(SocketMessageKind kind, const Json& body) {
        const Json answer = Ask(kind, body);
        return !answer.IsNull() && Is(answer, SocketMessageKind::Error) ? answer.At("body").At("code").AsInteger() : -1;
    }

    /// The body of the next event of that kind, or null when none comes in time; those before it are dropped.
    Json Await(SocketMessageKind kind, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        for (;;) {
            std::optional<Json> envelope;
            if (!events.empty()) {
                envelope = std::move(events.front());
                events.pop_front();
            } else {
                envelope = Next(patience);
            }
            if (!envelope)
                return nullptr;
            if (Is(*envelope, kind))
                return envelope->At("body");
        }
    }

    Json Join(const std::string& channel) { return Do(SocketMessageKind::ChatJoin, Object{{"target", channel}}); }
    Json Write(const std::string& channel, const std::string& text) {
        return Do(SocketMessageKind::ChatWrite,
                  Object{{"channelId", channel}, {"content", Json(Object{{Nick(), text}}).Dump()}});
    }
    std::string Nick() const { return session.At("username").AsText(); }

    static bool Is(const Json& envelope, SocketMessageKind kind) {
        return envelope.At("kind").AsInteger() == static_cast<int>(kind);
    }

    std::optional<Json> Next(std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        std::optional<std::string> text = socket.Receive(patience);
        return text ? std::optional(Json::Parse(*text)) : std::nullopt;
    }

    const Player& player;
    Json session;
    WebSocketClient socket;
    std::deque<Json> events;
    int64_t lastCid = 0;
};

} // namespace testing_support
