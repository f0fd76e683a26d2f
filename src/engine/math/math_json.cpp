/*
 * Reads and writes vectors, rotations, colours and curves as JSON. `Of` wraps a value in
 * `Components`, which pairs one-letter keys with pointers into that value, so reading through it
 * changes the value directly. The codecs for vectors, rotations and colours share this path, and
 * `Color` adds hex text on top. Curves are written as lists of four numbers and may be read from
 * shorter forms too.
 */
#include "engine/math/math_json.h"

namespace engine {
namespace {

/// Some floats seen as a record with one-letter keys.
struct Components {
    std::string_view keys;
    // These point into the object given to `Of`, which must outlive this one. Slots beyond the
    // number of keys are null, so loops run over `keys`.
    std::array<float*, 4> values;

    void Describe(Fields& fields) {
        for (size_t i = 0; i < keys.size(); ++i)
            fields(keys.substr(i, 1), *values[i]);
    }

    void Read(const Json& json, const JsonSettings& settings) {
        if (!json.IsArray())
            return ReadJson(json, *this, settings);
        // The count must match exactly and is checked before a component is written. A colour as a
        // list therefore needs its alpha.
        if (json.AsArray().size() != keys.size())
            throw JsonError(fmt::format("expected a list of {} numbers", keys.size()));
        for (size_t i = 0; i < keys.size(); ++i)
            ReadJson(json.AsArray()[i], *values[i]);
    }
};

Components Of(Vec2& v) {
    return {"xy", {&v.x, &v.y}};
}

Components Of(Vec3& v) {
    return {"xyz", {&v.x, &v.y, &v.z}};
}

Components Of(Vec4& v) {
    return {"xyzw", {&v.x, &v.y, &v.z, &v.w}};
}

Components Of(Quat& q) {
    return {"xyzw", {&q.x, &q.y, &q.z, &q.w}};
}

Components Of(Color& c) {
    return {"rgba", {&c.r, &c.g, &c.b, &c.a}};
}

// Takes a copy because `Of` needs a value it can point into and change, while the codecs hold a
// const one.
template <class T>
Json WriteComponents(T value) {
    return ToJson(Of(value));
}

} // namespace

Json JsonCodec<Vec2>::Write(const Vec2& value, const JsonSettings&) {
    return WriteComponents(value);
}

void JsonCodec<Vec2>::Read(const Json& json, Vec2& value, const JsonSettings& settings) {
    Of(value).Read(json, settings);
}

Json JsonCodec<Vec3>::Write(const Vec3& value, const JsonSettings&) {
    return WriteComponents(value);
}

void JsonCodec<Vec3>::Read(const Json& json, Vec3& value, const JsonSettings& settings) {
    Of(value).Read(json, settings);
}

Json JsonCodec<Vec4>::Write(const Vec4& value, const JsonSettings&) {
    return WriteComponents(value);
}

void JsonCodec<Vec4>::Read(const Json& json, Vec4& value, const JsonSettings& settings) {
    Of(value).Read(json, settings);
}

Json JsonCodec<Quat>::Write(const Quat& value, const JsonSettings&) {
    return WriteComponents(value);
}

void JsonCodec<Quat>::Read(const Json& json, Quat& value, const JsonSettings& settings) {
    Of(value).Read(json, settings);
}

Json JsonCodec<Color>::Write(const Color& value, const JsonSettings&) {
    return WriteComponents(value);
}

void JsonCodec<Color>::Read(const Json& json, Color& value, const JsonSettings& settings) {
    if (!json.IsText())
        return Of(value).Read(json, settings);
    const std::optional<Color> color = Color::FromHex(json.AsText());
    // Thrown before the assignment, so `value` keeps its old colour.
    if (!color)
        throw JsonError("expected a colour such as #D4A843");
    value = *color;
}

Json JsonCodec<Curve>::Write(const Curve& value, const JsonSettings&) {
    Json::Array keys;
    // The order of the four numbers must match the one `Read` unpacks. A constant 3 is written as
    // [[0, 3, 0, 0]].
    for (const Curve::Key& key : value.Keys())
        keys.push_back(ToJson(std::array{key.time, key.value, key.inSlope, key.outSlope}));
    return keys;
}

void JsonCodec<Curve>::Read(const Json& json, Curve& value, const JsonSettings&) {
    if (json.IsNumber()) {
        value = Curve::Constant(FromJson<float>(json));
        return;
    }
    // The first entry decides how the whole list is read. An empty list is tested first, as it has
    // no entry to look at, and gives a curve without keys.
    if (json.AsArray().empty() || json.AsArray()[0].AsArray().size() == 2) {
        value = Curve::Smooth(FromJson<std::vector<Vec2>>(json));
        return;
    }
    // Full keys keep their own slopes instead of being smoothed again, so a written curve comes
    // back with the same shape.
    std::vector<Curve::Key> keys;
    for (const Vec4 key : FromJson<std::vector<Vec4>>(json))
        keys.push_back({key.x, key.y, key.z, key.w});
    value = Curve(std::move(keys));
}

} // namespace engine
