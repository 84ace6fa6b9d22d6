/*
 * Maps menu paths to factory functions in a plain list, searched from the front; Add keeps each
 * path unique, so the first match is the only one.
 */
#include "engine/AssetMenu.h"

namespace engine {

void AssetMenu::Add(std::string path, std::string defaultName, Factory make) {
    if (defaultName.empty()) {
        const auto slash = path.rfind('/');
        // "Trelk/Systems/UI/UISystem" gives "UISystem"; a path without a slash is used whole. This
        // has to happen before `path` is moved into an entry.
        defaultName = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    for (Entry& entry : entries_) {
        if (entry.path == path) {
            // Overwritten in place, so a path registered again keeps its position in Paths.
            entry = Entry{std::move(path), std::move(defaultName), make};
            return;
        }
    }
    entries_.push_back(Entry{std::move(path), std::move(defaultName), make});
}

const AssetMenu::Entry* AssetMenu::FindEntry(std::string_view path) const {
    for (const Entry& entry : entries_) {
        // Points into the vector, so it is valid only until the next Add, which may move the
        // entries.
        if (entry.path == path) return &entry;
    }
    return nullptr;
}

Asset* AssetMenu::Create(std::string_view path, std::string name) {
    const Entry* entry = FindEntry(path);
    if (entry == nullptr) {
        GetWorld().GetLog().Error("Asset menu: no asset type under '" + std::string(path) + "'");
        return nullptr;
    }
    return &entry->make(GetWorld(), name.empty() ? entry->defaultName : std::move(name));
}

std::vector<std::string> AssetMenu::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(entries_.size());
    for (const Entry& entry : entries_) paths.push_back(entry.path);
    return paths;
}

}  // namespace engine
