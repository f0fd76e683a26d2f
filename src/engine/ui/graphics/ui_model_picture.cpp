/*
 * Shows a model as a still picture found by key, or as a sitting of its own while it turns. `Show`
 * and `Clear` only set what is wanted; `LateUpdate` asks for it at the rectangle's size on the
 * screen, and `Paint` draws what has been taken so far.
 */
#include "engine/ui/graphics/ui_model_picture.h"

#include "engine/async/time.h"
#include "engine/render/texture.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/graphics/painter.h"

namespace engine {

void UiModelPicture::Show(std::string newKey, ModelPictures::Stage newStage) {
    // The same key again changes nothing once it was asked for, not even the stage.
    if (newKey == key && asked)
        return;
    // Another key must not go on showing the old model while it waits.
    if (newKey != key)
        shown = nullptr;
    key = std::move(newKey);
    stage = std::move(newStage);
    asked = nullptr;
    sitting = nullptr;
}

void UiModelPicture::Clear() {
    key.clear();
    stage = nullptr;
    asked = shown = nullptr;
    sitting = nullptr;
}

void UiModelPicture::Redraw() {
    if (ModelPictures* pictures = ModelPictures::Find(); pictures && !key.empty())
        pictures->Forget(key);
    // A turning one stands apart from the others, with the model as it was when it was staged.
    sitting = nullptr;
}

bool UiModelPicture::HasPicture() const {
    const ModelPictures::Picture* picture = Shown();
    return picture && picture->texture;
}

void UiModelPicture::Paint(Painter& painter) {
    if (const ModelPictures::Picture* picture = Shown(); picture && picture->texture)
        painter.Draw(Sprite::Of(picture->texture), GetRect().LocalRect(), color * tint);
}

void UiModelPicture::OnDisable() {
    sitting = nullptr;
    Graphic::OnDisable();
}

void UiModelPicture::LateUpdate() {
    ModelPictures* pictures = ModelPictures::Find();
    // Nothing is asked for while the rectangle is empty or out of sight.
    const UiRect& rect = GetRect();
    const IVec2 size(glm::round(rect.ScreenRect().Size()));
    if (!pictures || key.empty() || size.x <= 0 || size.y <= 0 || rect.VisibleScreenRect().IsEmpty())
        return;

    const Focus* focus = Focus::Find();
    const Ref<Node> focused = focus ? focus->Selected() : nullptr;
    // A `turning` of its own wins; otherwise the picture turns while it is in the focused node.
    const float turns = turning != 0 ? turning : focused && GetNode().IsWithin(*focused) ? turningWhenFocused : 0;
    if (turns != 0) {
        if (!sitting)
            sitting = pictures->Seat(stage);
        // The remainder keeps the angle small however long it turns. It outlives the sitting, so
        // turning later goes on from there.
        turned = std::fmod(turned + turns * Time::Delta(), 360.0f);
        sitting->Ask(size, {side.yaw + turned, side.pitch});
        return;
    }
    sitting = nullptr;
    // The picture before stays up until the new one is taken, so a change of size leaves no gap.
    if (asked && asked->taken)
        shown = asked;
    if (!asked || asked->forgotten || size != askedSize) {
        asked = pictures->Ask(key, size, stage, side);
        askedSize = size;
        if (asked->taken)
            shown = asked;
    }
}

const ModelPictures::Picture* UiModelPicture::Shown() const {
    // A new sitting has nothing to show at first, so the still picture fills in. The pointer lasts
    // only as long as `sitting` or `shown` holds its picture.
    if (sitting && sitting->Shown().taken)
        return &sitting->Shown();
    return shown.get();
}

} // namespace engine
