/*
 * Registers two storage asset types with the menu it is given; the second passes a path alone,
 * without a name.
 */
#include "storage/AssetMenuEntries.h"

#include "storage/LocalStorage/LocalStorageSystem.h"
#include "storage/StorageSystem.h"

void RegisterStorageAssetTypes(engine::AssetMenu& menu) {
    menu.Register<Trelk::Systems::Storage::StorageSystem>("Trelk/Storage system", "StorageSystem");
    menu.Register<Trelk::Systems::LocalStorage::LocalStorageSystem>(
        "Trelk/Systems/LocalStorage/LocalStorageSystem");
}
