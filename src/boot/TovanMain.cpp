/*
 * Once on the stage, loads the loader module and places it at the bottom; a failure is logged and
 * leaves loader_ null.
 */
#include "boot/TovanMain.h"

#include "boot/ModuleLoader.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Log.h"

TovanMain::TovanMain() {
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::eventListener(this, &TovanMain::onAddedToStage));
}

void TovanMain::onAddedToStage(rt::Event&) {
    // Being added again keeps the loader that is already running.
    if (loader_) return;
    auto loader = ModuleLoader::load(LOAD_MODULE);
    if (!loader) {
        rt::log("stub", "cannot start the loader: " + loader.error());
        return;
    }
    loader_ = std::move(loader).value();
    stage()->addChildAt(loader_, 0);
}
