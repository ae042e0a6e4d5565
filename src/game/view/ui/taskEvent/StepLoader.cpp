/*
 * Loads the files strictly in turn: next listens for the current file and requests it, onLoaded
 * stops listening, moves the index on and hands over the bytes with a callback to next, which
 * needs this loader still alive.
 */
#include "game/view/ui/taskEvent/StepLoader.h"

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"

void StepLoader::next() {
    if (index_ >= urls_.size()) {
        if (onEnd_) onEnd_();
        return;
    }
    const std::string& url = urls_[index_];
    // The loader may answer inside load().
    EventManager::addEventListener(LoadManager::eventOf(url), rt::listener(this, &StepLoader::onLoaded));
    LoadManager::load(url);
}

void StepLoader::onLoaded(const rt::Value& bytes) {
    const std::string url = urls_[index_];
    EventManager::removeEventListener(LoadManager::eventOf(url), rt::listener(this, &StepLoader::onLoaded));
    ++index_;
    onFile_(url, bytes, [this] { next(); });
}
