#pragma once

/// Everything that a layout is written in. A layout file includes this and opens `namespace game::kit`, where
/// `Button` and its like are the kit's functions and `engine::Button` is the component:
///
///     void Layout(RenameDialog& dialog) {
///         PopUp(dialog, "Rename car", {
///             TextField("Name").Into(dialog.input).OnChange(&RenameDialog::OnInputChange),
///             Actions({
///                 Button("Cancel").OnClick(&RenameDialog::Cancel),
///                 Button("Rename", Icon::Edit).Primary().OnClick(&RenameDialog::Rename),
///             }),
///         });
///     }
///
///     const DialogTemplate<RenameDialog> registration(&Layout); // from game/ui/dialogs/dialog_template.h

#include "engine/assets/templates.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "game/ui/kit/containers.h"
#include "game/ui/kit/content.h"
#include "game/ui/kit/controls.h"
#include "game/ui/kit/screens.h"
