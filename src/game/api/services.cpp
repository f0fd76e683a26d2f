/*
 * Keeps the registry as a list searched by type, with at most one entry per key. `Resolve` is
 * `Find` plus an error for a missing service.
 */
#include "game/api/services.h"

namespace game {

std::shared_ptr<IService> Services::Find(const std::type_info& key) const {
    const auto found = std::ranges::find(entries, std::type_index(key), &Entry::key);
    return found == entries.end() ? nullptr : found->service;
}

std::shared_ptr<IService> Services::Resolve(const std::type_info& key) const {
    const std::shared_ptr<IService> service = Find(key);
    if (!service)
        throw Error("Service not available.");
    return service;
}

void Services::Add(const std::type_info& key, const std::shared_ptr<IService>& service, bool single) {
    // A `Register` whose object isn't an `IService` also ends here, because its cast yields null.
    if (!service)
        throw NullReference("Service Reference of type {0} can't be null", TypeName(key));
    if (!single || !Find(key)) {
        // Removing first prevents duplicates, and moves a replacement to the end of the order that
        // `GetAll` follows.
        Remove(key);
        entries.push_back({key, service});
    }
    if (const auto apiService = std::dynamic_pointer_cast<IApiService>(service))
        apiService->client = apiClient;
    service->InitService();
}

void Services::Remove(const std::type_info& key) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
}

} // namespace game
