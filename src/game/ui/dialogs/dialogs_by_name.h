#pragma once

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "game/prelude.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace game {

class BaseDialog;
class IDataContext;
class IDialogManager;

/// The dialogs that can be opened by the name of their type, and how, for a screen whose feature stands below the
/// dialog's: `DialogTemplate` puts each dialog here, and `OpenedByName` adds more arguments to open it with.
class DialogsByName {
public:
    /// Opens the dialog with its context, found from the one given, and the arguments, which `arguments` points to
    /// as a tuple. Unset when no such context is found.
    using Opener = Ref<BaseDialog> (*)(IDialogManager& ui, bool single, Action onClose,
                                       const std::shared_ptr<IDataContext>& context, const void* arguments);

    /// Whether the context that the dialog would be opened with is found from the one given.
    using ContextFinder = bool (*)(const std::shared_ptr<IDataContext>& context);

    static void Register(std::string type, const std::type_info& dialog, ContextFinder finder);
    static void Register(std::string type, const std::type_info& arguments, Opener opener);

    /// An error when no dialog goes by that name.
    static const std::type_info& TypeOf(std::string_view type);
    /// False also for a dialog that never opens by its name.
    static bool FindsContext(std::string_view type, const std::shared_ptr<IDataContext>& context);
    /// An error when the dialog does not open with arguments of these types.
    static Opener Find(std::string_view type, const std::type_info& arguments);
};

} // namespace game
