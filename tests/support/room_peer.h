/*
 * Plays one client of the room socket from the test's own thread, with requests numbered so that
 * their answers can be told from events. Each waiting method reads the same socket, and Ask and
 * NextPacket set aside what they were not looking for: text envelopes in `events`, the packets of
 * binary bundles in `packets`. Await and NextPacket therefore look in their queue before they read
 * the socket.
 */
#pragma once

#include "engine/base/json/json.h"
#include "support/web_socket_client.h"
#include "wire/rooms/car_packet.h"
#include "wire/rooms/room_message.h"

#include <gtest/gtest.h>

#include <deque>

namespace testing_support {

/// A player on the room socket, played by a test: asks and waits for the answer, and keeps the text events and the
/// packets that come in between.
struct RoomPeer {
    using Kind = wire::RoomMessageKind;
    using Json = engine::Json;

    /// With a backend session's token.
    RoomPeer(const std::string& url, const std::string& token) : socket(url, "rooms/socket", token) {}

    // Gives the whole envelope, not just its body, or null when the socket closes or stays silent
    // for the default patience of ReceiveAny. That patience starts anew with each message.
    Json Ask(Kind kind, const Json& body = nullptr) {
        const int64_t cid = ++lastCid;
        socket.Send(Json(Json::Members{{"kind", static_cast<int>(kind)}, {"cid", cid}, {"body", body}}).Dump());
        for (;;) {
            std::optional<WebSocketClient::Message> message = socket.ReceiveAny();
            if (!message)
                return nullptr;
            if (message->binary) {
                Unbundle(message->data);
                continue;
            }
            Json envelope = Json::Parse(message->data);
            if (envelope.At("cid") == Json(cid))
                return envelope;
            // Any other number lands here, even a late answer to an earlier request that was given
            // up.
            events.push_back(std::move(envelope));
        }
    }

    Json Do(Kind kind, const Json& body = nullptr) {
        const Json answer = Ask(kind, body);
        // EXPECT records the failure but lets the test go on, so the caller may still get null or
        // the body of the error.
        EXPECT_FALSE(answer.IsNull() || Is(answer, Kind::Error)) << (answer.IsNull() ? "" : answer.Dump());
        return answer.IsNull() ? answer : answer.At("body");
    }

    /// The code of the error that answered, or -1.
    int Refusal(Kind kind, const Json& body = nullptr) {
        const Json answer = Ask(kind, body);
        // Silence gives -1 just as success does, so -1 alone does not prove that the request was
        // granted.
        return !answer.IsNull() && Is(answer, Kind::Error) ? static_cast<int>(answer.At("body").At("code").AsInteger())
                                                           : -1;
    }

    /// The next event of that kind; those before it are dropped.
    Json Await(Kind kind, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        for (;;) {
            Json envelope;
            // Events kept by earlier calls come first, in the order of arrival, and only then is
            // the socket read.
            if (!events.empty()) {
                envelope = std::move(events.front());
                events.pop_front();
            } else {
                std::optional<WebSocketClient::Message> message = socket.ReceiveAny(patience);
                if (!message)
                    return nullptr;
                if (message->binary) {
                    Unbundle(message->data);
                    continue;
                }
                envelope = Json::Parse(message->data);
            }
            if (Is(envelope, kind))
                return envelope.At("body");
        }
    }

    /// The next packet, if one comes in time.
    std::optional<std::string> NextPacket(std::chrono::milliseconds patience = std::chrono::milliseconds(500)) {
        // One bundle can fill the queue with several packets, and later calls take the rest
        // without reading. A text event in between starts the patience again.
        while (packets.empty()) {
            std::optional<WebSocketClient::Message> message = socket.ReceiveAny(patience);
            if (!message)
                return std::nullopt;
            if (message->binary)
                Unbundle(message->data);
            else
                events.push_back(Json::Parse(message->data));
        }
        std::string packet = std::move(packets.front());
        packets.pop_front();
        return packet;
    }

    /// The server sends the stream on in bundles.
    void Unbundle(const std::string& frame) {
        const auto split = wire::SplitBundle({reinterpret_cast<const uint8_t*>(frame.data()), frame.size()});
        // ASSERT leaves the function on failure, which works only in one that returns void.
        ASSERT_TRUE(split) << "not a bundle";
        for (const std::span<const uint8_t> packet : *split)
            packets.emplace_back(reinterpret_cast<const char*>(packet.data()), packet.size());
    }

    static bool Is(const Json& envelope, Kind kind) {
        return envelope.At("kind").AsInteger() == static_cast<int>(kind);
    }

    WebSocketClient socket;
    std::deque<Json> events;
    std::deque<std::string> packets;
    int64_t lastCid = 0;
};

} // namespace testing_support
