/*
 * Gives two permissions a wording of their own and falls back to the enumerator's name for the
 * others.
 */
#include "game/api/storage/storage_object.h"

namespace game {

std::string ToReadableString(StoragePermission permission) {
    switch (permission) {
    case StoragePermission::OwnerOnly: return "Owner Only";
    case StoragePermission::ClubMembers: return "Club Members";
    default: return EnumName(permission);
    }
}

} // namespace game
