#pragma once

#include "engine/async/task.h"
#include "engine/base/singleton.h"
#include "engine/base/system/files.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

/// The baked files, by address. An address such as "Sounds/Horn" is only ever a key into the table of what was
/// found in the folder, so it is safe to pass one that came from another player.
///
/// An asset type lists the extensions of its files and decodes one, on any thread, throwing when it cannot:
///
///     static constexpr std::string_view extensions[] = {".png"};
///     static std::shared_ptr<Texture> Decode(Bytes file, const std::string& address);
///
/// Users share one instance, which is freed with the last of them. An unknown address gives null. So does a damaged
/// file, with one error in the log that names it.
class Assets : public Singleton<Assets> {
public:
    /// A file's address is its path below `folder`, without the extension.
    explicit Assets(const Path& folder);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view address) {
        return std::static_pointer_cast<T>(Get().LoadAny(KindOf<T>(), address));
    }

    /// For an address of the program's own, whose absence is a fault: logs one error for it, and gives null.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view address) {
        if (!Exists<T>(address))
            Get().ReportMissing(address);
        return Load<T>(address);
    }

    /// Reads and decodes on a worker thread.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string address) {
        co_return std::static_pointer_cast<T>(co_await LoadAnyAsync(KindOf<T>(), address));
    }

    template <class T>
    static bool Exists(std::string_view address) {
        return Get().FindEntry(KindOf<T>(), address) != nullptr;
    }

    /// The addresses of that type that begin with `prefix`, sorted.
    template <class T>
    static std::vector<std::string> List(std::string_view prefix) {
        return Get().ListAny(KindOf<T>(), prefix);
    }

private:
    using Any = std::shared_ptr<void>;

    struct Kind {
        std::type_index type;
        std::span<const std::string_view> extensions;
        Any (*decode)(Bytes, const std::string&);
    };

    struct Entry {
        Path file;
        std::map<std::type_index, std::weak_ptr<void>> loaded;
        bool damaged = false;
    };

    template <class T>
    static Kind KindOf() {
        const auto decode = [](Bytes file, const std::string& address) -> Any {
            return T::Decode(std::move(file), address);
        };
        return {typeid(T), T::extensions, decode};
    }

    Entry* FindEntry(const Kind& kind, std::string_view address);
    Any LoadAny(const Kind& kind, std::string_view address);
    static Task<Any> LoadAnyAsync(Kind kind, std::string address);
    std::vector<std::string> ListAny(const Kind& kind, std::string_view prefix);
    void ReportMissing(std::string_view address);
    static void ReportDamage(Entry& entry, std::string_view address, const std::exception& error);

    std::multimap<std::string, Entry, std::less<>> entries;
    std::vector<std::string> reportedMissing;
};

} // namespace engine
