/*
 * Finds the install, storage and documents folders from the environment, the executable's place
 * and fixed fallbacks, and keeps them in one static state. Getters and setters go through
 * resolved, which runs init on first use; init writes the state directly and so does not call
 * itself again.
 */
#include "runtime/io/Folders.h"

#include <cstdlib>
#include <system_error>
#include <utility>

namespace rt {
namespace fsys = std::filesystem;

namespace {

struct State {
    bool ready = false;
    fsys::path install;
    fsys::path storage;
    fsys::path documents;
};

State& state() {
    static State s;
    return s;
}

// An environment value that names an absolute folder; relative values are
// ignored, as the XDG rules ask, so the folders never depend on the cwd.
fsys::path absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset, and the empty path returned tells the callers to try their
    // next choice.
    if (!value || !*value) return {};
    fsys::path p(value);
    return p.is_absolute() ? p.lexically_normal() : fsys::path();
}

fsys::path home() {
    fsys::path h = absoluteEnv("HOME");
    // Reached when HOME is unset, empty or relative, so that the result stays absolute.
    return h.empty() ? fsys::path("/tmp") : h;
}

bool isFolder(const fsys::path& p) {
    std::error_code ec;
    return fsys::is_directory(p, ec);
}

fsys::path executableFolder() {
    std::error_code ec;
    fsys::path exe = fsys::read_symlink("/proc/self/exe", ec);
    // Without a readable link to the executable, the working folder stands in for its folder.
    if (ec) return fsys::current_path(ec);
    return exe.parent_path();
}

fsys::path findInstall() {
    if (fsys::path env = absoluteEnv("TOVAN_INSTALL_DIR"); !env.empty()) return env;
    fsys::path exeDir = executableFolder();
    if (fsys::path installed = (exeDir / ".." / "share" / "tovan").lexically_normal(); isFolder(installed)) {
        return installed;
    }
    std::error_code ec;
    for (fsys::path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
        if (isFolder(dir / "assets") && fsys::exists(dir / "CMakePresets.json", ec)) return dir / "assets";
        // The root's parent is the root itself, so the walk would never end without this stop.
        if (dir == dir.root_path()) break;
    }
    return exeDir / "assets";
}

fsys::path findStorage() {
    if (fsys::path env = absoluteEnv("TOVAN_STORAGE_DIR"); !env.empty()) return env;
    if (fsys::path xdg = absoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "tovan";
    return home() / ".local" / "share" / "tovan";
}

fsys::path findDocuments() {
    if (fsys::path env = absoluteEnv("TOVAN_DOCUMENTS_DIR"); !env.empty()) return env;
    if (fsys::path xdg = absoluteEnv("XDG_DOCUMENTS_DIR"); !xdg.empty()) return xdg;
    return home() / "Documents";
}

State& resolved() {
    State& s = state();
    if (!s.ready) Folders::init();
    return s;
}

}  // namespace

void Folders::init() {
    State& s = state();
    s.install = findInstall();
    s.storage = findStorage();
    s.documents = findDocuments();
    s.ready = true;
}

const fsys::path& Folders::install() {
    // The reference points into the shared state, so a later set or init changes what it shows;
    // copy the path to keep the old one.
    return resolved().install;
}
const fsys::path& Folders::storage() {
    return resolved().storage;
}
const fsys::path& Folders::documents() {
    return resolved().documents;
}

void Folders::setInstall(fsys::path folder) {
    // Resolving first matters: otherwise the first getter would run init and overwrite the folder
    // set here.
    resolved().install = std::move(folder);
}
void Folders::setStorage(fsys::path folder) {
    resolved().storage = std::move(folder);
}
void Folders::setDocuments(fsys::path folder) {
    resolved().documents = std::move(folder);
}

}  // namespace rt
