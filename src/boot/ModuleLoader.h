#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "boot/ModuleFile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Result.h"

// Finds and starts the movie modules of the start-up chain: the stub starts
// the loader ("load"), the loader starts the game ("main").
//
// A module is looked for in the storage folder first, where updates put
// new ones, and there it counts only with a valid signature (ModuleSignature)
// against the install's key, made for its own file name and for a version no
// older than the installed module's (the version in the install's own
// signature file, 0 without one); an unsigned, altered, renamed or older one
// is refused, logged, and the install's module is used instead. The install's modules and its
// key lie in the module folder, beside the executable.
//
// Modules are opened with dlopen(RTLD_NOW | RTLD_GLOBAL) and never closed.
// RTLD_GLOBAL makes every class that two modules both contain resolve to
// the copy loaded first, so values the loader sets on a shared class (the
// script choice, the device identity) are the values the game reads. A
// module taken from storage is loaded from a sealed in-memory copy of the
// bytes whose signature was checked, so the file cannot be swapped between
// the check and the load.
//
// Tests replace the last step, opening and starting, with setOpener; the
// choice of file is always the real one.
class ModuleLoader {
public:
    static constexpr std::string_view MODULE_EXTENSION = ".so";

    using Root = std::shared_ptr<rt::DisplayObject>;
    using Opener = std::function<rt::Result<Root>(const ModuleFile&)>;

    // The module of that base name to run, or why there is none.
    static rt::Result<ModuleFile> find(std::string_view baseName);
    // find, then open and start it; the answer is the module's document object.
    static rt::Result<Root> load(std::string_view baseName);

    // dlopen of the module; the handle is the dynamic linker's.
    static rt::Result<void*> open(const ModuleFile& module);
    // Calls the module's entry (see ModuleEntry.h) and answers its document object.
    static rt::Result<Root> startModule(void* handle);

    // The folder of the install's modules and key: the executable's folder
    // unless set. An empty folder restores that.
    static std::filesystem::path installFolder();
    static void setInstallFolder(std::filesystem::path folder);
    // An empty opener restores the real one.
    static void setOpener(Opener opener);

private:
    static std::filesystem::path fileName(std::string_view baseName);
    // Nothing when storage holds no such module; a failure when it holds one
    // that is refused.
    static rt::Result<std::optional<ModuleFile>> fromStorage(std::string_view baseName);
    static uint64_t installedVersion(std::string_view baseName);
    static rt::Result<Root> openAndStart(const ModuleFile& module);
};
