// The loader module: its document object is TovanLoad.
#include <memory>

#include "boot/ModuleEntry.h"
#include "boot/TovanLoad.h"

extern "C" __attribute__((visibility("default"))) void tovanModuleRoot(
    std::shared_ptr<rt::DisplayObject>* root) {
    *root = std::make_shared<TovanLoad>();
}
