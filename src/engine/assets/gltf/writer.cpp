/*
 * Turns a tree of model nodes into a binary glTF file. A walk from the root appends nodes, meshes,
 * materials and accessors to lists in one JSON document, where they refer to each other by index,
 * while the raw vertex data gathers in one buffer. Pack then joins the two as chunks behind a
 * header. Meshes and materials already written are reused, and axes and triangle order are
 * converted the opposite way to the reader.
 */
#include "engine/assets/gltf/format.h"
#include "engine/assets/model_data.h"
#include "engine/base/json/record.h"

namespace engine {
namespace {

using namespace gltf;

template <class T>
void Put(Bytes& bytes, const T* values, size_t count) {
    // Copies memory as it lies, so T must be tightly packed, and the machine little-endian as glTF
    // requires.
    const auto* first = reinterpret_cast<const uint8_t*>(values);
    bytes.insert(bytes.end(), first, first + count * sizeof(T));
}

void PutWord(Bytes& bytes, size_t word) {
    const auto narrow = static_cast<uint32_t>(word);
    Put(bytes, &narrow, 1);
}

void Pad(Bytes& bytes, uint8_t filler) {
    // Rounds up to a multiple of four: 13 bytes become 16, and 12 stay 12.
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

template <int Length>
Json Numbers(glm::vec<Length, float> vector) {
    return Json::Array(&vector[0], &vector[0] + Length);
}

// Takes the vector by value, so the caller's mesh is left unchanged.
template <class T>
std::vector<T> Converted(std::vector<T> values) {
    for (T& value : values)
        value = Convert(value);
    return values;
}

class Writer {
public:
    Bytes Write(const ModelNode& root) {
        document["asset"] = Json::Members{{"version", "2.0"}, {"generator", "Curbhop"}};
        document["scene"] = 0;
        Add("scenes", Json::Members{{"nodes", Json::Array{AddNode(root)}}});
        // The buffer's length is known only after the nodes are written. The views already name it
        // as buffer 0, and with no data there is neither a buffer nor a binary chunk.
        if (!binary.empty())
            Add("buffers", Json::Members{{"byteLength", binary.size()}});
        return Pack();
    }

private:
    int Add(std::string_view list, Json item) {
        Json& items = document[list];
        if (items.IsNull())
            items = Json::Array();
        items.AsArray().push_back(std::move(item));
        // The index is what other glTF items use to refer to this one, so items must not be
        // removed or reordered.
        return static_cast<int>(items.AsArray().size()) - 1;
    }

    int AddNode(const ModelNode& node) {
        const Quat rotation = Convert(node.rotation);
        Json json = Json::Members{{"name", node.name},
                                  {"translation", Numbers(Convert(node.position))},
                                  {"rotation", Json::Array{rotation.x, rotation.y, rotation.z, rotation.w}},
                                  {"scale", Numbers(node.scale)}};
        // A node without geometry gets no mesh and none of our mesh settings, so its shadow flag
        // and coarser levels are not written.
        if (node.mesh && !node.mesh->IsEmpty()) {
            json["mesh"] = AddMesh(*node.mesh, node);
            json["extras"][ownKey] = Json::Members{{"castsShadow", node.castsShadow}, {"coarser", AddCoarser(node)}};
        }
        if (!node.extras.IsNull())
            json["extras"]["game"] = node.extras;

        Json::Array children;
        // Children are added before their parent: a root with two leaves becomes node 2, after 0
        // and 1.
        for (const ModelNode& child : node.children)
            children.emplace_back(AddNode(child));
        if (!children.empty())
            json["children"] = std::move(children);
        return Add("nodes", std::move(json));
    }

    Json AddCoarser(const ModelNode& node) {
        Json::Array levels;
        for (const CoarserLevel& level : node.coarser) {
            Json& json = levels.emplace_back(Json::Members{{"distance", level.distance}});
            // An empty level is still written with its distance, and the reader gives it a null
            // mesh.
            if (level.mesh && !level.mesh->IsEmpty())
                json["mesh"] = AddMesh(*level.mesh, node);
        }
        return levels;
    }

    int AddMesh(const MeshData& mesh, const ModelNode& node) {
        const int material = AddMaterial(node.material);
        // glTF ties the material to the mesh, so one mesh used with two materials needs two
        // entries. Both share the accessors kept in `geometry`, and the vertex data is stored
        // once.
        if (const auto known = meshes.find({&mesh, material}); known != meshes.end())
            return known->second;

        if (!geometry.contains(&mesh)) {
            if (!mesh.IsValid() || !std::ranges::all_of(mesh.positions, IsFinite))
                throw Error("The mesh of {} is not valid", node.name);
            geometry[&mesh] = AddGeometry(mesh);
        }
        // A copy, so that the material set next does not end up in the shared geometry.
        Json primitive = geometry[&mesh];
        primitive["material"] = material;
        return meshes[{&mesh, material}] = Add("meshes", Json::Members{{"primitives", Json::Array(1, primitive)}});
    }

    Json AddGeometry(const MeshData& mesh) {
        Json attributes;
        attributes["POSITION"] = AddPositions(mesh);
        if (!mesh.normals.empty())
            attributes["NORMAL"] = AddAccessor(Converted(mesh.normals), singleFloat, "VEC3");
        if (!mesh.uvs.empty() || !mesh.uvs2.empty()) // glTF allows no second set without a first
            attributes["TEXCOORD_0"] =
                AddAccessor(Converted(mesh.uvs.empty() ? mesh.uvs2 : mesh.uvs), singleFloat, "VEC2");
        if (!mesh.uvs2.empty())
            attributes["TEXCOORD_1"] = AddAccessor(Converted(mesh.uvs2), singleFloat, "VEC2");
        if (!mesh.colors.empty())
            attributes["COLOR_0"] = AddColors(mesh.colors);

        std::vector<uint32_t> indices = mesh.triangles;
        // Makes up for the mirrored x; the reader's identical swap undoes it.
        for (size_t i = 0; i < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        return Json::Members{{"attributes", attributes},
                             {"indices", AddAccessor(indices, unsignedInt, "SCALAR", indexTarget)}};
    }

    int AddPositions(const MeshData& mesh) {
        const MeshData converted{Converted(mesh.positions)};
        // glTF requires these bounds for positions, and they must be taken after conversion: x
        // from 1 to 3 becomes -3 to -1.
        const Bounds bounds = converted.ComputeBounds();
        const int index = AddAccessor(converted.positions, singleFloat, "VEC3");
        LastAccessor()["min"] = Numbers(bounds.min);
        LastAccessor()["max"] = Numbers(bounds.max);
        return index;
    }

    int AddColors(const std::vector<Vec4>& colors) {
        std::vector<glm::u16vec4> packed;
        // Adding a half makes the cut to whole numbers round: 0.5 gives 32767.5 + 0.5 = 32768, and
        // 1 still gives 65535. Values outside 0 to 1 are clamped, as they would not fit.
        for (const Vec4 color : colors)
            packed.emplace_back(glm::clamp(color, 0.0f, 1.0f) * 65535.0f + 0.5f);
        const int index = AddAccessor(packed, unsignedShort, "VEC4");
        LastAccessor()["normalized"] = true;
        return index;
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int componentType, const char* type, int target = vertexTarget) {
        // The offset is taken before the data is appended. The element types used here are
        // multiples of four bytes long, so each view starts aligned without padding; a type of
        // another size would need some.
        const int view = Add("bufferViews", Json::Members{{"buffer", 0},
                                                          {"byteOffset", binary.size()},
                                                          {"byteLength", values.size() * sizeof(T)},
                                                          {"target", target}});
        Put(binary, values.data(), values.size());
        return Add("accessors", Json::Members{{"bufferView", view},
                                              {"componentType", componentType},
                                              {"count", values.size()},
                                              {"type", type}});
    }

    // Valid only until the next accessor is added, so use it straight after AddAccessor.
    Json& LastAccessor() { return document["accessors"].AsArray().back(); }

    // The standard fields are for other viewers; the game reads its own description back.
    int AddMaterial(const MaterialData& material) {
        // Equal materials share an entry. `materials` grows in step with the document's list, so a
        // position in one is the index in the other.
        if (const auto known = std::ranges::find(materials, material); known != materials.end())
            return static_cast<int>(known - materials.begin());
        materials.push_back(material);

        // Relies on the order of Blend: values after Cutout count as see-through.
        const bool blends = material.look == Look::Glass || material.blend > Blend::Cutout;
        // glTF allows factors up to 1 only; a brighter colour survives in our own description.
        const Json shading = Json::Members{{"baseColorFactor", Numbers(glm::min(material.color.ToLinear(), 1.0f))},
                                           {"metallicFactor", material.look == Look::Chrome ? 1 : material.metallic},
                                           {"roughnessFactor", 1 - material.smoothness}};
        Json json = Json::Members{{"name", material.name},
                                  {"pbrMetallicRoughness", shading},
                                  {"alphaMode", blends ? "BLEND" : "OPAQUE"},
                                  {"doubleSided", material.doubleSided}};
        json["extras"][ownKey] = ToJson(material);
        return Add("materials", std::move(json));
    }

    Bytes Pack() const {
        const std::string text = document.Dump();
        Bytes json(text.begin(), text.end());
        // Chunks must be multiples of four bytes long, and JSON ignores trailing spaces. The
        // binary data already is.
        Pad(json, ' ');

        Bytes file;
        PutWord(file, magic);
        PutWord(file, version);
        // The total counts headers too: 100 bytes of JSON and 48 of data give 12 + 8 + 100 + 8 +
        // 48 = 176.
        PutWord(file,
                headerSize + chunkHeaderSize + json.size() + (binary.empty() ? 0 : chunkHeaderSize + binary.size()));
        PutChunk(file, jsonChunk, json);
        if (!binary.empty())
            PutChunk(file, binaryChunk, binary);
        return file;
    }

    static void PutChunk(Bytes& file, uint32_t type, const Bytes& contents) {
        // The length excludes these eight bytes of chunk header.
        PutWord(file, contents.size());
        PutWord(file, type);
        Put(file, contents.data(), contents.size());
    }

    Json document;
    Bytes binary;
    std::vector<MaterialData> materials;
    // Keyed by address, so the meshes must stay alive and unchanged during the write.
    std::map<const MeshData*, Json> geometry;
    std::map<std::pair<const MeshData*, int>, int> meshes; ///< by geometry and material
};

} // namespace

Bytes ModelData::ToGlb() const {
    return Writer().Write(root);
}

} // namespace engine
