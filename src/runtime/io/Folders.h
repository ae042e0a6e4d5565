#pragma once

#include <filesystem>

namespace rt {

// The three folders the client knows, as the runtime's application,
// application-storage and documents directories.
//
// - install: read-only packaged files (gameConfig.xml, skins, sounds, parts).
//   TOVAN_INSTALL_DIR when set; else the installed data folder
//   <executable>/../share/tovan when it exists; else the source tree's assets/,
//   found by walking up from the executable's folder to the first folder that
//   holds both assets/ and CMakePresets.json (so every binary of a build tree
//   under build/ finds it); else <executable folder>/assets.
// - storage: private and writable (updates, archives, the local store).
//   TOVAN_STORAGE_DIR when set; else $XDG_DATA_HOME/tovan; else
//   $HOME/.local/share/tovan. A command-line flag sets it with setStorage.
// - documents: the user's documents folder (second home of the archives, the
//   device identifier file). TOVAN_DOCUMENTS_DIR when set; else
//   $XDG_DOCUMENTS_DIR; else $HOME/Documents.
//
// Folders are resolved on first use (or by init) and never created here; the
// writers create what they need. Tests point them at temporary folders.
class Folders {
public:
    // Resolves all three from the environment again, dropping earlier sets.
    static void init();

    static const std::filesystem::path& install();
    static const std::filesystem::path& storage();
    static const std::filesystem::path& documents();

    static void setInstall(std::filesystem::path folder);
    static void setStorage(std::filesystem::path folder);
    static void setDocuments(std::filesystem::path folder);
};

}  // namespace rt
