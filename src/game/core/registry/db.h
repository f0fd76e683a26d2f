#pragma once

#include "engine/base/singleton.h"
#include "game/core/registry/locator.h"

namespace game {

/// The configuration databases. Each is read when it is first asked for, and never changes afterwards.
/// A database is any type with a `static T Load()`, which normally is one call of `ReadContent`:
///
///     const int limit = DB::Get<GameSettingsDB>().decalsLimitOnOneVehicle;
class DB : public Singleton<DB> {
public:
    template <class T>
    static const T& Get() {
        Locator& loaded = Singleton::Get().loaded;
        if (!loaded.Contains<T>())
            loaded.Register<T>(std::make_shared<T>(T::Load()));
        return *loaded.Resolve<T>();
    }

private:
    Locator loaded;
};

} // namespace game
