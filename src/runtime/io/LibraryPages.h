#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

// Pages of shared objects that nothing reads any more, handed back to the
// kernel. Some libraries can never be unloaded (OpenSSL's and p11-kit's are
// marked so), so closing the library that brought them leaves them mapped,
// with every page their initialisation ran still resident although nothing
// calls them until the library is opened again. And an object's relocation
// records and static initialisers are read and run once, while the dynamic
// loader maps it. Only read-only segments are advised (code and constants,
// never written; an object with text relocations is left alone): the page
// cache keeps the file, and a later use faults back what it reads.
//
//     auto before = LibraryPages::loaded();
//     void* h = dlopen(...); ...; dlclose(h);
//     LibraryPages::releaseLeftSince(before);
class LibraryPages {
public:
    // The load addresses of the objects mapped now, sorted.
    static std::vector<uintptr_t> loaded();
    // Hands back the read-only segments of every object mapped now that was
    // not in `before`; answers how many bytes it advised.
    static size_t releaseLeftSince(const std::vector<uintptr_t>& before);
    // Hands back what the object opened as `handle` read only while it was
    // being loaded: its relocation records and its static initialisers (the
    // run of code its init array names, which the linker keeps apart), read
    // and run once by the dynamic loader. Answers the bytes advised.
    static size_t releaseLoadOnly(void* handle);
    // Hands back every read-only page of the object opened as `handle`: its
    // code and constants. Answers the bytes advised.
    static size_t releaseReadOnly(void* handle);
};

}  // namespace rt
