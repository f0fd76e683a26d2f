/*
 * Compares two builds of a car, held as `Json`, and lists what changed from the earlier to the
 * tuned one. Both are first copied into one notation for colours and paint kinds; then five passes
 * run in a fixed order, each appending to one shared list. Decals, rim parts and accessories are
 * matched by id and give a record per item, while settings give at most one record per kind.
 * Missing or mistyped values read as a default, so a build may lack whole records. Values are
 * compared exactly, within a slider's tolerance, or by squared distance, depending on the field.
 */
#include "wire/tuning/build_changes.h"

#include "engine/base/text/enum_name.h"
#include "wire/tuning/paint_kinds.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace wire {
namespace {

using enum TuningDetailStates;

/// What a slider moves by without the car counting as changed.
constexpr double tolerance = 0.03;
/// Positions and colours differ only beyond rounding.
constexpr double sameSquared = 9.9999994e-11;

// Gives a reference into `record`, or to one shared default value, so the record must outlive the
// result. Two records that both lack a key therefore agree on it, and a record that is not an
// object acts as one without keys.
const Json& Get(const Json& record, std::string_view key) {
    static const Json none;
    const Json* found = record.IsObject() ? record.Find(key) : nullptr;
    return found ? *found : none;
}

// True counts as 1; everything else that is not a number, text included, counts as 0. A missing
// slider is thus equal to one set to 0 wherever numbers are compared.
double Number(const Json& value) {
    if (value.IsNumber())
        return value.AsNumber();
    return value.IsBool() && value.AsBool() ? 1 : 0;
}

double Number(const Json& record, std::string_view key) {
    return Number(Get(record, key));
}

// An id written as a number gives an empty text here; `Id` is the reader that takes both forms.
std::string Text(const Json& record, std::string_view key) {
    const Json& value = Get(record, key);
    return value.IsText() ? value.AsText() : "";
}

/// An id, whether it is written as text or as a number.
std::string Id(const Json& record, std::string_view key) {
    const Json& value = Get(record, key);
    return value.IsInteger() ? std::to_string(value.AsInteger()) : Text(record, key);
}

// The empty list is static, so the result stays valid even when a temporary that holds no array is
// passed in, which `AccessoryParts` relies on.
const Json::Array& List(const Json& value) {
    static const Json::Array none;
    return value.IsArray() ? value.AsArray() : none;
}

const Json::Array& List(const Json& record, std::string_view key) {
    return List(Get(record, key));
}

// Strict equality of the two values, without tolerance. Unlike with `Beyond`, a key missing on one
// side and set to 0 on the other is a difference.
bool Differs(const Json& a, const Json& b, std::string_view key) {
    return Get(a, key) != Get(b, key);
}

// For sliders: going from 1.00 to 1.02 is no change, going to 1.05 is one. A missing value takes
// part as 0.
bool Beyond(const Json& a, const Json& b, std::string_view key) {
    return std::abs(Number(a, key) - Number(b, key)) > tolerance;
}

/// Of vectors and colours, however their components are written.
double SquaredDistance(const Json& a, const Json& b) {
    double sum = 0;
    if (a.IsObject() || b.IsObject()) {
        // The components are named by `a` if it is an object, otherwise by `b`. One that the other
        // side lacks counts as 0, so {"x": 1} against a missing vector gives 1.
        const Json& keys = a.IsObject() ? a : b;
        for (const auto& [key, _] : keys.AsObject())
            sum += std::pow(Number(a, key) - Number(b, key), 2);
    } else if (a.IsArray() || b.IsArray()) {
        // The shorter list is filled up with zeros: [1, 1, 1] equals [1, 1, 1, 0] but lies at a
        // distance of 1 from [1, 1, 1, 1].
        const size_t count = std::max(List(a).size(), List(b).size());
        for (size_t i = 0; i < count; ++i) {
            const double x = i < List(a).size() ? Number(List(a)[i]) : 0;
            const double y = i < List(b).size() ? Number(List(b)[i]) : 0;
            sum += std::pow(x - y, 2);
        }
    } else {
        // Also reached when both sides are missing; both read as 0, so two absent vectors are the
        // same.
        sum = std::pow(Number(a) - Number(b), 2);
    }
    return sum;
}

// No root is taken, so the limit is on the square: it stands for a distance of about 0.00001. A
// shift of 0.001 along one axis gives 0.000001 and counts as different.
bool SameVector(const Json& a, const Json& b, std::string_view key) {
    return SquaredDistance(Get(a, key), Get(b, key)) < sameSquared;
}

bool AnyDiffers(const Json& a, const Json& b, std::initializer_list<std::string_view> keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return Differs(a, b, key); });
}

