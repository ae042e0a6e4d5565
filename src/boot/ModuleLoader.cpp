/*
 * Picks a module file, checks it and turns it into a document object. load asks find, which tries
 * fromStorage and falls back to the installed file; the chosen ModuleFile then goes to the opener
 * if one is set, otherwise through open and startModule. The stored module is read once, and those
 * bytes are verified, sealed and mapped, so they travel inside ModuleFile. The folder override and
 * the opener are process-wide statics: a set value holds for every later call until it is
 * replaced.
 */
#include "boot/ModuleLoader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <utility>

#include "boot/ModuleEntry.h"
#include "boot/ModuleSignature.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/LibraryPages.h"
#include "runtime/io/Log.h"

namespace fsys = std::filesystem;

namespace {

// An empty path means no override. Being local to the function, the static is built on first use,
// so other static initialisers may call this too.
fsys::path& installOverride() {
    static fsys::path folder;
    return folder;
}

ModuleLoader::Opener& opener() {
    static ModuleLoader::Opener o;
    return o;
}

// A sealed anonymous file holding exactly the checked bytes.
rt::Result<int> sealedCopy(const ModuleFile& module) {
    // Without MFD_ALLOW_SEALING the F_ADD_SEALS call below would be refused. The name given here
    // is only a label for debugging.
    int fd = memfd_create(module.path.filename().c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return rt::Result<int>::failure(rt::ErrorKind::Io,
                                        "memfd_create: " + std::system_category().message(errno));
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop advances by what was accepted; an
    // interrupted call is repeated with nothing lost.
    while (done < module.bytes.size()) {
        ssize_t n = ::write(fd, module.bytes.data() + done, module.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The reason is taken before close, which may overwrite errno.
            std::string reason = std::system_category().message(errno);
            ::close(fd);
            return rt::Result<int>::failure(rt::ErrorKind::Io, "cannot copy module: " + reason);
        }
        done += static_cast<size_t>(n);
    }
    // The seals come after the last write, because F_SEAL_WRITE ends writing for good. Shrink and
    // grow fix the size, and F_SEAL_SEAL fixes the set of seals itself.
    if (fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        std::string reason = std::system_category().message(errno);
        ::close(fd);
        return rt::Result<int>::failure(rt::ErrorKind::Io, "cannot seal module copy: " + reason);
    }
    // The caller owns the descriptor from here on and has to close it.
    return rt::Result<int>::success(fd);
}

}  // namespace

fsys::path ModuleLoader::fileName(std::string_view baseName) {
    return std::string(baseName) + std::string(MODULE_EXTENSION);
}

fsys::path ModuleLoader::installFolder() {
    if (!installOverride().empty()) return installOverride();
    std::error_code ec;
    fsys::path exe = fsys::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the working directory stands in for the executable's folder.
    return ec ? fsys::current_path(ec) : exe.parent_path();
}

void ModuleLoader::setInstallFolder(fsys::path folder) {
    installOverride() = std::move(folder);
}

void ModuleLoader::setOpener(Opener o) {
    opener() = std::move(o);
}

rt::Result<std::optional<ModuleFile>> ModuleLoader::fromStorage(std::string_view baseName) {
    using Out = rt::Result<std::optional<ModuleFile>>;
    // A path that within rejects counts the same as an absent file: nothing stored, so find moves
    // on to the installed module without logging a refusal.
    auto file = rt::fs::within(rt::Folders::storage(), fileName(baseName).string());
    if (!file || !rt::fs::exists(file.value())) return Out::success(std::nullopt);
    auto bytes = rt::fs::readAll(file.value());
    if (!bytes) return Out::failure(bytes.kind(), "unreadable: " + bytes.error());
    fsys::path sigFile = file.value();
    // += appends to the file name itself, "load.so" becoming "load.so.sig"; / would make a path
    // below the module.
    sigFile += std::string(ModuleSignature::SIGNATURE_SUFFIX);
    auto signatureFile = rt::fs::readAll(sigFile);
    if (!signatureFile) return Out::failure(signatureFile.kind(), "no signature");
    auto signature = ModuleSignature::parseFile(signatureFile.value());
    if (!signature) return Out::failure(signature);
    // The key comes from the install folder, not from storage, so an update cannot bring its own
    // key along with its module.
    auto key = ModuleSignature::readPublicKey(installFolder() / ModuleSignature::PUBLIC_KEY_FILE);
    if (!key) return Out::failure(key);
    const std::string name = fileName(baseName).string();
    // The name is built from the requested base name, the same way as the path, so a module signed
    // as "load.so" fails here when "main" is asked for.
    if (!ModuleSignature::verify(name, bytes.value(), signature.value(), key.value())) {
        return Out::failure(rt::ErrorKind::Malformed, "signature does not verify");
    }
    // A validly signed old release must not come back in place of a newer
    // installed one.
    const uint64_t installed = installedVersion(baseName);
    // The version is compared only after verify, which covers it; before that it is just a number
    // in a file. An equal version passes: with 5 installed, a stored 5 runs and a stored 4 is
    // refused.
    if (signature.value().version < installed) {
        return Out::failure("version " + std::to_string(signature.value().version) +
                            " is older than the installed " + std::to_string(installed));
    }
    return Out::success(ModuleFile{file.value(), true, std::move(bytes).value()});
}

uint64_t ModuleLoader::installedVersion(std::string_view baseName) {
    fsys::path sigFile = installFolder() / fileName(baseName);
    sigFile += std::string(ModuleSignature::SIGNATURE_SUFFIX);
    auto file = rt::fs::readAll(sigFile);
    // A missing or malformed signature file gives 0, and no stored version is below 0, so the age
    // check then refuses nothing.
    if (!file) return 0;
    auto signature = ModuleSignature::parseFile(file.value());
    return signature ? signature.value().version : 0;
}

rt::Result<ModuleFile> ModuleLoader::find(std::string_view baseName) {
    auto stored = fromStorage(baseName);
    // Two layers are tested: the result succeeded, and it holds a module. Success with an empty
    // optional falls through silently, while a failure is logged below and then falls through as
    // well.
    if (stored && stored.value()) return rt::Result<ModuleFile>::success(std::move(*stored.value()));
    if (!stored) {
        rt::log("module",
                "refused " + fileName(baseName).string() + " of the storage folder: " + stored.error());
    }
    fsys::path installed = installFolder() / fileName(baseName);
    if (!rt::fs::size(installed)) {
        return rt::Result<ModuleFile>::failure(rt::ErrorKind::Io, "no module " + fileName(baseName).string() +
                                                                      " in " + installFolder().string());
    }
    // fromStorage is false and the bytes stay empty, which makes open load this module by its
    // path.
    return rt::Result<ModuleFile>::success({installed, false, {}});
}

rt::Result<ModuleLoader::Root> ModuleLoader::load(std::string_view baseName) {
    auto module = find(baseName);
    if (!module) return rt::Result<Root>::failure(module);
    // find has already run, so a replaced opener receives the same choice of file as the real one.
    return opener() ? opener()(module.value()) : openAndStart(module.value());
}

rt::Result<ModuleLoader::Root> ModuleLoader::openAndStart(const ModuleFile& module) {
    auto handle = open(module);
    if (!handle) return rt::Result<Root>::failure(handle);
    // Its relocations are applied and its static initialisers have run: a
    // module's copy of the game's classes brings a megabyte of each, read
    // once and resident for the rest of the run otherwise.
    rt::LibraryPages::releaseLoadOnly(handle.value());
    return startModule(handle.value());
}

rt::Result<void*> ModuleLoader::open(const ModuleFile& module) {
    // RTLD_NOW resolves every function symbol during dlopen, so a missing one fails here with a
    // message instead of at its first call.
    constexpr int flags = RTLD_NOW | RTLD_GLOBAL;
    if (!module.fromStorage) {
        void* handle = dlopen(module.path.c_str(), flags);
        if (!handle) return rt::Result<void*>::failure(dlerror());
        return rt::Result<void*>::success(handle);
    }
    auto fd = sealedCopy(module);
    if (!fd) return rt::Result<void*>::failure(fd);
    // dlopen takes a path, not a descriptor; this entry names the sealed copy for as long as the
    // descriptor is open, so close must wait until dlopen has returned.
    std::string path = "/proc/self/fd/" + std::to_string(fd.value());
    void* handle = dlopen(path.c_str(), flags);
    // dlerror is asked only after a failure, since it returns null when there is no error and a
    // string cannot be built from null.
    std::string reason = handle ? "" : dlerror();
    // The mapping keeps the copy alive; the descriptor is no longer needed.
    ::close(fd.value());
    if (!handle) return rt::Result<void*>::failure(reason);
    return rt::Result<void*>::success(handle);
}

rt::Result<ModuleLoader::Root> ModuleLoader::startModule(void* handle) {
    // dlsym on the module's own handle finds its own entry first, though
    // every module exports one under the same name.
    auto entry = reinterpret_cast<TovanModuleEntry>(dlsym(handle, TOVAN_MODULE_ENTRY));
    // Reached after the module's static initialisers have run; a failure here leaves the library
    // loaded.
    if (!entry)
        return rt::Result<Root>::failure(rt::ErrorKind::Malformed,
                                         std::string("no entry ") + TOVAN_MODULE_ENTRY);
    Root root;
    // The entry has C linkage and returns void, so it hands over the object by filling root; a
    // root left null is reported as a failure.
    entry(&root);
    if (!root) return rt::Result<Root>::failure("the module made no document object");
    return rt::Result<Root>::success(std::move(root));
}
