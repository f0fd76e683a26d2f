/*
 * Stores, finds, lists and deletes the accessory groups that players publish, as rows of
 * `data_containers` under one kind. A write is validated in full and then read back through
 * `Find`, so the reply shows what was stored. Reading one group and counting its installation ask
 * `MayAccess`, the list applies its own condition in the query, and changing or deleting a group
 * is for its owner. Installs are also kept one row for each player in a second table, which the
 * counter follows.
 */
#include "server/storage/containers.h"

#include "engine/base/text/text.h"
#include "server/api/shown_text.h"
#include "server/catalogue/catalogue.h"
#include "server/clubs/clubs.h"
#include "server/storage/storage.h"
#include "wire/prices/price_list.h"

namespace server {
namespace {

const std::string kind(wire::accessoryGroupsKind);
constexpr size_t longestId = 64;
constexpr size_t longestName = 64; // a group without a name of its own is published under its id
constexpr size_t mostParts = 300;
constexpr int longestPage = 100;

/// A row of the table.
struct StoredContainer {
    std::string id;
    std::string owner;
    StoragePermission read{};
    StoragePermission write{};
    std::string club;
    int installs = 0;
    int likes = 0;
    std::string name;
    std::string vehicleRef;
    DateTime publishedAt;
    DateTime modifiedAt;
    Json value;