bool AnyVectorDiffers(const Json& a, const Json& b, std::initializer_list<std::string_view> keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return !SameVector(a, b, key); });
}

bool AnyBeyond(const Json& a, const Json& b, std::initializer_list<std::string_view> keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return Beyond(a, b, key); });
}

/// By the id under `key`; the first of several with one id.
std::unordered_map<std::string, const Json*> IndexBy(const Json::Array& items, std::string_view key) {
    // The index points into `items`, so the list must outlive it and stay unchanged while it is in
    // use.
    std::unordered_map<std::string, const Json*> index;
    for (const Json& item : items)
        index.try_emplace(Text(item, key), &item);
    return index;
}

// Takes the first match, as `IndexBy` does, but by a linear scan; null means that no item has the
// id.
const Json* FindBy(const Json::Array& items, std::string_view key, const std::string& id) {
    const auto found = std::ranges::find_if(items, [&](const Json& item) { return Text(item, key) == id; });
    return found == items.end() ? nullptr : &*found;
}

/// Colours and kinds of paint as a designer writes them, "#8E1622" and "Candy", in the form that the game writes.
std::optional<Json> FromHex(std::string_view text) {
    // The bool serves as the count: one character goes if the text starts with "#", none
    // otherwise.
    text.remove_prefix(text.starts_with('#'));
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    // The order of the channels must follow the order of the digit pairs, since the loop fills
    // them by position. Alpha stays 1 when only six digits are given.
    Json::Members channels{{"r", 1.0}, {"g", 1.0}, {"b", 1.0}, {"a", 1.0}};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        const char* start = text.data() + 2 * i;
        // Both characters must be consumed as hex digits; "1G" stops after the first and "G1"
        // before it, and either one rejects the whole text.
        if (std::from_chars(start, start + 2, value, 16).ptr != start + 2)
            return std::nullopt;
        // "#8E1622" gives the bytes 142, 22 and 34, so about 0.557, 0.086 and 0.133.
        channels[i].second = value / 255.0;
    }
    return Json(std::move(channels));
}

// Text that is no hex colour stays as it is, and so does a colour already written by components.
void CanonicalColor(Json& value) {
    if (value.IsText())
        if (std::optional<Json> color = FromHex(value.AsText()))
            value = std::move(*color);
}

// Replaces the name by the enum's number, so that both spellings of one kind pass the strict
// comparison in `Differs`. An unknown name stays text.
template <class E>
void CanonicalKind(Json& value) {
    if (value.IsText())
        if (const std::optional<E> kind = engine::EnumFromName<E>(value.AsText()))
            value = static_cast<int64_t>(*kind);
}

