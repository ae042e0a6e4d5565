#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

// The stub: the application's entry. Once on the stage it starts the loader
// module ("load", see ModuleLoader: the signed one in storage, else the
// install's) and puts the loader's document object at the bottom of the
// stage. It stays on the stage and shows nothing; because it looks in
// storage first, an update can replace the loader itself.
class TovanMain : public rt::Sprite {
public:
    static constexpr const char* LOAD_MODULE = "load";

    TovanMain();

    // The loader's document object; null until it started, or when no
    // loader module could be started (the log says why).
    const std::shared_ptr<rt::DisplayObject>& loader() const { return loader_; }

private:
    void onAddedToStage(rt::Event& event);

    std::shared_ptr<rt::DisplayObject> loader_;
};