    // Empties the row, so it can be called only on one that is given up. The type is not read from
    // the row because `Find` selects just this kind.
    Container ToContainer() && {
        Container container;
        container.id = std::move(id);
        container.ownerID = std::move(owner);
        container.type = kind;
        container.read = read;
        container.write = write;
        container.ClubID = std::move(club);
        container.installCount = installs;
        container.Likes = likes;
        container.Name = std::move(name);
        container.VehicleRef = std::move(vehicleRef);
        container.publishAt = publishedAt;
        container.LastModified = modifiedAt;
        container.Value = std::move(value);
        return container;
    }
};

std::optional<StoredContainer> Find(Call& call, const std::string& id) {
    return call.db.Find<StoredContainer>("SELECT id, owner, read, write, club, installs, likes, name, vehicle_ref, "
                                         "published_at, modified_at, value FROM data_containers "
                                         "WHERE kind = ? AND id = ?",
                                         kind, id);
}

/// An id names a row and may end up in a file name on a player's machine, so it is a plain word.
bool IsPlainId(std::string_view id) {
    return !id.empty() && id.size() <= longestId && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// An absent text passes. The length is that of `TextLength`, whereas the one for ids is in bytes.
bool IsShownText(const std::optional<std::string>& text, size_t longest) {
    return !text || (IsFitToShow(*text) && engine::TextLength(*text) <= longest);
}

/// A published group stands on its own, and holds only models that the game sells.
void RequireSoundGroup(Call& call, const std::string& id, const Json& group) {
    // The id inside the group must be the one it is stored under, or the two would name different
    // groups.
    Require(group.IsObject() && group.At("id") == Json(id));
    const Json& source = group.At("source");
    Require(source.IsNull() || (source.IsText() && source.AsText().empty()));
    const Json& name = group.At("name");
    Require(name.IsNull() || (name.IsText() && IsShownText(name.AsText(), longestName)));
    const Json& parts = group.At("parts");
    Require(parts.IsNull() || (parts.IsArray() && parts.AsArray().size() <= mostParts));
    // Null means a group without parts, which is allowed.
    if (parts.IsNull())
        return;
    for (const Json& part : parts.AsArray()) {
        const Json& model = part.At("id");
        // The price list is keyed by text, so the model 17 is looked up as "17". A model without a
        // price there refuses the whole group.
        Require(model.IsInteger() &&
                call.catalogue.FindPrice(wire::price_lists::accessories, std::to_string(model.AsInteger())));
    }
}

} // namespace

Container SaveAccessoryGroup(Call& call, const Container& container) {
    const std::string id = container.id.value_or("");
    Require(IsPlainId(id) && container.type == kind);
    Require(engine::IsEnumerator(container.read) && engine::IsEnumerator(container.write));
    Require(IsShownText(container.Name, longestName) && IsShownText(container.VehicleRef, longestId));
    RequireSoundGroup(call, id, container.Value);
    const std::string value = container.Value.Dump();
    // Measured on the text that will be stored.
    Require(value.size() <= call.limits.storageObjectBytes);

    const std::optional<StoredContainer> stored = Find(call, id);
    // An id belongs to whoever published it first. Without this check the `REPLACE` below would
    // hand another player's group to the caller.
    Require(!stored || stored->owner == call.player);
    const std::optional<Membership> membership = MembershipOf(call, call.player);
    // `REPLACE` puts in a whole new row, so what must outlast an update is carried over by hand:
    // the club, both counters and the publishing date. The club is thus the one at first
    // publishing, even if the owner has changed clubs since. The values go by position and must
    // follow the table's columns.
    call.db.Run("REPLACE INTO data_containers VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", kind, id, call.player,
                container.read, container.write,
                stored ? stored->club : (membership ? membership->club : std::string()), stored ? stored->installs : 0,
                stored ? stored->likes : 0, container.Name.value_or(id), container.VehicleRef.value_or(""),
                stored ? stored->publishedAt : call.now, call.now, value);
    return Require(Find(call, id)).ToContainer();
}

Container GetAccessoryGroup(Call& call, const wire::UserStorageObjectRequest& request) {
    StoredContainer stored = Require(Find(call, request.id));
    Require(MayAccess(call, stored.read, stored.owner));
    return std::move(stored).ToContainer();
}

ContainerList ListAccessoryGroups(Call& call, const DataContainerFilter& filter) {
    const wire::Pagination page = filter.Pagination.value_or(wire::Pagination::Default());
    // A size of zero or less means the longest page, and larger ones are cut to it: 20 stays 20,
    // while 0 and 250 both give 100.
    const int perPage = page.PerPage > 0 ? std::min(page.PerPage, longestPage) : longestPage;
    Require(page.Page >= 0);
    // The page is chosen on the narrow columns, and only its rows are read whole.
    const std::vector<std::string> ids = call.db.All<std::string>(
        "SELECT id FROM data_containers WHERE kind = ?1 AND (read = 9 OR owner = ?2) "
        "AND (?3 = '' OR instr(lower(name), lower(?3)) > 0) AND (?4 = '' OR club = ?4) "
        "AND (?5 = '' OR owner = ?5) AND (?6 = '' OR vehicle_ref = ?6) "
        "ORDER BY CASE WHEN ?7 THEN installs END DESC, CASE WHEN ?8 THEN likes END DESC, "
        "CASE WHEN ?9 THEN published_at END DESC, modified_at DESC, id LIMIT ?10 OFFSET ?11",
        kind, call.player, filter.Name.value_or(""), filter.ClubID.value_or(""), filter.OwnerID.value_or(""),
        filter.VehicleRef.value_or(""), filter.MostInstalled, filter.MostLiked, filter.LastCreated, perPage,
        static_cast<int64_t>(page.Page) * perPage);
    // An empty filter text switches its condition off. A sorting flag that is off makes its `CASE`
    // null for all rows, so they tie and the next term decides: with only `MostLiked` set, likes
    // come first, then the latest change. The id settles the last ties, so pages do not overlap by
    // chance. Pages count from 0, so page 2 of 20 skips 40 rows.
    ContainerList reply{std::vector<Container>()};
    for (const std::string& id : ids)
        reply.list->push_back(Require(Find(call, id)).ToContainer());
    return reply;
}

void DeleteAccessoryGroup(Call& call, const Container& container) {
    const std::string id = container.id.value_or("");
    // The owner is part of the condition, so a missing group and another player's are refused
    // alike, before the install records are touched.
    Require(call.db.Run("DELETE FROM data_containers WHERE kind = ? AND id = ? AND owner = ?", kind, id, call.player) ==
            1);
    // Left behind, these records would keep earlier players from being counted if the id were
    // published again.
    call.db.Run("DELETE FROM data_container_installs WHERE kind = ? AND id = ?", kind, id);
}

void CountAccessoryGroupInstallation(Call& call, const std::string& id) {
    const StoredContainer stored = Require(Find(call, id));
    Require(MayAccess(call, stored.read, stored.owner));
    // The insert is ignored for a player who is already recorded and then changes no row, so the
    // counter goes up only the first time.
    if (call.db.Run("INSERT OR IGNORE INTO data_container_installs VALUES (?, ?, ?)", kind, id, call.player) == 1)
        call.db.Run("UPDATE data_containers SET installs = installs + 1 WHERE kind = ? AND id = ?", kind, id);
}

} // namespace server
