#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/log.h"
#include "foundation/loading/scene_loader.h"

// Authored lookup tables. In a file each is an object whose field names are the keys, in order:
// {"Morning": "Lighting/Morning.json", "Night": "Lighting/Night.json"}.
namespace korvel {

template <class Key, class Value>
struct Entry {
    Key id;
    Value val;
};

/// What the four tables share; they differ in what a missing key gives.
template <class Key, class Value>
struct LookupTable {
    std::vector<Entry<Key, Value>> entries;

    /// The value of the first entry with that key, or null.
    const Value* TryFind(const Key& key) const {
        for (const auto& entry : entries) {
            if (entry.id == key) return &entry.val;
        }
        return nullptr;
    }
};

namespace detail {

/// `value` is the field that carries the name, for complaints.
template <class Key>
Key ParseKey(const std::string& name, const Data& value) {
    if constexpr (NamedEnum<Key>) {
        if (const std::optional<Key> member = ParseEnum<Key>(name)) return *member;
        value.Fail("is not one of " + std::string(MemberList(Key{})));
    } else if constexpr (std::is_integral_v<Key>) {
        Key number{};
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error != std::errc{} || end != name.data() + name.size()) value.Fail("is not a whole number");
        return number;
    } else {
        return name;
    }
}

}  // namespace detail

template <class Key, class Value>
void ReadData(const Data& data, LookupTable<Key, Value>& table) {
    table.entries.clear();
    for (const auto& [name, value] : data.Members()) {
        table.entries.push_back({detail::ParseKey<Key>(name, value), value.template As<Value>()});
    }
}

/// A missing key gives the first entry's value.
template <class Key, class Value>
struct SerializableCollection : LookupTable<Key, Value> {
    const Value& Find(const Key& key) const {
        const Value* value = this->TryFind(key);
        return value != nullptr ? *value : this->entries.at(0).val;
    }
};

template <class Key, class Value>
void ReadData(const Data& data, SerializableCollection<Key, Value>& table) {
    ReadData(data, static_cast<LookupTable<Key, Value>&>(table));
    if (table.entries.empty()) data.Fail("needs at least one entry");
}

/// A missing key gives false, zero or empty.
template <class Key, class Value>
struct SerializableEnumDictionary : LookupTable<Key, Value> {
    Value Find(const Key& key) const {
        const Value* value = this->TryFind(key);
        return value != nullptr ? *value : Value{};
    }
};

/// Names, by key, either JSON assets that are read as a `Value` or (for `Object`) templates. A missing key gives null.
template <class Key, class Value>
class SerializableAssetCollection : public LookupTable<Key, std::string> {
public:
    /// The table holds on to the asset until `Release`; so does whoever keeps the pointer.
    Task<std::shared_ptr<Value>> FindAsync(Key key) {
        lastLoadedKey_ = key;
        const std::string* path = this->TryFind(key);
        if (path == nullptr) co_return nullptr;
        co_await NextFrame();
        std::shared_ptr<Value>& asset = loaded_[key];
        if (!asset) asset = Read(*path);
        co_return asset;
    }

    /// Lets go of the asset of the latest key that was asked for.
    void Release() { loaded_.erase(lastLoadedKey_); }

    Task<Object*> Instantiate(Key key, Object* holder) {
        lastLoadedKey_ = key;
        const std::string* templateName = this->TryFind(key);
        if (templateName == nullptr) co_return nullptr;
        co_return co_await scene::InstantiateAsync(*templateName, holder);
    }

    void ReleaseInstantiated(const Key& key, Object& instance) const {
        if (this->TryFind(key) != nullptr) instance.Destroy();
    }

private:
    static std::shared_ptr<Value> Read(const std::string& path) {
        auto asset = std::make_shared<Value>();
        ReadData(Data::Load(path), *asset);
        return asset;
    }

    Key lastLoadedKey_{};
    std::map<Key, std::shared_ptr<Value>> loaded_;
};

/// Names scenes by key. A missing key loads the first.
template <class Key>
struct SerializableSceneCollection : SerializableCollection<Key, std::string> {
    /// Replaces the loaded scene.
    Task<> Load(Key key) const {
        if (this->TryFind(key) == nullptr)
            log::Info(log::kFoundation, "[SerializableSceneCollection] Scene with {} is not found.", key);
        co_await scene_loader::LoadScene(this->Find(key));
        log::Info(log::kFoundation, "[AssetCollectionBase] Scene loaded {}", scene::ActiveName());
    }

    /// Asks for the default scene and does not wait for it.
    void Unload() const { static_cast<void>(scene_loader::LoadDefaultScene()); }
};

}  // namespace korvel
