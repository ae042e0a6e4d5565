#include "runtime/io/LibraryPages.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace rt {
namespace {

uintptr_t pageSize() {
    static const auto size = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    return size;
}

const ElfW(Dyn) * dynamicOf(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info.dlpi_phdr[i];
        if (ph.p_type == PT_DYNAMIC) return reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + ph.p_vaddr);
    }
    return nullptr;
}

// An object whose code was relocated in place has written (private) pages
// there: advising them away would bring back the unrelocated file.
bool hasTextRelocations(const dl_phdr_info& info) {
    for (const ElfW(Dyn)* d = dynamicOf(info); d && d->d_tag != DT_NULL; ++d) {
        if (d->d_tag == DT_TEXTREL) return true;
        if (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL)) return true;
    }
    return false;
}

// Whether [from, to) shares a page with a writable segment of the object.
bool touchesWritable(const dl_phdr_info& info, uintptr_t from, uintptr_t to) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info.dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_W)) continue;
        const uintptr_t start = (info.dlpi_addr + ph.p_vaddr) & ~(pageSize() - 1);
        const uintptr_t end = info.dlpi_addr + ph.p_vaddr + ph.p_memsz;
        if (start < to && from < end) return true;
    }
    return false;
}

// Hands back the whole pages of [from, to) that lie in the object's read-only
// segments (all of them with from 0 and to the maximum); answers the bytes
// advised. Those pages were never written, so the file gives them back as
// they were.
size_t adviseReadOnly(const dl_phdr_info& info, uintptr_t from, uintptr_t to) {
    const uintptr_t page = pageSize();
    size_t advised = 0;
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info.dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || (ph.p_flags & PF_W) || ph.p_filesz == 0) continue;
        const uintptr_t start = std::max<uintptr_t>(info.dlpi_addr + ph.p_vaddr, from);
        const uintptr_t end = std::min<uintptr_t>(info.dlpi_addr + ph.p_vaddr + ph.p_filesz, to);
        // A partial page at either end belongs to something else.
        const bool wholeSegment =
            start == info.dlpi_addr + ph.p_vaddr && end == info.dlpi_addr + ph.p_vaddr + ph.p_filesz;
        const uintptr_t first = wholeSegment ? start & ~(page - 1) : (start + page - 1) & ~(page - 1);
        const uintptr_t last = wholeSegment ? (end + page - 1) & ~(page - 1) : end & ~(page - 1);
        if (first >= last || touchesWritable(info, first, last)) continue;
        if (madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0)
            advised += last - first;
    }
    return advised;
}

struct LeftSince {
    const std::vector<uintptr_t>* before;
    size_t advised = 0;
};

int releaseIfNew(dl_phdr_info* info, size_t, void* data) {
    auto& r = *static_cast<LeftSince*>(data);
    // The main program has no name and the vDSO is no file.
    if (!info->dlpi_name || !*info->dlpi_name || info->dlpi_addr == 0) return 0;
    if (std::binary_search(r.before->begin(), r.before->end(), uintptr_t(info->dlpi_addr))) return 0;
    if (hasTextRelocations(*info)) return 0;
    r.advised += adviseReadOnly(*info, 0, std::numeric_limits<uintptr_t>::max());
    return 0;
}

// The dynamic section's addresses: some the loader has already moved to the
// object's place, the others are still relative to it.
uintptr_t placed(const dl_phdr_info& info, uintptr_t value) {
    return value >= info.dlpi_addr ? value : info.dlpi_addr + value;
}

// The run of the object's static initialisers: the functions its init array
// names, which the linker keeps together, apart from the rest of the code. A
// stray entry (the C runtime's own, in the main code) is left out: the run
// ends where two entries lie further apart than any initialiser is long.
std::pair<uintptr_t, uintptr_t> initialisers(const dl_phdr_info& info) {
    constexpr uintptr_t LONGEST = 64 * 1024;
    uintptr_t array = 0;
    size_t bytes = 0;
    for (const ElfW(Dyn)* d = dynamicOf(info); d && d->d_tag != DT_NULL; ++d) {
        if (d->d_tag == DT_INIT_ARRAY) array = placed(info, d->d_un.d_ptr);
        if (d->d_tag == DT_INIT_ARRAYSZ) bytes = d->d_un.d_val;
    }
    if (!array || bytes < 2 * sizeof(uintptr_t)) return {0, 0};
    const auto* entries = reinterpret_cast<const uintptr_t*>(array);
    std::vector<uintptr_t> sorted(entries, entries + bytes / sizeof(uintptr_t));
    std::sort(sorted.begin(), sorted.end());
    std::pair<uintptr_t, uintptr_t> best{0, 0}, run{sorted.front(), sorted.front()};
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i] - sorted[i - 1] > LONGEST) run.first = sorted[i];
        run.second = sorted[i];
        if (run.second - run.first > best.second - best.first) best = run;
    }
    return best;
}

// The one object a release is for, by its load address, and what it gave back.
struct OneObject {
    uintptr_t base;
    size_t advised = 0;
};

int releaseLoadOnlyOf(dl_phdr_info* info, size_t, void* data) {
    auto& r = *static_cast<OneObject*>(data);
    if (info->dlpi_addr != r.base || hasTextRelocations(*info)) return 0;
    uintptr_t rela = 0;
    size_t relaBytes = 0;
    for (const ElfW(Dyn)* d = dynamicOf(*info); d && d->d_tag != DT_NULL; ++d) {
        if (d->d_tag == DT_RELA) rela = placed(*info, d->d_un.d_ptr);
        if (d->d_tag == DT_RELASZ) relaBytes = d->d_un.d_val;
    }
    if (rela && relaBytes) r.advised += adviseReadOnly(*info, rela, rela + relaBytes);
    const auto [first, last] = initialisers(*info);
    // Up to the last initialiser's start: its own length is not recorded.
    if (last > first) r.advised += adviseReadOnly(*info, first, last);
    return 1;
}

int releaseReadOnlyOf(dl_phdr_info* info, size_t, void* data) {
    auto& r = *static_cast<OneObject*>(data);
    if (info->dlpi_addr != r.base || hasTextRelocations(*info)) return 0;
    r.advised += adviseReadOnly(*info, 0, std::numeric_limits<uintptr_t>::max());
    return 1;
}

// The load address of the object opened as `handle`; false when there is none.
bool baseOf(void* handle, uintptr_t& base) {
    link_map* map = nullptr;
    if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return false;
    base = static_cast<uintptr_t>(map->l_addr);
    return true;
}

}  // namespace

std::vector<uintptr_t> LibraryPages::loaded() {
    std::vector<uintptr_t> bases;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            static_cast<std::vector<uintptr_t>*>(data)->push_back(info->dlpi_addr);
            return 0;
        },
        &bases);
    std::sort(bases.begin(), bases.end());
    return bases;
}

size_t LibraryPages::releaseLeftSince(const std::vector<uintptr_t>& before) {
    LeftSince r{&before};
    dl_iterate_phdr(releaseIfNew, &r);
    return r.advised;
}

size_t LibraryPages::releaseLoadOnly(void* handle) {
    OneObject r{0};
    if (!baseOf(handle, r.base)) return 0;
    dl_iterate_phdr(releaseLoadOnlyOf, &r);
    return r.advised;
}

size_t LibraryPages::releaseReadOnly(void* handle) {
    OneObject r{0};
    if (!baseOf(handle, r.base)) return 0;
    dl_iterate_phdr(releaseReadOnlyOf, &r);
    return r.advised;
}

}  // namespace rt