// Works on a copy, so the caller's build keeps its own notation. What is not an object comes back
// unchanged and then compares as a build without any fields.
Json Canonical(const Json& build) {
    Json copy = build;
    if (!copy.IsObject())
        return copy;
    if (copy.Find("frontLightColor"))
        CanonicalColor(copy["frontLightColor"]);
    if (copy.Find("neonColors") && copy["neonColors"].IsArray())
        for (Json& color : copy["neonColors"].AsArray())
            CanonicalColor(color);
    if (copy.Find("paintParams") && copy["paintParams"].IsArray())
        for (Json& slot : copy["paintParams"].AsArray()) {
            // Entries that are not objects have no fields to convert and stay in the list, which
            // keeps the positions of the others.
            if (!slot.IsObject())
                continue;
            CanonicalKind<MaterialSlot>(slot["partType"]);
            CanonicalKind<MaterialID>(slot["colorType"]);
            CanonicalColor(slot["color"]);
            CanonicalColor(slot["specularColor"]);
        }
    return copy;
}

// One comparison of two builds. It owns both and keeps them constant, so the pointers and
// references that the passes take into them hold for the whole run.
class Comparison {
public:
    Comparison(Json tuned, Json original) : tuned(std::move(tuned)), original(std::move(original)) {}

    // The order of the passes is the order of the result. The list is moved out at the end, so an
    // instance serves for one run.
    std::vector<BuildChange> Run() {
        DecalGroups();
        RimParts();
        AccessoryGroups();
        DynamicAccessories();
        Features();
        return std::move(changes);
    }

private:
    // `item` is the id of the thing changed and stays empty for settings of the whole car. Only
    // accessories pass an asset id, and only decals a sprite, which is -1 for all else.
    void Add(TuningDetailStates kind, std::string item = "", std::string assetId = "", int spriteID = -1) {
        changes.push_back({kind, std::move(item), std::move(assetId), spriteID});
    }

    // A decal without a numeric `spriteID` is recorded with 0, not with the -1 that marks other
    // kinds.
    void AddDecal(TuningDetailStates kind, const Json& decal) {
        Add(kind, Text(decal, "uID"), "", static_cast<int>(Number(decal, "spriteID")));
    }

    void DecalGroups() {
        const auto& tunedGroups = List(Get(tuned, "decalsGroups"), "list");
        const auto& originalGroups = List(Get(original, "decalsGroups"), "list");
        for (const Json& group : tunedGroups) {
            const Json* before = FindBy(originalGroups, "id", Text(group, "id"));
            // A new group is recorded together with each of its decals. There is nothing to
            // compare them with, hence the `continue`.
            if (!before) {
                Add(DECAL_GROUP_ADD, Text(group, "id"));
                for (const Json& decal : List(group, "decals"))
                    AddDecal(DECAL_ADDED, decal);
                continue;
            }
            if (AnyDiffers(group, *before, {"name", "attachToBed", "isMirrored", "side", "placement"}) ||
                AnyVectorDiffers(group, *before, {"position", "rotation", "scale"}))
                Add(DECAL_GROUP_CHANGED, Text(group, "id"));
            // The decals are compared whether or not the group itself changed: moving a group and
            // recolouring one decal in it gives two records.
            Decals(List(group, "decals"), List(*before, "decals"));
        }
        // A removed group gives a single record; its decals are not listed one by one.
        for (const Json& group : originalGroups)
            if (!FindBy(tunedGroups, "id", Text(group, "id")))
                Add(DECAL_GROUP_REMOVED, Text(group, "id"));
    }

    // Matches decals within one group only. A decal taken from one surviving group to another is
    // thus removed from the first and added to the second.
    void Decals(const Json::Array& now, const Json::Array& before) {
        for (const Json& decal : now) {
            const Json* old = FindBy(before, "uID", Text(decal, "uID"));
            if (!old)
                AddDecal(DECAL_ADDED, decal);
            else if (AnyVectorDiffers(decal, *old, {"color", "position", "rotation", "scale"}) ||
                     AnyDiffers(decal, *old, {"decalSide", "mirror", "inverse", "bed", "orderLayer"}))
                AddDecal(DECAL_CHANGED, decal);
        }
        for (const Json& decal : before)
            if (!FindBy(now, "uID", Text(decal, "uID")))
                AddDecal(DECAL_REMOVED, decal);
    }

