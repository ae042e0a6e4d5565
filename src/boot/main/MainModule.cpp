// The game module: its document object is TovanKimbo, the channel build's.
#include <memory>

#include "boot/ModuleEntry.h"
#include "boot/TovanKimbo.h"

extern "C" __attribute__((visibility("default"))) void tovanModuleRoot(
    std::shared_ptr<rt::DisplayObject>* root) {
    *root = std::make_shared<TovanKimbo>();
}
