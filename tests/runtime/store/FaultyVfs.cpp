/*
 * Wraps SQLite's default VFS in one that forwards file calls to it and can make reads of the main
 * database fail on demand. install() copies the real VFS and replaces its xOpen, which gives each
 * opened file the method table below; those methods find the real file behind ours and pass the
 * call on. The switch and the counter are static, so they act on all connections opened through
 * this layer.
 */
#include "FaultyVfs.h"

#include <cstring>

namespace {

// Null until the first install and kept from then on. Looking it up again while ours is the
// default would find faultyVfs, and its xOpen would call itself.
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs faultyVfs;

// Our file: the methods SQLite calls, followed by the real layer's file.
struct FaultyFile {
    // Must stay the first member: SQLite passes a sqlite3_file*, which is cast back to FaultyFile.
    sqlite3_file base;
    sqlite3_file* real;
    // Set for main database files only, so journal and WAL reads still succeed while failReads is
    // on.
    bool isDatabase;
};

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<FaultyFile*>(f)->real;
}

int xClose(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
int xRead(sqlite3_file* f, void* out, int n, sqlite3_int64 offset) {
    if (FaultyVfs::failReads && reinterpret_cast<FaultyFile*>(f)->isDatabase) {
        ++FaultyVfs::failedReads;
        return SQLITE_IOERR_READ;
    }
    return real(f)->pMethods->xRead(real(f), out, n, offset);
}
int xWrite(sqlite3_file* f, const void* in, int n, sqlite3_int64 offset) {
    return real(f)->pMethods->xWrite(real(f), in, n, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int xUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
// No memory-mapped pages: every page comes through xRead.
int xFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Filled by position, so the order must be that of sqlite3_io_methods. Version 3 is what makes
// SQLite look at xFetch and xUnfetch.
const sqlite3_io_methods methods = {3,
                                    xClose,
                                    xRead,
                                    xWrite,
                                    xTruncate,
                                    xSync,
                                    xFileSize,
                                    xLock,
                                    xUnlock,
                                    xCheckReservedLock,
                                    xFileControl,
                                    xSectorSize,
                                    xDeviceCharacteristics,
                                    xShmMap,
                                    xShmLock,
                                    xShmBarrier,
                                    xShmUnmap,
                                    xFetch,
                                    xUnfetch};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<FaultyFile*>(file);
    // The real file lives directly behind ours in the block SQLite allocated, which szOsFile made
    // big enough for both.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    ours->isDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // The real layer gets its own VFS pointer, not ours.
    int rc = realVfs->xOpen(realVfs, name, ours->real, flags, outFlags);
    // Null methods tell SQLite that there is nothing to close after a failed open.
    ours->base.pMethods = rc == SQLITE_OK ? &methods : nullptr;
    return rc;
}

}  // namespace

void FaultyVfs::install() {
    if (!realVfs) {
        realVfs = sqlite3_vfs_find(nullptr);
        // The copy keeps the real layer's other functions, such as delete and access.
        faultyVfs = *realVfs;
        faultyVfs.zName = "faulty";
        faultyVfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + realVfs->szOsFile;
        faultyVfs.xOpen = xOpen;
        faultyVfs.pNext = nullptr;
    }
    sqlite3_vfs_register(&faultyVfs, 1);
    failReads = false;
    failedReads = 0;
}

void FaultyVfs::uninstall() {
    failReads = false;
    sqlite3_vfs_unregister(&faultyVfs);
    // Connections still open keep using faultyVfs, which is static and, with failReads cleared,
    // reads normally.
    if (realVfs) sqlite3_vfs_register(realVfs, 1);
}