    // A rim that was not there counts as one without parts, so that a rim fitted to such a car is paid for too.
    // What wears parts is paid for in full: the model of a part as well as its pose, and the base under them.
    void RimParts() {
        const Json& now = Get(tuned, "customRims");
        const Json& before = Get(original, "customRims");
        // A new base counts only while the tuned rim has parts on it; changing the base of a rim
        // without parts adds nothing here.
        if (!List(now, "parts").empty() && RimBase(now) != RimBase(before))
            Add(RIMS_EDIT);
        // Matched parts are erased from this index as the loop goes, so what is left at the end
        // was removed. It also means that an earlier part is matched once: if two tuned parts
        // share its id, the second counts as added.
        auto index = IndexBy(List(before, "parts"), "uID");
        for (const Json& part : List(now, "parts")) {
            const auto old = index.find(Text(part, "uID"));
            if (old == index.end()) {
                Add(CUSTOM_RIMS_PART_ADDED, Text(part, "uID"));
                continue;
            }
            if (AnyDiffers(part, *old->second, {"id", "mirror", "matType", "spin"}) ||
                AnyVectorDiffers(part, *old->second, {"position", "scale", "rotation"}))
                Add(CUSTOM_RIMS_PART_CHANGED, Text(part, "uID"));
            index.erase(old);
        }
        // Walks the list and not the index, because an unordered map would give the removed parts
        // in no fixed order.
        for (const Json& part : List(before, "parts"))
            if (index.contains(Text(part, "uID")))
                Add(CUSTOM_RIMS_PART_REMOVED, Text(part, "uID"));
    }

    // A rim without a base on record counts as having "Rim_Custom", so writing that default out is
    // no change.
    static std::string RimBase(const Json& rim) {
        const Json& base = Get(rim, "rimBaseID");
        return base.IsText() ? base.AsText() : "Rim_Custom";
    }

    void AccessoryGroups() {
        const auto& now = List(tuned, "accessoryGroups");
        const auto& before = List(original, "accessoryGroups");
        const auto beforeIndex = IndexBy(before, "id");
        const auto nowIndex = IndexBy(now, "id");
        // Each group is paired with its earlier self, or with null if it is new, in which case all
        // its parts come out as added. The groups that only the earlier build has follow below,
        // and their parts come out as removed.
        for (const Json& group : now) {
            const auto old = beforeIndex.find(Text(group, "id"));
            AccessoryParts(&group, old == beforeIndex.end() ? nullptr : old->second);
        }
        for (const Json& group : before)
            if (!nowIndex.contains(Text(group, "id")))
                AccessoryParts(nullptr, &group);
    }

    // A group moved, renamed or mirrored as a whole costs nothing; its parts are what is paid for.
    void AccessoryParts(const Json* now, const Json* before) {
        // Either pointer may be null, which stands for a group without parts. The reference does
        // not dangle, since `List` answers a value that is not an array with its static empty
        // list.
        const Json::Array& nowParts = now ? List(*now, "parts") : List(Json());
        const Json::Array& beforeParts = before ? List(*before, "parts") : List(Json());
        const auto beforeIndex = IndexBy(beforeParts, "uID");
        const auto nowIndex = IndexBy(nowParts, "uID");
        for (const Json& part : nowParts) {
            const auto old = beforeIndex.find(Text(part, "uID"));
            // `uID` decides which parts belong together; `id` is passed along as the asset,
            // whether it is written as text or as a number.
            if (old == beforeIndex.end())
                Add(ACCESSORY_ADDED, Text(part, "uID"), Id(part, "id"));
            else if (AnyDiffers(part, *old->second, {"uID", "matType", "mirror", "group"}) ||
                     AnyVectorDiffers(part, *old->second, {"position", "rotation", "scale"}))
                Add(ACCESSORY_CHANGED, Text(part, "uID"), Id(part, "id"));
        }
        for (const Json& part : beforeParts)
            if (!nowIndex.contains(Text(part, "uID")))
                Add(ACCESSORY_REMOVED, Text(part, "uID"), Id(part, "id"));
    }

