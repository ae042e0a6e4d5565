#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/native/Extension.h"

namespace rt::native {

// Where the client gets an extension context by its extension id, as the
// runtime's createExtensionContext does. The local extensions register their factories
// at start-up; tests register recording fakes instead. An id with no factory
// gives null, which is how a missing native side looks to its adapter.
class ExtensionRegistry {
public:
    using Factory = std::function<std::shared_ptr<Extension>(std::string_view contextType)>;

    // Replaces any earlier factory for the id; an empty factory removes it.
    static void setFactory(std::string_view extensionId, Factory factory);
    static std::shared_ptr<Extension> create(std::string_view extensionId, std::string_view contextType);
    // Forgets every factory.
    static void reset();
};

}  // namespace rt::native
