#pragma once

#include <functional>
#include <string_view>

// Where the sprite layer sends the sounds attached to animation frames: the
// texture cache preloads each frame's sound when it builds the frames, and a
// sprite that shows such a frame while playing asks for it on every pass.
//
// The sound service installs the two hooks at start-up:
//
//     FrameSound::setHooks([](std::string_view url) { SoundManager::load(url); },
//                          [](std::string_view url) { SoundManager::play(url, 1, -1, true, false); });
//
// Until then both calls do nothing, so sprites draw with no sound service.
// The play hook is on the per-frame path: it must not start a sound that is
// not loaded yet, and should not start one twice in one display frame.
class FrameSound {
public:
    using Hook = std::function<void(std::string_view url)>;

    static void setHooks(Hook load, Hook play);
    static void load(std::string_view url);
    static void play(std::string_view url);

private:
    static Hook load_;
    static Hook play_;
};