    // The same matching by `uID` as for grouped parts, but over one flat list, and without an
    // asset id in the records.
    void DynamicAccessories() {
        const auto& now = List(tuned, "accessoryDynamicPoses");
        const auto& before = List(original, "accessoryDynamicPoses");
        const auto beforeIndex = IndexBy(before, "uID");
        const auto nowIndex = IndexBy(now, "uID");
        for (const Json& item : now) {
            const auto old = beforeIndex.find(Text(item, "uID"));
            if (old == beforeIndex.end())
                Add(DYNAMIC_ACCESSORIES_ADDED, Text(item, "uID"));
            else if (Differs(item, *old->second, "matType") ||
                     AnyVectorDiffers(item, *old->second, {"position", "scale", "rotation"}))
                Add(DYNAMIC_ACCESSORIES_CHANGED, Text(item, "uID"));
        }
        for (const Json& item : before)
            if (!nowIndex.contains(Text(item, "uID")))
                Add(DYNAMIC_ACCESSORIES_REMOVED, Text(item, "uID"));
    }

    // Each check below adds its own kind at most once, however many of its fields moved. One
    // record can feed several kinds: a new camber and a new rim, both in the wheel settings, give
    // `SUSPENSION_SETTINGS` and `RIMS`.
    void Features() {
        const Json& wheels = Get(tuned, "wheelsSettingsData");
        const Json& wheelsBefore = Get(original, "wheelsSettingsData");
        const Json& suspension = Get(tuned, "suspensionSettingsData");
        const Json& suspensionBefore = Get(original, "suspensionSettingsData");
        const Json& details = Get(tuned, "visualDetails");
        const Json& detailsBefore = Get(original, "visualDetails");

        // Every slider is judged by itself: several that each move by 0.02 add nothing, while a
        // single one that moves by 0.05 adds the record.
        if (AnyBeyond(wheels, wheelsBefore, {"cambBack", "cambFront"}) ||
            AnyBeyond(suspension, suspensionBefore,
                      {"wbBack", "wbFront", "lftBackDown", "lftBackUp", "lftFrontUp", "lftFrontDown", "suspSpringB",
                       "suspSpringF", "suspDampB", "suspDampF", "suspDistB", "suspDistF"}) ||
            AnyBeyond(tuned, original, {"maxSpeed", "carWeight"}))
            Add(SUSPENSION_SETTINGS);
        // Steering and camber move in whole degrees, so any step of theirs counts.
        if (AnyDiffers(tuned, original, {"power", "drift", "wheelDrive"}) ||
            AnyDiffers(suspension, suspensionBefore, {"fwAdaptiveCamber", "steerAng"}) ||
            AnyBeyond(
                suspension, suspensionBefore,
                {"wbLengthBack", "wbLengthFront", "wbHeightBack", "wbHeightFront", "fSusSpd", "bSusSpd", "srngStfns"}))
            Add(SPEED_AND_HANDLING);
        if (AnyDiffers(wheels, wheelsBefore, {"rimsID", "rimsIDBack"}))
            Add(RIMS);
        // The order of the rows is the order of the records, so moving a row changes the result's
        // order.
        const std::pair<std::string_view, TuningDetailStates> bodyParts[] = {
            {"bed", BED}, {"inter", INTERIOR}, {"Visor", VISORS}, {"CoolerAir", COOLERS}};
        for (const auto& [key, kind] : bodyParts)
            if (Differs(details, detailsBefore, key))
                Add(kind);
        if (AnyDiffers(wheels, wheelsBefore, {"TyreType", "TyreTypeBack"}))
            Add(TIRES_CHANGED);
        const std::pair<std::string_view, TuningDetailStates> moreBodyParts[] = {
            {"specialTuning", CONTINENTAL_KITS}, {"arch", WHEEL_ARCH},         {"grill", GRILL_CHANGED},
            {"molding", MOLDINGS_CHANGED},       {"windows", WINDOWS_CHANGED}, {"roof", ROOF_CHANGED}};
        for (const auto& [key, kind] : moreBodyParts)
            if (Differs(details, detailsBefore, key))
                Add(kind);
        if (Differs(tuned, original, "soundEngine"))
            Add(ENGINE_SOUND_CHANGED);
        if (Differs(tuned, original, "isHidden"))
            Add(PRIVACY);
        // Both colours have been through `Canonical`, so "#FFFFFF" equals a record with all four
        // channels at 1.
        if (!SameVector(tuned, original, "frontLightColor"))
            Add(LIGHT_COLOR);
        const std::pair<std::string_view, TuningDetailStates> settings[] = {{"minPrice", MIN_PRICE},
                                                                            {"enginePreset", ENGINE_CHANGED},
                                                                            {"gearboxPreset", GEARBOX_CHANGED},
                                                                            {"nitroPreset", NITRO_CHANGED},
                                                                            {"soundHorn", HORN_CHANGED}};
        for (const auto& [key, kind] : settings)
            if (Differs(tuned, original, key))
                Add(kind);
        if (NeonDiffers())
            Add(NEON_CHANGED);
        if (AnyBeyond(wheels, wheelsBefore, {"rimsSize", "rimsSizeB", "rimsWidthBack", "rimsWidthFront"}))
            Add(RIMS_SIZE_CHANGED);
        if (PaintDiffers())
            Add(PAINT);
        if (ListDiffers(List(tuned, "cutOperations"), List(original, "cutOperations"),
                        {"position", "rotation", "scale"}, {"shape"}))
            Add(MESH_CUT);
        if (ListDiffers(List(tuned, "lightPoses"), List(original, "lightPoses"), {"pos", "rot", "scale"},
                        {"id", "lightType"}))
            Add(LIGHT_ADDITIONAL);
        if (PlatesDiffer())
            Add(LICENSE_PLATE);
        // This coordinate is held to a much finer limit than the sliders, so a step below 0.03 can
        // count too.
        if (!SameNumber(Number(tuned, "centerOfMassZLocalCoordinate"),
                        Number(original, "centerOfMassZLocalCoordinate")))
            Add(CENTER_OF_MASS_CHANGED);
    }

