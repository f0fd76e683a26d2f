#pragma once

#include "game/api/services.h"
#include "game/api/storage/storage_object.h"
#include "wire/containers/data_container.h"

namespace game {

using wire::DataContainerFilter;
using wire::Pagination;

/// Saves, reads, lists and deletes what players publish for each other, of any kind. Every call gives the reply's
/// empty value when it fails.
class BaseDataContainersService : public IApiService {
public:
    /// The kind is the container's own.
    template <class T>
    Task<std::shared_ptr<T>> Save(const T& storageObject) {
        return client->SendAsync<std::shared_ptr<T>>(Path(storageObject.type, "/save"), storageObject);
    }

    template <class T>
    Task<std::shared_ptr<T>> Get(std::string type, std::string id) {
        const wire::UserStorageObjectRequest request{std::move(id), UID(), type, wire::StoragePermission::Public};
        return client->SendAsync<std::shared_ptr<T>>(Path(type, "/get"), request);
    }

    template <class T>
    Task<bool> Delete(const T& storageObject) {
        return client->SendAsync<bool>(Path(storageObject.type, "/delete"), storageObject);
    }

    template <class TList>
    Task<std::shared_ptr<TList>> Find(std::string typeName, const DataContainerFilter& filter) {
        return client->SendAsync<std::shared_ptr<TList>>(Path(typeName, "/list"), filter);
    }

    Task<bool> CountInstallation(std::string typeName, std::string id) {
        return client->SendAsync<bool>(Path(typeName, "/count-installation"), id);
    }

private:
    static std::string Path(std::string_view type, std::string_view suffix) {
        return fmt::format("data/container/{}{}", type, suffix);
    }
};

} // namespace game
