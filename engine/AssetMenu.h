#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/WorldModule.h"

namespace engine {

/// The asset types that content can make by menu path ("Trelk/Systems/UI/UISystem"), the way
/// an editor's asset-creation menu offers them. Each layer registers its own types; the content
/// (or a test) then makes assets by path without naming their C++ types.
class AssetMenu final : public WorldModule {
public:
    using WorldModule::WorldModule;

    /// Registers T under `path`. A new asset is named `defaultName`, or the path's last segment
    /// when that is empty. Registering a known path again replaces its entry.
    template <class T>
    void Register(std::string path, std::string defaultName = {});

    /// Makes (but does not load) an asset of the type registered under `path`, named `name` or
    /// the entry's default name. An unknown path logs an error and gives nullptr.
    Asset* Create(std::string_view path, std::string name = {});
    bool Contains(std::string_view path) const { return FindEntry(path) != nullptr; }
    /// Every registered path, in registration order.
    std::vector<std::string> Paths() const;

private:
    using Factory = Asset& (*)(World&, std::string);
    struct Entry {
        std::string path;
        std::string defaultName;
        Factory make;
    };
    template <class T>
    static Asset& Make(World& world, std::string name);
    void Add(std::string path, std::string defaultName, Factory make);
    const Entry* FindEntry(std::string_view path) const;

    std::vector<Entry> entries_;
};

}  // namespace engine

#include "engine/World.h"

namespace engine {

template <class T>
Asset& AssetMenu::Make(World& world, std::string name) {
    return world.CreateAsset<T>(std::move(name));
}

template <class T>
void AssetMenu::Register(std::string path, std::string defaultName) {
    static_assert(std::is_base_of_v<Asset, T>, "only asset types go in the asset menu");
    Add(std::move(path), std::move(defaultName), &Make<T>);
}

}  // namespace engine
