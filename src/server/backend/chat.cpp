/*
 * Serves chat channels: joining, leaving, writing a line and reading the history. Who is in a
 * channel is held twice in the hub, in the peer's own set and in the channel's set of players, and
 * JoinChat and LeaveChannel change both together; the lines are kept in the database. Writing and
 * reading history need a join first, which CheckJoined confirms, and a new line goes to whoever
 * ReadersOf returns. The handlers make their checks before they change the hub, because a thrown
 * refusal undoes the database but not the hub.
 */
#include "wire/backend/chat.h"

#include "engine/base/random.h"
#include "server/accounts/accounts.h"
#include "server/api/shown_text.h"
#include "server/backend/hub.h"
#include "server/followers/followers.h"

namespace server::backend {
namespace {

using Code = SocketError::Code;
using Kind = SocketMessageKind;
using wire::BackendLimits;
using wire::ChatType;

struct StoredLine {
    std::string channel;
    int64_t code = 0;
    std::string id;
    std::string sender;
    // The name at the time of writing, so old lines keep it after a rename.
    std::string username;
    std::string content;
    DateTime madeAt;

    wire::ChatMessage ToMessage() const { return {channel, id, code, sender, username, content, madeAt}; }
};

// Cuts by length without looking, so the channel must already be known to be a club's.
std::string ClubOf(std::string_view channel) {
    return std::string(channel.substr(wire::chatClubPrefix.size()));
}

bool IsClubChannel(const std::string& channel) {
    return wire::ChatTypeOf(channel) == ChatType::CHAT_TYPE_CLUB;
}

/// Membership of a club ends without the socket hearing of it, so a club's channel is checked against its members
/// whenever it is used: whoever was kicked or left since joining it is no longer in it.
bool IsClubMember(Database& db, const std::string& player, const std::string& channel) {
    return db.Has("SELECT 1 FROM club_members WHERE player = ? AND club = ?", player, ClubOf(channel));
}

/// Whether a player may be in a channel: club channels are their members', a private one its two players'.
void CheckMayJoin(BackendCall& call, const std::string& channel, ChatType type) {
    const std::string& player = call.call.player;
    if (type == ChatType::CHAT_TYPE_CLUB) {
        Check(IsClubMember(call.call.db, player, channel), Code::NotAllowed, "not a member of that club");
    } else if (type == ChatType::CHAT_TYPE_PRIVATE) {
        // `other` is the half that is not the player, and the id built from the two must match
        // exactly. For a channel of a and b, player b gets a and passes; player c also gets a, but
        // the id of c and a differs, so c is refused.
        const std::string other = channel.substr(0, channel.find(wire::chatPrivateSeparator)) == player
                                      ? channel.substr(channel.find(wire::chatPrivateSeparator) + 1)
                                      : channel.substr(0, channel.find(wire::chatPrivateSeparator));
        Check(wire::PrivateChannelId(player, other) == channel, Code::NotAllowed, "not one of the two");
        Check(HasAccount(call.call, other), Code::NotFound, "no such player");
    }
}

/// The two players of a private channel have not blocked each other.
bool AreOnSpeakingTerms(Call& call, const std::string& channel) {
    const size_t separator = channel.find(wire::chatPrivateSeparator);
    const std::string a = channel.substr(0, separator);
    const std::string b = channel.substr(separator + 1);
    return !HasBlocked(call, a, b) && !HasBlocked(call, b, a);
}

/// The text of a line's content: the value of its first member, which must be a string fit to show.
bool IsFitContent(std::string_view content) {
    // Measured in bytes and before parsing, so an oversized line costs no parse.
    if (content.size() > BackendLimits::largestChatContent)
        return false;
    try {
        const Json json = Json::Parse(content);
        if (!json.IsObject() || json.AsObject().empty() || !json.AsObject().front().second.IsText())
            return false;
        const std::string& text = json.AsObject().front().second.AsText();
        return !text.empty() && IsFitToShow(text);
    } catch (const engine::JsonError&) {
        return false;
    }
}

/// Those in the channel, once those who are no longer members of its club have been taken out of it.
std::set<std::string> ReadersOf(BackendCall& call, const std::string& channel) {
    const auto found = call.hub.channels.find(channel);
    if (found == call.hub.channels.end())
        return {};
    // A copy, because LeaveChannel changes the hub's set while this one is filtered, and erases it
    // when it empties.
    std::set<std::string> readers = found->second;
    if (IsClubChannel(channel))
        std::erase_if(readers, [&](const std::string& player) {
            if (IsClubMember(call.call.db, player, channel))
                return false;
            LeaveChannel(call.call, call.hub, call.out, player, channel);
            return true;
        });
    return readers;
}

std::vector<UserPresence> PresencesIn(BackendCall& call, const std::string& channel) {
    std::vector<UserPresence> presences;
    // A hidden player is left out of the list but still receives lines. `at` relies on Disconnect,
    // which leaves the channels before it erases the peer.
    for (const std::string& player : ReadersOf(call, channel))
        if (!call.hub.peers.at(player).hidden.contains(channel))
            presences.push_back(call.Presence(player));
    return presences;
}

/// Refuses before it changes anything, since a refusal sends none of what the call made.
void CheckJoined(BackendCall& call, const std::string& channel) {
    Check(call.peer.channels.contains(channel), Code::NotAllowed, "not in that channel");
    // The hub can still list someone the club has lost, until ReadersOf next runs for the channel.
    Check(!IsClubChannel(channel) || IsClubMember(call.call.db, call.call.player, channel), Code::NotAllowed,
          "no longer a member of that club");
}

} // namespace

// The player must be connected. `channel` must not refer into the peer's own set, as the first
// erase would destroy the string that later lines read.
void LeaveChannel(Call& call, Hub& hub, Outbox& out, const std::string& player, const std::string& channel) {
    Peer& peer = hub.peers.at(player);
    if (!peer.channels.erase(channel))
        return;
    std::set<std::string>& members = hub.channels[channel];
    members.erase(player);
    // `erase` clears the hidden mark and tells whether there was one. The player is out of
    // `members` by now, so only the others hear.
    if (!peer.hidden.erase(channel)) {
        const wire::ChannelPresenceEvent event{channel, {}, {PresenceOf(call, hub, player)}};
        for (const std::string& other : members)
            out.To(hub, other, Kind::ChannelPresence, engine::ToJson(event));
    }
    if (members.empty())
        hub.channels.erase(channel);
}

Answer JoinChat(BackendCall& call, const Json& body) {
    const auto request = ReadBody<wire::ChatJoin>(body);
    const std::string& channel = request.target;
    const std::optional<ChatType> type = wire::ChatTypeOf(channel);
    Check(type.has_value(), Code::BadInput, "not a channel id");
    Check(IsFitToShow(channel) && engine::TextLength(channel) <= 80, Code::BadInput, "not a channel id");
    const std::string& player = call.call.player;
    CheckMayJoin(call, channel, *type);
    // Joining again changes nothing, not even `hidden`, and just returns the channel anew.
    if (!call.peer.channels.contains(channel)) {
        Check(call.peer.channels.size() < BackendLimits::mostChannels, Code::BadInput, "in too many channels");
        call.peer.channels.insert(channel);
        if (request.hidden)
            call.peer.hidden.insert(channel);
        else {
            const wire::ChannelPresenceEvent event{channel, {call.Presence(player)}, {}};
            for (const std::string& other : ReadersOf(call, channel))
                call.out.To(call.hub, other, Kind::ChannelPresence, engine::ToJson(event));
        }
        // Only now, so the newcomer got no notice of their own arrival; the answer below does list
        // them unless hidden. `[]` makes the set for the first one in.
        call.hub.channels[channel].insert(player);
    }
    return AnswerWith(Kind::ChatChannel,
                      wire::ChatChannel{channel, channel, *type, PresencesIn(call, channel), call.Presence(player)});
}

Answer LeaveChat(BackendCall& call, const Json& body) {
    // Leaving a channel one is not in is acknowledged all the same.
    LeaveChannel(call.call, call.hub, call.out, call.call.player, ReadBody<wire::ChatLeave>(body).channelId);
    return {};
}

Answer WriteChat(BackendCall& call, const Json& body) {
    const auto request = ReadBody<wire::ChatWrite>(body);
    const std::string& channel = request.channelId;
    CheckJoined(call, channel);
    Check(IsFitContent(request.content), Code::BadInput, "a line is a JSON object of one text that is fit to show");
    const std::optional<ChatType> type = wire::ChatTypeOf(channel);
    Check(type != ChatType::CHAT_TYPE_PRIVATE || AreOnSpeakingTerms(call.call, channel), Code::NotAllowed, "blocked");

    Database& db = call.call.db;
    // Codes count up from 1 in each channel. As long as historyKept is at least 1, the trimming
    // below spares the newest line, so the next code is still one higher.
    const StoredLine line{
        .channel = channel,
        .code = db.One<int64_t>("SELECT COALESCE(MAX(code), 0) + 1 FROM chat_lines WHERE channel = ?", channel),
        .id = engine::NewGuid(),
        .sender = call.call.player,
        .username = call.Presence(call.call.player).username,
        .content = request.content,
        .madeAt = call.call.now,
    };
    db.Run("INSERT INTO chat_lines VALUES (?, ?, ?, ?, ?, ?, ?)", line.channel, line.code, line.id, line.sender,
           line.username, line.content, line.madeAt);
    db.Run("DELETE FROM chat_lines WHERE channel = ? AND code <= ?", channel, line.code - BackendLimits::historyKept);

    // Built once for all readers, with the three date digits that AnswerWith uses too, so the line
    // and its acknowledgement show the same time.
    const Json message = engine::ToJson(line.ToMessage(), {.dateDigits = 3});
    // Comes after the checks, since ReadersOf may take people out of the hub. The sender is among
    // the readers and gets the line too.
    for (const std::string& reader : ReadersOf(call, channel))
        call.out.To(call.hub, reader, Kind::ChatMessage, message);
    return AnswerWith(Kind::ChatWritten, wire::ChatMessageAck{channel, line.id, line.code, line.madeAt});
}

Answer ListChatHistory(BackendCall& call, const Json& body) {
    const auto request = ReadBody<wire::ChatHistoryQuery>(body);
    CheckJoined(call, request.channelId);
    Check(request.limit >= 1 && request.limit <= BackendLimits::largestPage, Code::BadInput, "limit out of bounds");
    Database& db = call.call.db;
    // The newest of the channel either way; `forward` only turns them round.
    std::vector<StoredLine> lines = db.All<StoredLine>(
        "SELECT channel, code, id, sender, username, content, made_at FROM chat_lines WHERE channel = ? "
        "ORDER BY code DESC LIMIT ?",
        request.channelId, request.limit);
    if (request.forward)
        std::ranges::reverse(lines);
    wire::ChatMessageList list;
    std::ranges::transform(lines, std::back_inserter(list.messages), &StoredLine::ToMessage);
    return AnswerWith(Kind::ChatMessages, list);
}

} // namespace server::backend
