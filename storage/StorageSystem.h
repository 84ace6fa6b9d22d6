#pragma once

#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "core/Systems/TrelkSystem.h"
#include "engine/Ref.h"
#include "storage/SaveFileStore.h"
#include "storage/StoredGameData.h"

namespace Trelk::Systems::Storage {

/// Keeps the player's whole progress in one save file in the app's private data folder:
/// Initialize reads it into the listed variables, and every raise of a save event writes all
/// of them back, replacing the whole file.
///
/// Start-up never stops here: a missing, unreadable or damaged file is logged and the game goes
/// on with the assets' values, and onSystemInitialized is raised exactly once per Initialize.
/// The next save must not destroy what the player had: an unreadable file, or anything but a
/// regular file in its place, is renamed aside; a file whose entries could not all be read is
/// applied, and a copy of it is kept aside first. Each is an error line naming the new name.
class StorageSystem : public Core::TrelkSystem {
public:
    StorageSystem();

    StoredGameData _gameData;
    std::vector<engine::Ref<Core::Events::SimpleEvent>> onSaveEvents;
    /// Name of the save file inside the data folder.
    std::string fileName = "data.qz";

    void Initialize() override;
    /// Reads the file into the variables.
    void Load();
    /// Writes all variables to the file; a failure is logged and the old file stays whole.
    void Save();
    /// Resets every stored variable to its default; the file is not written.
    void ResetAll();

    /// The file utility, e.g. to give it other file calls in tests.
    SaveFileStore& StorageUtility() { return _storageUtility; }

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Renames whatever has the file's name aside and logs it; `what` names it in the line.
    void MoveAsideIfPresent(const std::string& what);
    // As above, in the folder `entry` holds open.
    void MoveAsideIfPresent(const FolderEntry& entry, const std::string& what);

    SaveFileStore _storageUtility;
};

}  // namespace Trelk::Systems::Storage
