#pragma once

#include "engine/base/ref.h"
#include "engine/base/singleton.h"
#include "game/api/api_client.h"

#include <typeindex>

namespace game {

/// A long-lived object that `Services` holds.
class IService : public Object {
public:
    /// Once, when it enters the registry.
    virtual void InitService() {}
};

/// A service that talks to the game's server. The registry gives it the client before `InitService`.
class IApiService : public IService {
protected:
    std::shared_ptr<APIClient> client;

private:
    friend class Services;
};

/// The game's services, by type:
///
///     const auto cars = co_await Services::Get<VehicleService>()->GetMyVehicleList();
class Services : public Singleton<Services> {
public:
    explicit Services(std::shared_ptr<APIClient> api) : apiClient(std::move(api)) {}

    /// A service that needs no arguments is made and registered when it is first asked for.
    template <std::derived_from<IService> T>
    static std::shared_ptr<T> Get() {
        if constexpr (std::default_initializable<T>)
            if (!Singleton::Get().Find(typeid(T)))
                Register<T>(std::make_shared<T>());
        return std::static_pointer_cast<T>(Singleton::Get().Resolve(typeid(T)));
    }

    template <class T>
    static std::shared_ptr<T> GetI() {
        static_assert(std::is_abstract_v<T>, "Generic parameter should be an interface IService");
        return std::dynamic_pointer_cast<T>(Singleton::Get().Resolve(typeid(T)));
    }

    /// Every registered service that is a `T`, in the order of registration.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetAll() {
        std::vector<std::shared_ptr<T>> found;
        for (const Entry& entry : Singleton::Get().entries)
            if (auto service = std::dynamic_pointer_cast<T>(entry.service))
                found.push_back(std::move(service));
        return found;
    }

    /// Replaces what was under `T`, unless `single` lets the first stand. The service is initialised either way.
    template <class T>
    static std::shared_ptr<T> Register(std::shared_ptr<T> service, bool single = false) {
        Singleton::Get().Add(typeid(T), std::dynamic_pointer_cast<IService>(service), single);
        return service;
    }

    template <class T>
    static std::shared_ptr<T> RegisterService(std::type_identity_t<std::shared_ptr<T>> service, bool single = false) {
        static_assert(std::is_abstract_v<T>, "Generic parameter should be an interface");
        return Register<T>(std::move(service), single);
    }

    template <class T>
    static void UnRegister() {
        Singleton::Get().Remove(typeid(T));
    }

private:
    struct Entry {
        std::type_index key;
        std::shared_ptr<IService> service;
    };

    std::shared_ptr<IService> Find(const std::type_info& key) const;
    std::shared_ptr<IService> Resolve(const std::type_info& key) const;
    void Add(const std::type_info& key, const std::shared_ptr<IService>& service, bool single);
    void Remove(const std::type_info& key);

    std::shared_ptr<APIClient> apiClient;
    std::vector<Entry> entries;
};

} // namespace game
