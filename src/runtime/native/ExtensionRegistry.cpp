/*
 * Keeps one process-wide table from extension id to factory; create looks up the id and runs its
 * factory on each call, storing no extension itself, so the caller gets whatever that factory
 * returns.
 */
#include "runtime/native/ExtensionRegistry.h"

#include <map>
#include <utility>

namespace rt::native {
namespace {

std::map<std::string, ExtensionRegistry::Factory, std::less<>>& factories() {
    // Built on first use, so a setFactory call made during static initialization elsewhere still
    // finds a constructed map.
    static std::map<std::string, ExtensionRegistry::Factory, std::less<>> all;
    return all;
}

}  // namespace

void ExtensionRegistry::setFactory(std::string_view extensionId, Factory factory) {
    if (!factory) {
        if (auto it = factories().find(extensionId); it != factories().end()) factories().erase(it);
        return;
    }
    factories().insert_or_assign(std::string(extensionId), std::move(factory));
}

std::shared_ptr<Extension> ExtensionRegistry::create(std::string_view extensionId,
                                                     std::string_view contextType) {
    auto it = factories().find(extensionId);
    if (it == factories().end()) return nullptr;
    return it->second(contextType);
}

void ExtensionRegistry::reset() {
    factories().clear();
}

}  // namespace rt::native
