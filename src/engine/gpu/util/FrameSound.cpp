/*
 * Passes each URL synchronously to the hook stored by the latest setHooks call, which replaces
 * both; an empty hook is skipped.
 */
#include "engine/gpu/util/FrameSound.h"

#include <utility>

FrameSound::Hook FrameSound::load_;
FrameSound::Hook FrameSound::play_;

void FrameSound::setHooks(Hook load, Hook play) {
    load_ = std::move(load);
    play_ = std::move(play);
}

void FrameSound::load(std::string_view url) {
    if (load_) load_(url);
}

void FrameSound::play(std::string_view url) {
    if (play_) play_(url);
}