    // Equal within a millionth of the larger magnitude: 0.5 and 0.5000001 are the same, 0.5 and
    // 0.501 are not. The tiny second bound is there for two zeros, where the first would be 0 and
    // the strict `<` would call them different.
    static bool SameNumber(double a, double b) {
        const double scale = std::max(std::abs(a), std::abs(b));
        return std::abs(b - a) <
               std::max(1e-6 * scale, 8 * static_cast<double>(std::numeric_limits<float>::denorm_min()));
    }

    bool NeonDiffers() const {
        if (Differs(tuned, original, "neon") || AnyBeyond(tuned, original, {"neonColorDuration", "neonIntDuration"}))
            return true;
        const auto& now = List(tuned, "neonColors");
        const auto& before = List(original, "neonColors");
        // Must come before the loop, which reads both lists by the same index. Colours are
        // compared by position, so swapping two different ones is a change.
        if (now.size() != before.size())
            return true;
        for (size_t i = 0; i < now.size(); ++i)
            if (SquaredDistance(now[i], before[i]) >= sameSquared)
                return true;
        return false;
    }

    // A slot that only the earlier build has is no change: the car shows its model's own paint there.
    bool PaintDiffers() const {
        const auto& before = List(original, "paintParams");
        for (const Json& slot : List(tuned, "paintParams")) {
            const Json* old = nullptr;
            // The first earlier slot for the same part is taken. The match is strict, and works
            // across notations because `Canonical` has turned known names into numbers.
            for (const Json& candidate : before)
                if (Get(candidate, "partType") == Get(slot, "partType")) {
                    old = &candidate;
                    break;
                }
            if (!old)
                return true;
            const Json& props = Get(slot, "matProps");
            const Json& oldProps = Get(*old, "matProps");
            // Material properties are compared by position, and only where both sides have a list;
            // otherwise the colours and the kind of paint decide.
            if (props.IsArray() && oldProps.IsArray()) {
                if (props.AsArray().size() != oldProps.AsArray().size())
                    return true;
                for (size_t i = 0; i < props.AsArray().size(); ++i)
                    if (Beyond(props.AsArray()[i], oldProps.AsArray()[i], "val"))
                        return true;
            }
            if (AnyVectorDiffers(slot, *old, {"color", "specularColor"}) || Differs(slot, *old, "colorType"))
                return true;
        }
        return false;
    }

