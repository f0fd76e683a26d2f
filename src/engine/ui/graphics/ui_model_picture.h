#pragma once

#include "engine/render/model_pictures.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Shows a model in its rectangle, as a picture that `ModelPictures` takes at the size that the rectangle has on
/// the screen. So a row of a list shows its model as it shows any picture, clipped and scrolled with the list, and
/// rows that show the same key share one picture that is drawn once. A picture is asked for only while some of the
/// rectangle can be seen; until it comes, the rectangle shows the last one, or nothing.
class UiModelPicture final : public Graphic {
public:
    /// Degrees a second: how a model that the player has chosen, or is about to choose, turns.
    static constexpr float usualTurning = 60;

    /// The model that `stage` puts on a stand, named by `key`: whatever shows that key must show the same model.
    void Show(std::string key, ModelPictures::Stage stage);
    void Clear();
    /// Takes the picture again, wherever its key is shown, for a model that has changed.
    void Redraw();

    const std::string& Key() const { return key; }
    /// Whether there is a picture to show: one has been taken of a model with something to see.
    bool HasPicture() const;

    void Paint(Painter& painter) override;

    ModelPictures::Side side;
    /// Degrees a second about the vertical. While it is not 0 the model stands on a stand of its own and is
    /// photographed anew every frame, so keep it for the one that is looked at.
    float turning = 0;
    /// The same, only while the focus is on a control that holds it, as a tile that the player is about to choose.
    float turningWhenFocused = 0;

private:
    void OnDisable() override;
    void LateUpdate() override;
    const ModelPictures::Picture* Shown() const;

    std::string key;
    ModelPictures::Stage stage;
    std::shared_ptr<const ModelPictures::Picture> asked;
    std::shared_ptr<const ModelPictures::Picture> shown; ///< the last one taken, until the one asked for comes
    IVec2 askedSize{0};
    std::shared_ptr<ModelPictures::Sitting> sitting;
    float turned = 0;
};

} // namespace engine
