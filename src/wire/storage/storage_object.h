#pragma once

#include "wire/ids.h"
#include "wire/storage/storage_permission.h"

namespace wire {

/// The header of one slot of free-form data. A player has one of each type.
struct UserStorageObjectMeta {
    std::optional<std::string> id; ///< given by the server, like the owner
    UID ownerID;
    std::string type;
    StoragePermission read = StoragePermission::None;
    StoragePermission write = StoragePermission::None;

    void Describe(Fields& fields);
};

/// A slot with its data. The game reads the value into a record of its own and shares it with whoever edits it; the
/// server keeps it as plain `Json`.
template <class Value>
struct StorageObject : UserStorageObjectMeta {
    Value value{};

    StorageObject CopyWithNewValue(Value storageValue) const {
        return {static_cast<const UserStorageObjectMeta&>(*this), std::move(storageValue)};
    }

    void Describe(Fields& fields) {
        UserStorageObjectMeta::Describe(fields);
        fields("value", value);
    }
};

/// The headers of a player's objects, without their values: the answer of "player/storage/list".
struct UserStorageObjectMetaList {
    std::vector<UserStorageObjectMeta> list;
    UID uid;

    void Describe(Fields& fields);
};

/// Names one of the caller's own objects: the request of "player/storage/get/my".
struct MyStorageType {
    std::string type;

    void Describe(Fields& fields);
};

/// Names another player's object, by its id or else by owner and type: the request of "player/storage/get/others".
struct UserStorageObjectRequest {
    std::string id;
    UID ownerID;
    std::string type;
    StoragePermission read = StoragePermission::None;

    void Describe(Fields& fields);
};

} // namespace wire