    // Compares by position, so reordering counts as a change. `vectors` are allowed rounding,
    // while `values` must match exactly; the two key lists have the same type, so mind their order
    // in a call.
    static bool ListDiffers(const Json::Array& now, const Json::Array& before,
                            std::initializer_list<std::string_view> vectors,
                            std::initializer_list<std::string_view> values) {
        if (now.size() != before.size())
            return true;
        for (size_t i = 0; i < now.size(); ++i)
            if (AnyVectorDiffers(now[i], before[i], vectors) || AnyDiffers(now[i], before[i], values))
                return true;
        return false;
    }

    bool PlatesDiffer() const {
        const Json& now = Get(tuned, "licensePlates");
        const Json& before = Get(original, "licensePlates");
        if (AnyDiffers(now, before, {"licensePlateText", "licensePlateMaterialID"}))
            return true;
        // The list of plates sits under the same name as the record around it, hence the second
        // lookup.
        const auto& plates = List(now, "licensePlates");
        const auto& platesBefore = List(before, "licensePlates");
        if (plates.size() != platesBefore.size())
            return true;
        for (size_t i = 0; i < plates.size(); ++i) {
            // An entry that is null on either side is passed over, so it makes no change by
            // itself.
            if (plates[i].IsNull() || platesBefore[i].IsNull())
                continue;
            if (AnyVectorDiffers(plates[i], platesBefore[i], {"position", "rotation"}) ||
                Differs(plates[i], platesBefore[i], "IsActive"))
                return true;
        }
        return false;
    }

    const Json tuned;
    const Json original;
    std::vector<BuildChange> changes;
};

} // namespace

// The order of the arguments matters: swapped, what was added would be reported as removed. Both
// builds need `Canonical`, or one colour in two notations would count as a change.
std::vector<BuildChange> CompareBuilds(const Json& tuned, const Json& original) {
    return Comparison(Canonical(tuned), Canonical(original)).Run();
}

// True for the kinds that `Comparison` records with an item's id, which may occur many times in
// one result; the others occur at most once. `RIMS_EDIT` is among the latter, as it concerns the
// rim's base and names no part. A new kind that carries an id has to be added here, since the
// default is false.
bool IsKeyedChange(TuningDetailStates kind) {
    switch (kind) {
    case DECAL_GROUP_ADD:
    case DECAL_GROUP_REMOVED:
    case DECAL_GROUP_CHANGED:
    case DECAL_CHANGED:
    case DECAL_ADDED:
    case DECAL_REMOVED:
    case CUSTOM_RIMS_PART_CHANGED:
    case CUSTOM_RIMS_PART_ADDED:
    case CUSTOM_RIMS_PART_REMOVED:
    case ACCESSORY_REMOVED:
    case ACCESSORY_CHANGED:
    case ACCESSORY_ADDED:
    case DYNAMIC_ACCESSORIES_ADDED:
    case DYNAMIC_ACCESSORIES_REMOVED:
    case DYNAMIC_ACCESSORIES_CHANGED: return true;
    default: return false;
    }
}

} // namespace wire
