#include "ArtFamily.h"

#include <algorithm>

namespace artgen {

namespace {

// A function-local list: registrars run during static initialisation, in
// whatever order the files were linked.
std::vector<const ArtFamily*>& registered() {
    static std::vector<const ArtFamily*> families;
    return families;
}

}  // namespace

void ArtFamily::add(const ArtFamily* family) {
    registered().push_back(family);
}

std::vector<const ArtFamily*> ArtFamily::all() {
    std::vector<const ArtFamily*> families = registered();
    std::sort(families.begin(), families.end(),
              [](const ArtFamily* a, const ArtFamily* b) { return a->name() < b->name(); });
    return families;
}

}  // namespace artgen
