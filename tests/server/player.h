/*
 * Gives tests a client that talks to a running server over HTTP, and short builders for the JSON
 * they send and compare. Constructing a Player signs in by device, keeps the returned token and
 * uses it to fetch the player's id, so the object is ready once built. Later calls carry the same
 * token. Get and Post go through Send and then Decode, which expects status 200, while a test that
 * wants another status calls Send itself.
 */
#pragma once

#include "engine/base/json/record.h"
#include "engine/base/random.h"
#include "support/http_connection.h"

#include <gmock/gmock.h>

namespace engine {

// GoogleTest finds this by the argument's namespace, so it has to stay in engine; failed
// comparisons then print the JSON text.
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

} // namespace engine

namespace testing_support {

using engine::Json;
using Object = Json::Members;

inline Json operator""_json(const char* text, size_t length) {
    return Json::Parse({text, length});
}

/// The member `key` of each record in a list.
inline Json Each(const Json& list, std::string_view key) {
    Json::Array values;
    for (const Json& record : list.AsArray())
        values.push_back(record.At(key));
    return values;
}

// List(1, "a") gives an array of two, and List() gives an empty array rather than null.
inline Json List(const auto&... items) {
    Json::Array list;
    (list.emplace_back(items), ...);
    return list;
}

inline Json Purchase(const std::string& model, const std::string& currency, int64_t price) {
    const Object payment{{"transactionID", ""},
                         {"sourceWallet", "Me"},
                         {"targetWallet", "Game.Shop.Autodealer"},
                         {"amount", Object{{currency, price}}},
                         {"type", 4},
                         {"createAt", "2024-05-01T13:45:07Z"}};
    // The new GUID in the VIN keeps two purchases of the same model apart.
    const Object car{{"carID", model},
                     {"VIN", model + '_' + engine::NewGuid()},
                     {"UID", nullptr},
                     {"tuning", Object{{"power", 1500}}},
                     {"statics", R"([{"k":"type","v":"Coupe"}])"_json}};
    return Object{{"transaction", payment}, {"data", car}};
}

/// A signed-in player, who talks to the server as the game does.
struct Player {
    Player(std::string serverUrl, const std::string& device) : url(std::move(serverUrl)) {
        // The token must be stored before the next line, because Get sends it to say whose profile
        // is "my".
        token = Send("POST", "login/with/deviceid", Json(device).Dump()).newToken;
        id = Get("profile/my").At("UID").AsText();
    }

    HttpConnection::Reply Send(std::string_view method, std::string_view path, std::string_view body = "") const {
        return HttpConnection(url).Exchange(HttpConnection::Request(method, path, token, body));
    }

    Json Get(std::string_view path) const { return Decode(path, Send("GET", path)); }
    Json Post(std::string_view path, const Json& body) const { return Decode(path, Send("POST", path, body.Dump())); }
    bool Does(std::string_view path) const { return Get(path).AsBool(); }
    bool Does(std::string_view path, const Json& body) const { return Post(path, body).AsBool(); }

    int64_t Balance(std::string_view currency) const {
        return Get("currency/my").At("wallets").At(currency).AsInteger();
    }
    Json Vins() const { return Each(Get("vehicles/list/my").At("Vehicles"), "VIN"); }
    Json Stat(std::string_view number) const { return Post("player/stats", nullptr).At("stats").At(number); }
    Json NotificationTypes() const { return Each(Get("notifies/user").At("msgs"), "tid"); }

    /// Gives the VIN.
    std::string Buy(const Json& purchase) const {
        // The VIN is the one the purchase proposed; the server's answer only says whether it was
        // accepted.
        EXPECT_TRUE(Does("vehicles/buy", purchase));
        return purchase.At("data").At("VIN").AsText();
    }

    static Json Decode(std::string_view path, const HttpConnection::Reply& reply) {
        // EXPECT lets the test go on after a wrong status, so the body is parsed even then.
        EXPECT_EQ(reply.status, 200) << path;
        return Json::Parse(reply.body);
    }

    std::string url;
    std::string token;
    std::string id;
};

} // namespace testing_support
