#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "game/view/ui/taskEvent/StepLoader.h"
#include "runtime/display/DisplayObject.h"

// The script pool of a 2D cartoon (doId 3): each Step's url names a movie
// under the asset folder, a skin library whose first class is the movie's
// root clip. The movies load one after another, and each root clip is kept
// stopped in mcPool under its path. Movies are declarative skins: they
// carry no code.
class CartoonPool : public BaseTaskEventPool {
public:
    CartoonPool() : BaseTaskEventPool("play_") {}

    std::unordered_map<std::string, std::shared_ptr<rt::DisplayObject>> mcPool;

    void loadContent() override;

private:
    void onMovie(const std::string& url, const rt::Value& bytes);

    std::shared_ptr<StepLoader> steps_;
};
