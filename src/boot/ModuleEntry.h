#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"

// The one function every movie module exports, under a fixed C name: it
// makes the module's document object, which the one who loaded the module
// puts at the bottom of the stage, where it starts.
//
//     extern "C" void tovanModuleRoot(std::shared_ptr<rt::DisplayObject>* root) {
//         *root = std::make_shared<TovanLoad>();
//     }
using TovanModuleEntry = void (*)(std::shared_ptr<rt::DisplayObject>* root);
inline constexpr const char* TOVAN_MODULE_ENTRY = "tovanModuleRoot";
