#pragma once

namespace wire {

/// Who may read or write a storage object; the server enforces it. Each right but `None` includes the owner, and
/// friends are players who follow each other.
enum class StoragePermission { None = 0, OwnerOnly = 1, Friends = 2, ClubMembers = 3, Public = 9 };

} // namespace wire
