/*
 * Lets players publish rims, search for them and count their installs. PublishRim checks the JSON
 * of a rim against the catalogue through IsShippedRim and stores it as text, which Shown parses
 * again for the pages of FindRims. The checks read through Member, which turns a missing key into
 * null, so a check decides for itself what absence means. UpRimRating keeps the counter in `rims`
 * in step with the rows of `rim_installs`.
 */
#include "server/rims/rims.h"

#include "engine/base/text/text.h"
#include "server/api/shown_text.h"
#include "server/catalogue/catalogue.h"
#include "wire/prices/price_list.h"

namespace server {
namespace {

using wire::SearchSorting;
namespace limits = wire::rim_limits;

constexpr size_t longestId = 64;

// Gives null both for a missing key and for a record that is no object, so callers need not ask
// first. The result refers into the record, or to the shared null, so the record must outlive it.
const Json& Member(const Json& record, std::string_view key) {
    static const Json none;
    const Json* found = record.IsObject() ? record.Find(key) : nullptr;
    return found ? *found : none;
}

// A part counts as shipped when its id has a price among the accessories. The price list is keyed
// by text, so the id 12 is looked up as "12".
bool IsShippedPart(const Catalogue& catalogue, const Json& part) {
    const Json& id = Member(part, "id");
    return id.IsInteger() && catalogue.FindPrice(wire::price_lists::accessories, std::to_string(id.AsInteger()));
}

/// What a search row holds, with the rim as the text it was stored in.
struct StoredRim {
    // The members stand in the order of the columns that FindRims selects, and the two must be
    // changed together.
    std::string gid;
    std::string name;
    int installs = 0;
    std::string data;
    int64_t lastUpdate = 0;
    std::string gameVersion;
    std::string author;
};

// Takes the row apart by moving its texts out. `isPublic` is fixed, since the queries read no
// column for it.
PublishedRim Shown(StoredRim&& row) {
    return {.GID = std::move(row.gid),
            .name = std::move(row.name),
            .installs = row.installs,
            .data = Json::Parse(row.data),
            .lastUpdate = row.lastUpdate,
            .gameVersion = std::move(row.gameVersion),
            .uid = std::move(row.author),
            .isPublic = true};
}

} // namespace

bool IsShippedRim(const Catalogue& catalogue, const Json& rim) {
    if (!rim.IsObject())
        return false;
    const Json& base = Member(rim, "rimBaseID");
    // The base may be missing, but one that is given must be a text that the catalogue knows.
    if (!base.IsNull() && !(base.IsText() && catalogue.rimBases.contains(base.AsText())))
        return false;
    const Json& parts = Member(rim, "parts");
    // A rim without parts passes here.
    if (parts.IsNull())
        return true;
    // The number of parts is checked first, so a list that is too long is refused before its parts
    // are looked up.
    return parts.IsArray() && parts.AsArray().size() <= limits::parts &&
           std::ranges::all_of(parts.AsArray(), [&](const Json& part) { return IsShippedPart(catalogue, part); });
}

std::vector<PublishedRim> FindRims(Call& call, const wire::SearchRimsDto& search) {
    const auto sorting = engine::EnumFromName<SearchSorting>(search.sorting);
    // An unknown sorting has no value and must be refused before the switch reads it. SQLite takes
    // a negative offset as 0, which would quietly give the first page.
    Require(sorting.has_value() && search.indexFrom >= 0);
    const std::string text = search.accName.value_or("");
    const int from = search.indexFrom;
    // Each order ends in installs and then the id, so that pages never overlap or skip one.
    std::vector<StoredRim> rows;
    switch (*sorting) {
    case SearchSorting::NONE:
        // Publishing a rim again leaves `first_published_at` alone, so the rim keeps its place in
        // this order.
        rows = call.db.All<StoredRim>("SELECT gid, name, installs, data, published_at, game_version, author FROM rims"
                                      " ORDER BY first_published_at, installs DESC, gid LIMIT ? OFFSET ?",
                                      limits::page, from);
        break;
    case SearchSorting::INSTALLS:
        rows = call.db.All<StoredRim>("SELECT gid, name, installs, data, published_at, game_version, author FROM rims"
                                      " ORDER BY installs DESC, published_at DESC, gid LIMIT ? OFFSET ?",
                                      limits::page, from);
        break;
    case SearchSorting::FIND_NAME:
        // An empty text is found in every name, so a search without a name lists all rims by name.
        // SQLite's own `lower` changes ASCII letters only, so others must match in their case.
        rows = call.db.All<StoredRim>(
            "SELECT gid, name, installs, data, published_at, game_version, author FROM rims"
            " WHERE instr(lower(name), lower(?)) ORDER BY lower(name), installs DESC, gid LIMIT ? OFFSET ?",
            text, limits::page, from);
        break;
    case SearchSorting::NEW:
        // Publishing again renews `published_at`, which brings an updated rim back to the front.
        rows = call.db.All<StoredRim>("SELECT gid, name, installs, data, published_at, game_version, author FROM rims"
                                      " ORDER BY published_at DESC, installs DESC, gid LIMIT ? OFFSET ?",
                                      limits::page, from);
        break;
    case SearchSorting::FIND_BY_ID:
        // With an empty uid the caller's own rims are listed.
        rows =
            call.db.All<StoredRim>("SELECT gid, name, installs, data, published_at, game_version, author FROM rims"
                                   " WHERE author = ? ORDER BY published_at DESC, installs DESC, gid LIMIT ? OFFSET ?",
                                   search.uid.IsEmpty() ? call.player : search.uid.ToString(), limits::page, from);
        break;
    case SearchSorting::FIND_BY_NICK:
        // The search is by the author's present nickname, which is read from `players` and not
        // stored with the rim, so a renamed author is found under the new name.
        rows = call.db.All<StoredRim>(
            "SELECT rims.gid, rims.name, rims.installs, rims.data, rims.published_at, rims.game_version, rims.author"
            " FROM rims JOIN players ON players.id = rims.author WHERE instr(lower(players.nick), lower(?))"
            " ORDER BY lower(players.nick), installs DESC, gid LIMIT ? OFFSET ?",
            text, limits::page, from);
        break;
    }
    std::vector<PublishedRim> page;
    for (StoredRim& row : rows)
        page.push_back(Shown(std::move(row)));
    return page;
}

void PublishRim(Call& call, const PublishedRim& rim) {
    Require(!rim.GID.empty() && rim.GID.size() <= longestId && IsFitToShow(rim.GID));
    const size_t length = engine::TextLength(rim.name);
    Require(length >= limits::shortestName && length <= limits::longestName && IsFitToShow(rim.name));
    const Json& parts = Member(rim.data, "parts");
    // IsShippedRim would accept a rim without parts, so the demand for at least one is made here.
    Require(parts.IsArray() && !parts.AsArray().empty() && IsShippedRim(call.catalogue, rim.data));
    Require(rim.gameVersion.size() <= longestId);

    // The publisher supplies the id, so it may be in use already. Only the author of the rim that
    // has it may publish under it again.
    const auto author = call.db.Find<std::string>("SELECT author FROM rims WHERE gid = ?", rim.GID);
    Require(!author || *author == call.player);
    // An update keeps the installs, the author and the first date. A new rim starts with 0
    // installs and the same moment in both dates.
    if (author)
        call.db.Run("UPDATE rims SET name = ?, data = ?, published_at = ?, game_version = ? WHERE gid = ?", rim.name,
                    rim.data.Dump(), call.now, rim.gameVersion, rim.GID);
    else
        call.db.Run("INSERT INTO rims VALUES (?, ?, 0, ?, ?, ?, ?, ?)", rim.GID, rim.name, rim.data.Dump(), call.now,
                    call.now, rim.gameVersion, call.player);
}

void UpRimRating(Call& call, const std::string& gid) {
    // An unknown id is refused here, before anything is written.
    const std::string author = Require(call.db.Find<std::string>("SELECT author FROM rims WHERE gid = ?", gid));
    // Authors cannot raise the count of their own rims.
    Require(author != call.player);
    // A player counts once for each rim. A repeat is ignored by the insert, changes 0 rows and is
    // refused, so the counter below does not move.
    Require(call.db.Run("INSERT OR IGNORE INTO rim_installs VALUES (?, ?)", gid, call.player) == 1);
    call.db.Run("UPDATE rims SET installs = installs + 1 WHERE gid = ?", gid);
}

} // namespace server
