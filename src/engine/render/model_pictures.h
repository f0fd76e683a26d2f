#pragma once

#include "engine/async/main_loop.h"
#include "engine/base/ref.h"
#include "engine/base/singleton.h"
#include "engine/render/lighting/atmosphere.h"
#include "engine/scene/node.h"

#include <deque>
#include <functional>
#include <map>

namespace engine {

class Camera;
class Model;
class Texture;

/// The side of a model that its picture shows, as the camera looks: at yaw 180 it faces the model's +Z, and pitch
/// looks down.
struct ModelSide {
    float yaw = 150;
    float pitch = 20;

    auto operator<=>(const ModelSide&) const = default;
};

/// Pictures of single models, for screens that show models in their rows and tiles. Each model is photographed
/// alone, framed to fill the picture, before a camera and a light of its own, and the picture is then shown like
/// any other: clipped with its list and drawn in one quad. A still picture is taken once for its key, size and side,
/// and taken again only when its key is forgotten; the taking is spread over frames, so that opening a long list
/// costs each frame only a few milliseconds. Without a renderer nothing is taken and every picture stays waiting.
class ModelPictures : public Singleton<ModelPictures> {
public:
    /// Puts the model to photograph under `stand`, in any pose. It may leave the stand empty.
    using Stage = std::function<void(Node& stand)>;

    using Side = ModelSide;

    struct Picture {
        /// None until it is taken, and for a model with nothing to see.
        std::shared_ptr<Texture> texture;
        bool taken = false;
        /// Its key was forgotten, so it is out of date: ask again.
        bool forgotten = false;
    };

    /// A model that stays on a stand of its own and is photographed anew each time it is asked, as one that turns.
    /// It goes from the stand when this goes.
    class Sitting {
    public:
        ~Sitting();
        /// The picture is taken at the next turn, before any still one; until then the last one stays.
        void Ask(IVec2 size, Side side);
        const Picture& Shown() const { return picture; }

    private:
        friend class ModelPictures;

        Ref<Node> stand;
        Picture picture;
        std::optional<std::pair<IVec2, Side>> asked;
    };

    ModelPictures();
    ~ModelPictures();

    /// Stages a new instance of the model.
    static Stage Placing(std::shared_ptr<Model> model);
    /// Stages what the node and those below it show as they stand now, in its own frame, without anything that they
    /// do: a copy of the meshes of something that lives in a scene, such as a group on a car.
    static Stage CopyOf(Ref<Node> original);
    /// A key for what `CopyOf` would stage: the same while the meshes, their materials and their poses within the
    /// node stay the same, so that an unchanged group keeps its picture when its list is built again.
    static std::string LookOf(const Node& original);

    /// The picture of that key at that size in pixels: taken already, or to be taken when its turn comes, with the
    /// model that `stage` puts on a stand then. Whoever asks for the same key must show the same model.
    std::shared_ptr<const Picture> Ask(const std::string& key, IVec2 size, Stage stage, Side side = {});
    /// Its pictures are taken anew when next asked for, as after the model has changed.
    void Forget(std::string_view key);
    std::shared_ptr<Sitting> Seat(const Stage& stage);

    /// Takes the pictures asked for, for as long as `seconds` allows, but at least one. Each frame does this too.
    void TakeWaiting(double seconds);
    size_t Waiting() const { return waiting.size(); }

    /// The light of every picture. None is that of the active scene, as the model would be seen there.
    std::optional<Atmosphere> light;
    /// Of each frame's time, what taking pictures may use.
    double secondsPerFrame = 0.004;
    /// Pictures that nobody shows are kept up to this number, the most recently asked for.
    size_t mostKept = 240;

private:
    struct Key {
        std::string name;
        IVec2 size;
        Side side;

        auto operator<=>(const Key& other) const {
            return std::tie(name, size.x, size.y, side) <=>
                   std::tie(other.name, other.size.x, other.size.y, other.side);
        }
        bool operator==(const Key&) const = default;
    };

    struct Entry {
        std::shared_ptr<Picture> picture;
        uint64_t lastAsked = 0;
    };

    struct Request {
        Key key;
        std::weak_ptr<Picture> picture;
        Stage stage;
    };

    Node& Studio();
    /// Photographs what stands on the stand into `picture`, reusing its texture when the size is the same.
    void Photograph(Node& stand, IVec2 size, Side side, Picture& picture);
    void TakeSittings();
    void Take(const Request& request);
    void KeepFew();

    Ref<Node> studio;
    Ref<Camera> camera;
    std::map<std::pair<int, int>, std::shared_ptr<Texture>> films; ///< drawn into at twice the size, by size
    std::map<Key, Entry> pictures;
    std::deque<Request> waiting;
    std::vector<std::weak_ptr<Sitting>> sittings;
    uint64_t asks = 0;
    PhaseHook taking{Phase::LateUpdate, [this] { TakeWaiting(secondsPerFrame); }};
};

} // namespace engine
