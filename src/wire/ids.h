#pragma once

#include "engine/base/errors.h"
#include "wire/prelude.h"

#include <concepts>
#include <optional>
#include <string>

namespace wire {

/// A text that names something, with a type of its own so that one kind of id cannot pass for another.
/// In JSON it is a bare string, or null while it is absent.
template <class Self>
class TextId {
public:
    TextId() = default;
    TextId(std::string text) : id(std::move(text)) {}
    TextId(const char* text) : id(text) {}

    static Self Parse(std::string text) { return Self(std::move(text)); }

    /// Empty while absent.
    std::string ToString() const { return id.value_or(""); }
    bool IsEmpty() const { return !id || id->empty(); }
    bool IsNotEmpty() const { return !IsEmpty(); }

    Json ToJson() const { return id ? Json(*id) : Json(); }
    static Self FromJson(const Json& json) {
        if (!json.IsText() && !json.IsNull())
            throw engine::JsonError("Unexpected token type parsing UID.");
        return json.IsText() ? Self(json.AsText()) : Self();
    }

    friend bool operator==(const Self& a, const Self& b) { return a.id == b.id; }
    friend auto operator<=>(const Self& a, const Self& b) { return a.id <=> b.id; }

private:
    std::optional<std::string> id;
};

/// Names a player.
struct UID : TextId<UID> {
    using TextId::TextId;
};

/// Names one car: the id of its model, '_', and whatever tells it from the others.
struct VIN : TextId<VIN> {
    using TextId::TextId;

    /// The id of the model; an error when there is no '_'.
    std::string GetVehicleBaseName() const {
        const std::string text = ToString();
        const size_t separator = text.find('_');
        if (separator == text.npos)
            throw engine::Error("Invalid string format");
        return text.substr(0, separator);
    }
};

template <class Id>
concept IsTextId = std::derived_from<Id, TextId<Id>>;

} // namespace wire

template <wire::IsTextId Id>
struct std::hash<Id> {
    size_t operator()(const Id& id) const { return std::hash<std::string>()(id.ToString()); }
};

template <wire::IsTextId Id>
struct fmt::formatter<Id> : fmt::formatter<std::string_view> {
    auto format(const Id& id, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(id.ToString(), context);
    }
};
