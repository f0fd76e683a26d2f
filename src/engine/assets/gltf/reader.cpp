/*
 * Turns the bytes of a binary glTF file into a tree of model nodes. The constructor splits the
 * file into its JSON document and a view of its binary chunk; ReadScene then walks the nodes, and
 * each node pulls in its meshes and materials through the indices in the JSON. Sizes and indices
 * from the file are checked in Count, Item, Slice and Locate before memory is read through them,
 * and a bad one throws. Vectors and triangles are converted to the engine's axes on the way.
 */
#include "engine/assets/gltf/format.h"
#include "engine/assets/model_data.h"
#include "engine/base/json/record.h"

#include <cstring>

namespace engine {
namespace {

using namespace gltf;

// Bounds the recursion of ReadNode, so that a long chain of nodes cannot exhaust the stack.
constexpr int deepestNode = 64;
constexpr size_t triangleMode = 4;

ByteView Slice(ByteView bytes, size_t offset, size_t length) {
    // The second test subtracts because offset + length could wrap round. With 10 bytes, offset 8
    // and length 4, only 2 are left, so it throws.
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw Error("the model is cut short");
    return bytes.subspan(offset, length);
}

template <class T>
T Take(const uint8_t* bytes) {
    // Copying avoids a misaligned read, as the bytes may start at any address.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

uint32_t Word(ByteView bytes, size_t offset) {
    return Take<uint32_t>(Slice(bytes, offset, sizeof(uint32_t)).data());
}

// A missing value gives `absent`. The upper limit also keeps later products of counts and strides
// within 64 bits.
size_t Count(const Json& json, size_t absent = 0) {
    if (json.IsNull())
        return absent;
    if (json.AsInteger() < 0 || json.AsInteger() > INT32_MAX)
        throw Error("the model has a size that is out of range");
    return json.AsInteger();
}

float Number(const Json& json, float absent) {
    return json.IsNull() ? absent : static_cast<float>(json.AsNumber());
}

template <int Length>
glm::vec<Length, float> Numbers(const Json& json, glm::vec<Length, float> vector) {
    // Null leaves the vector passed in as it was, so callers pass the default there.
    for (int i = 0; i < Length && !json.IsNull(); ++i)
        vector[i] = static_cast<float>(json.AsArray().at(i).AsNumber());
    return vector;
}

std::span<const Json> Items(const Json& json) {
    return json.IsNull() ? std::span<const Json>() : json.AsArray();
}

/// The elements of an accessor, checked to lie within the file.
struct Elements {
    ByteView bytes;
    size_t count = 0;
    size_t stride = 0;
    size_t componentType = 0;
    int width = 0; ///< components in each

    size_t ComponentSize() const { return componentType == unsignedByte ? 1 : componentType == unsignedShort ? 2 : 4; }

    uint32_t Integer(size_t index, int component = 0) const {
        // Nothing is checked here: Locate has already cut `bytes` to fit `count` elements. With a
        // stride of 12, component 1 of element 2 in floats is at 2 * 12 + 4 = 28.
        const uint8_t* at = &bytes[index * stride + component * ComponentSize()];
        return ComponentSize() == 1 ? *at : ComponentSize() == 2 ? Take<uint16_t>(at) : Take<uint32_t>(at);
    }

    float Real(size_t index, int component) const {
        const uint32_t bits = Integer(index, component);
        // Bytes and shorts are read as fractions of their full range, so 255 or 65535 becomes 1.
        return componentType == singleFloat ? std::bit_cast<float>(bits)
                                            : bits / (ComponentSize() == 1 ? 255.f : 65535.f);
    }
};

class Reader {
public:
    explicit Reader(ByteView file) {
        // The file header takes 12 bytes, then come the first chunk's length at 12, its type at 16
        // and its contents at 20.
        if (Word(file, 0) != magic || Word(file, 4) != version || Word(file, headerSize + 4) != jsonChunk)
            throw Error("it is not a binary glTF model");
        const ByteView json = Slice(file, headerSize + chunkHeaderSize, Word(file, headerSize));
        document = Json::Parse(AsText(json));

        // With 100 bytes of JSON the second chunk's length is at 120 and its contents start at
        // 128. A file that ends at 120 leaves `binary` empty.
        const size_t next = headerSize + chunkHeaderSize + json.size();
        if (next < file.size())
            binary = Slice(file, next + chunkHeaderSize, Word(file, next));
    }

    ModelNode ReadScene() {
        ModelNode scene;
        for (const Json& index : Items(Item("scenes", Count(document.At("scene"))).At("nodes")))
            scene.children.push_back(ReadNode(Count(index), 0));
        // A lone root is returned itself, which gives back the tree that the writer was given;
        // otherwise the roots become children of a nameless node.
        return scene.children.size() == 1 ? std::move(scene.children.front()) : std::move(scene);
    }

private:
    const Json& Item(std::string_view list, size_t index) const {
        const std::span<const Json> items = Items(document.At(list));
        if (index >= items.size())
            throw Error("the model lacks one of its {}", list);
        return items[index];
    }

    ModelNode ReadNode(size_t index, int depth) {
        // The index is recorded before the children are read, so both a cycle and a node with two
        // parents are caught at the second visit.
        if (depth > deepestNode || !visited.insert(index).second)
            throw Error("the model's nodes are no tree");

        const Json& json = Item("nodes", index);
        // glTF stores w last while Quat takes it first. The default is no rotation.
        const Vec4 rotation = Numbers(json.At("rotation"), Vec4(0, 0, 0, 1));
        ModelNode node{.name = json.At("name").IsText() ? json.At("name").AsText() : "",
                       .position = Convert(Numbers(json.At("translation"), Vec3(0))),
                       .rotation = Convert(Quat(rotation.w, rotation.x, rotation.y, rotation.z)),
                       .scale = Numbers(json.At("scale"), Vec3(1)),
                       .extras = json.At("extras").At("game")};
        // Runs before the children are read, so nodes made from further primitives come ahead of
        // the file's own children.
        if (json.Find("mesh"))
            ReadParts(node, json);
        for (const Json& child : Items(json.At("children")))
            node.children.push_back(ReadNode(Count(child), depth + 1));
        return node;
    }

    const Json::Array& Primitives(const Json& mesh) const {
        return Item("meshes", Count(mesh)).At("primitives").AsArray();
    }

    // A node has one material, so each further primitive of an artist's mesh becomes a child.
    void ReadParts(ModelNode& node, const Json& json) {
        for (const Json& primitive : Primitives(json.At("mesh"))) {
            // The first primitive fills the node itself, as its mesh is still null. A mesh with
            // three primitives gives the node and two added children of the same name.
            ModelNode& part = node.mesh ? node.AddChild(node.name) : node;
            part.mesh = ReadMesh(primitive);
            if (primitive.Find("material"))
                part.material = ReadMaterial(Item("materials", Count(primitive.At("material"))));
        }

        const Json& own = json.At("extras").At(ownKey);
        // Only an explicit false turns the shadow off, so a model without our extras casts one.
        node.castsShadow = own.At("castsShadow") != Json(false);
        // A level without a mesh keeps its distance and gets a null mesh.
        for (const Json& level : Items(own.At("coarser")))
            node.coarser.push_back({Number(level.At("distance"), 0),
                                    level.Find("mesh") ? ReadMesh(Primitives(level.At("mesh")).at(0)) : nullptr});
    }

    static MaterialData ReadMaterial(const Json& json) {
        // Our own description holds the complete material, so the standard fields are read only
        // when it is absent.
        if (const Json* own = json.At("extras").Find(ownKey))
            return FromJson<MaterialData>(*own);

        const Json& shading = json.At("pbrMetallicRoughness");
        // Roughness is the reverse of smoothness, and glTF's default of 1 for it gives smoothness
        // 0. An alpha mode other than BLEND is read as opaque.
        return {.name = json.At("name").IsText() ? json.At("name").AsText() : "",
                .color = Color::FromLinear(Numbers(shading.At("baseColorFactor"), Vec4(1))),
                .metallic = Number(shading.At("metallicFactor"), 1),
                .smoothness = 1 - Number(shading.At("roughnessFactor"), 1),
                .blend = json.At("alphaMode") == Json("BLEND") ? Blend::Alpha : Blend::Opaque,
                .doubleSided = json.At("doubleSided") == Json(true)};
    }

    std::shared_ptr<const MeshData> ReadMesh(const Json& primitive) {
        const Json& attributes = primitive.At("attributes");
        // The key leaves out the material, so primitives that differ only in that share one mesh.
        // The reference into the map stays valid until the finished mesh is stored through it
        // below.
        std::shared_ptr<const MeshData>& known = meshes[attributes.Dump() + primitive.At("indices").Dump()];
        if (known)
            return known;

        MeshData mesh{ReadAttribute<Vec3>(attributes.At("POSITION")), ReadAttribute<Vec3>(attributes.At("NORMAL")),
                      ReadAttribute<Vec2>(attributes.At("TEXCOORD_0")),
                      ReadAttribute<Vec2>(attributes.At("TEXCOORD_1")), ReadAttribute<Vec4>(attributes.At("COLOR_0"))};
        mesh.triangles = ReadTriangles(primitive.At("indices"), mesh.positions.size());
        if (Count(primitive.At("mode"), triangleMode) != triangleMode || !mesh.IsValid() ||
            !std::ranges::all_of(mesh.positions, IsFinite))
            throw Error("the model has a mesh that is not made of sound triangles");
        return known = std::make_shared<MeshData>(std::move(mesh));
    }

    template <class T>
    std::vector<T> ReadAttribute(const Json& accessor) const {
        if (accessor.IsNull())
            return {};
        const Elements elements = Locate(accessor);
        // Starting from ones gives a colour with three components an alpha of 1.
        std::vector<T> values(elements.count, T(1));
        for (size_t i = 0; i < elements.count; ++i) {
            for (int component = 0; component < std::min(elements.width, T::length()); ++component)
                values[i][component] = elements.Real(i, component);
            // Positions, normals and texture coordinates change axes; colours, the only four-part
            // attribute, do not.
            if constexpr (T::length() < 4)
                values[i] = Convert(values[i]);
        }
        return values;
    }

    std::vector<uint32_t> ReadTriangles(const Json& accessor, size_t vertexCount) const {
        const std::optional<Elements> elements = accessor.IsNull() ? std::nullopt : std::optional(Locate(accessor));
        // Without an index accessor the vertices are taken in order, three to a triangle.
        std::vector<uint32_t> indices(elements ? elements->count : vertexCount);
        for (uint32_t i = 0; i < indices.size(); ++i)
            indices[i] = elements ? elements->Integer(i) : i;
        // Mirroring x turns triangles inside out, and swapping two corners turns them back: 0, 1,
        // 2 becomes 0, 2, 1.
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    Elements Locate(const Json& index) const {
        const Json& accessor = Item("accessors", Count(index));
        // The huge default makes Item throw when the accessor names no view.
        const Json& view = Item("bufferViews", Count(accessor.At("bufferView"), SIZE_MAX));
        const std::string& type = accessor.At("type").AsText();

        Elements elements{.count = Count(accessor.At("count")),
                          .componentType = Count(accessor.At("componentType")),
                          .width = type == "VEC4"   ? 4
                                   : type == "VEC3" ? 3
                                   : type == "VEC2" ? 2
                                                    : 1};
        const size_t size = elements.width * elements.ComponentSize();
        // A missing stride counts as 0, which means tightly packed.
        elements.stride = std::max(size, Count(view.At("byteStride")));
        // The last element needs only its own size, not a full stride: 3 elements of 12 bytes at
        // stride 16 take 2 * 16 + 12 = 44. Zero elements are handled apart because count - 1 would
        // wrap. Slicing the view first keeps the accessor inside it.
        elements.bytes = Slice(Slice(binary, Count(view.At("byteOffset")), Count(view.At("byteLength"))),
                               Count(accessor.At("byteOffset")),
                               elements.count == 0 ? 0 : (elements.count - 1) * elements.stride + size);
        return elements;
    }

    Json document;
    // A view into the caller's bytes, which must outlive the reader. The meshes hold copies, so
    // the finished model does not depend on them.
    ByteView binary;
    std::set<size_t> visited;
    std::map<std::string, std::shared_ptr<const MeshData>> meshes; ///< by the accessors they are made of
};

} // namespace

ModelData ModelData::FromGlb(ByteView file) {
    return {Reader(file).ReadScene()};
}

} // namespace engine
