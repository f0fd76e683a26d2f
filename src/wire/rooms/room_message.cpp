/*
 * Gives the room socket's records their wire keys, each spelled like its member. A RoomEnvelope
 * goes around the others: its kind tells which record the body is to be read as.
 */
#include "wire/rooms/room_message.h"

namespace wire {

void RoomError::Describe(Fields& fields) {
    fields("code", code);
    fields("message", message);
}

void RoomEnvelope::Describe(Fields& fields) {
    fields("kind", kind);
    fields("cid", cid);
    fields("body", body);
}

// Carries hasPassword in place of the password, which only RoomCreate and RoomJoin list.
void RoomInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("players", players);
    fields("maxPlayers", maxPlayers);
    fields("hasPassword", hasPassword);
    fields("properties", properties);
}

void RoomList::Describe(Fields& fields) {
    fields("rooms", rooms);
    fields("playersOnline", playersOnline);
}

void RoomCreate::Describe(Fields& fields) {
    fields("name", name);
    fields("maxPlayers", maxPlayers);
    fields("password", password);
    fields("properties", properties);
    fields("lobbyProperties", lobbyProperties);
}

void RoomJoin::Describe(Fields& fields) {
    fields("name", name);
    fields("password", password);
}

void RoomActor::Describe(Fields& fields) {
    fields("actor", actor);
    fields("userId", userId);
    fields("nickname", nickname);
    fields("properties", properties);
}

// Names the master along with the leaver, so members need no second message when the role passes
// on.
void RoomActorLeft::Describe(Fields& fields) {
    fields("actor", actor);
    fields("master", master);
}

void RoomActorProperties::Describe(Fields& fields) {
    fields("actor", actor);
    fields("properties", properties);
}

// Has no actor, unlike RoomActorProperties: the properties are the caller's own.
void RoomProperties::Describe(Fields& fields) {
    fields("properties", properties);
}

void RoomState::Describe(Fields& fields) {
    fields("name", name);
    fields("maxPlayers", maxPlayers);
    fields("properties", properties);
    fields("master", master);
    fields("you", you);
    fields("playersOnline", playersOnline);
    fields("actors", actors);
}

// Lists neither view id nor owner; the caller learns both from the RoomView in the answer.
void RoomInstantiate::Describe(Fields& fields) {
    fields("prefab", prefab);
    fields("data", data);
}

void RoomView::Describe(Fields& fields) {
    fields("viewId", viewId);
    fields("owner", owner);
    fields("prefab", prefab);
    fields("data", data);
}

// One record serves both directions, so the sender is listed even in a request, where the game's
// value does not count.
void RoomRpc::Describe(Fields& fields) {
    fields("viewId", viewId);
    fields("method", method);
    fields("args", args);
    fields("target", target);
    fields("sender", sender);
}

void RoomKicked::Describe(Fields& fields) {
    fields("by", by);
}

} // namespace wire
