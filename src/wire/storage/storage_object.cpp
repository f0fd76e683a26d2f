/*
 * Ties the members of storage headers and requests to their wire names through `Fields`; `ownerID`
 * travels as "owner", so renaming a member leaves the format alone while changing a string alters
 * it.
 */
#include "wire/storage/storage_object.h"

namespace wire {

void UserStorageObjectMeta::Describe(Fields& fields) {
    fields("id", id);
    fields("owner", ownerID);
    fields("type", type);
    fields("read", read);
    fields("write", write);
}

void UserStorageObjectMetaList::Describe(Fields& fields) {
    fields("list", list);
    fields("uid", uid);
}

void MyStorageType::Describe(Fields& fields) {
    fields("type", type);
}

void UserStorageObjectRequest::Describe(Fields& fields) {
    fields("id", id);
    fields("owner", ownerID);
    fields("type", type);
    fields("read", read);
}

} // namespace wire
