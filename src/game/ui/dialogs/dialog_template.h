#pragma once

#include "game/core/registry/resource_locator.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/kit.h"

namespace game {

/// The last line of a dialog's layout file, after which the dialog can be opened by its type:
///
///     const DialogTemplate<RenameDialog> registration(&Layout);
template <std::derived_from<BaseDialog> T>
class DialogTemplate {
public:
    explicit DialogTemplate(void (*layout)(T&)) : registration(Address(), LaidOut(layout)) {
        ResourceLocator::Register<T>(Address());
    }

private:
    static std::string Address() { return "Prefabs/Dialogs/" + TypeName<T>(); }

    Template registration;
};

} // namespace game
