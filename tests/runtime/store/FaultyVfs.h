#pragma once

#include <sqlite3.h>

// A SQLite file layer for tests that passes everything through to the
// system's own, except that reads of database files fail with an I/O error
// while failReads is set: a disk that stops answering for a while, and then
// recovers. Installing it makes it the default for every connection opened
// afterwards; uninstalling restores the system's.
class FaultyVfs {
public:
    static void install();
    static void uninstall();
    static inline bool failReads = false;
    static inline int failedReads = 0;
};
