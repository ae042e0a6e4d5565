/*
 * Keeps a pool of sounds keyed by full URL and decides which of them may be heard on each channel.
 * A play request finds or creates the sound in the pool, then either starts it directly on the
 * effects channel or puts it in front of its channel's stack after silencing the one there.
 * Stopping the front sound restarts the next. QvSound calls back into stop when a playback ends by
 * itself, so both ways of ending share one path. init sets the base URL that prefixes every path.
 */
#include "engine/sound/SoundManager.h"

#include <algorithm>
#include <limits>

#include "engine/system/StageManager.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Log.h"

namespace {

// Adding and removing each build a fresh listener, so removal relies on two listeners made from
// the same function comparing equal.
rt::EventListener stageListener(void (*fn)(rt::Event&)) {
    return rt::EventListener::function(fn);
}

}  // namespace

void SoundManager::init(std::string_view url) {
    // Must come before stage_ is overwritten below, because it finds the previous stage through
    // that pointer.
    stopListening();
    for (const auto& [path, sound] : soundPool_) sound->stop();
    soundPool_.clear();
    for (Stack& stack : channelList) stack.clear();
    channelVol = {1, 1, 1};
    otherVol = 1;
    url_ = url;
    stage_ = StageManager::stage;
    if (StageManager::stage) {
        StageManager::stage->addEventListener(rt::Event::DEACTIVATE,
                                              stageListener(&SoundManager::onDeactivate));
    }
}

void SoundManager::stopListening() {
    if (auto stage = stage_.lock()) {
        stage->removeEventListener(rt::Event::DEACTIVATE, stageListener(&SoundManager::onDeactivate));
        // ACTIVATE is registered only between a deactivation and the return, but init may run in
        // that gap.
        stage->removeEventListener(rt::Event::ACTIVATE, stageListener(&SoundManager::onActivate));
    }
    stage_.reset();
}

void SoundManager::load(std::string_view path) {
    std::string full = url_ + std::string(path);
    if (soundPool_.contains(full)) return;
    auto sound = std::make_shared<QvSound>(full);
    soundPool_.emplace(full, sound);
    sound->loadUrl();
}

bool SoundManager::inPool(std::string_view path) {
    return soundPool_.contains(url_ + std::string(path));
}

std::shared_ptr<QvSound> SoundManager::play(std::string_view path, int32_t loops, int32_t channel,
                                            bool isRepeat, bool isLoadOverPlay, bool isDel) {
    // The range check also guards the array index further down: channelList has no slot for -1 or
    // 3.
    if ((!isLoadOverPlay && isDel) || channel < OTHER_CHANNEL || channel > CHANNEL_2) {
        rt::log("SoundManager", PLAY_ERROR);
        return nullptr;
    }
    std::string full = url_ + std::string(path);
    if (loops == 0) loops = std::numeric_limits<int32_t>::max();

    std::shared_ptr<QvSound> sound;
    if (auto it = soundPool_.find(full); it != soundPool_.end()) {
        sound = it->second;
    } else {
        // In the pool before loading starts, so a listener of an answer that
        // comes at once finds this object.
        sound = std::make_shared<QvSound>(full);
        soundPool_.emplace(full, sound);
        sound->loadUrl();
    }

    if (channel == OTHER_CHANNEL) {
        sound->start(loops, channel, isRepeat, isLoadOverPlay, isDel);
        return sound;
    }
    Stack& stack = channelList[channel];
    // A request for the sound already in front falls through both branches: it plays on, and the
    // new loops and flags are not taken over.
    if (stack.empty()) {
        sound->start(loops, channel, isRepeat, isLoadOverPlay, isDel);
        stack.push_back(sound);
    } else if (stack.front() != sound) {
        // A covered track that still waits for its file must not start
        // beneath the new one when the file arrives.
        const auto& top = stack.front();
        if (top->playeringNum() > 0 || top->needPlay_) top->stop();
        // Removing the sound first keeps it in the stack at most once. With A in front of B,
        // playing B stops A and turns [A, B] into [B, A].
        stack.erase(std::remove(stack.begin(), stack.end(), sound), stack.end());
        stack.insert(stack.begin(), sound);
        sound->start(loops, channel, isRepeat, isLoadOverPlay, isDel);
    }
    return sound;
}

void SoundManager::stop(const std::shared_ptr<QvSound>& sound) {
    if (!sound) return;
    // Held here: the pool or the stack may have been the last owner.
    std::shared_ptr<QvSound> keep = sound;
    int32_t channel = keep->channel();
    if (channel >= BG_CHANNEL && channel <= CHANNEL_2) {
        Stack& stack = channelList[channel];
        auto it = std::find(stack.begin(), stack.end(), keep);
        if (it != stack.end()) {
            bool wasTop = it == stack.begin();
            size_t before = stack.size();
            stack.erase(it);
            // Only the front sound is audible, so a covered one just leaves the stack. From [B,
            // A], stopping B leaves [A] and restarts A with its remembered settings, while
            // stopping A leaves B playing undisturbed.
            if (wasTop) {
                keep->stop();
                if (before >= 2) stack.front()->reStart();
            }
        }
    } else {
        keep->stop();
    }
    if (keep->isDel()) {
        auto it = soundPool_.find(keep->url());
        // The identity check matters because the pool may by now hold a newer object under the
        // same URL, which must stay.
        if (it != soundPool_.end() && it->second == keep) soundPool_.erase(it);
    }
}

void SoundManager::setChannelVol(int32_t channel, double vol) {
    if (channel == OTHER_CHANNEL) {
        otherVol = vol;
        return;
    }
    if (channel < BG_CHANNEL || channel > CHANNEL_2) return;
    channelVol[channel] = vol;
    // Covered sounds need no update, since start reads the channel's volume when they come to the
    // front again.
    if (!channelList[channel].empty()) channelList[channel].front()->setVol(vol);
}

void SoundManager::setVol(double vol) {
    rt::AudioDevice::setMasterVolume(vol);
}

double SoundManager::getVol() {
    return rt::AudioDevice::masterVolume();
}

void SoundManager::onDeactivate(rt::Event&) {
    Stack& music = channelList[BG_CHANNEL];
    if (music.empty()) return;
    // The track is silenced but stays in its stack, which is how onActivate finds it again.
    music.front()->stop();
    if (auto stage = stage_.lock()) {
        stage->addEventListener(rt::Event::ACTIVATE, stageListener(&SoundManager::onActivate));
    }
}

void SoundManager::onActivate(rt::Event&) {
    if (auto stage = stage_.lock()) {
        stage->removeEventListener(rt::Event::ACTIVATE, stageListener(&SoundManager::onActivate));
    }
    Stack& music = channelList[BG_CHANNEL];
    // Another track may have been started while the application was in the background. Restarting
    // one that already sounds would lay a second playback over it.
    if (!music.empty() && music.front()->playeringNum() == 0) music.front()->reStart();
}
