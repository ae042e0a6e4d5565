#include "engine/sound/QvSound.h"

#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/sound/SoundManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/display/Event.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

QvSound::QvSound(std::string url) : url_(std::move(url)) {}

QvSound::~QvSound() {
    // Nothing could stop these any more once the sound is gone.
    for (const auto& playback : soundChannelDict_) playback->stop();
}

void QvSound::loadUrl() {
    if (endsWith(url_, MP3)) {
        EventManager::addEventListener(LoadManager::eventOf(url_), rt::listener(this, &QvSound::onBytes));
        LoadManager::load(url_);
    } else if (endsWith(url_, SKIN)) {
        EventManager::addEventListener(UiLoader::eventOf(url_), rt::listener(this, &QvSound::onSkin));
        UiLoader::load(url_);
    }
}

void QvSound::onBytes(const rt::Value& answer) {
    EventManager::removeEventListener(LoadManager::eventOf(url_), rt::listener(this, &QvSound::onBytes));
    // A file that is missing stays silent; it is not asked for again.
    if (const rt::ByteArray* bytes = answer.asBytes()) decode(bytes->view());
}

void QvSound::onSkin(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(url_), rt::listener(this, &QvSound::onSkin));
    // A library that failed to load may still have come with an earlier
    // one that defines the class, so the answer itself is not looked at.
    std::string className = std::string(CLASS_NAME).append(fileName());
    auto file = rt::ClassRegistry::instance().soundFile(className);
    if (!file) return;
    auto bytes = rt::fs::readAll(*file);
    if (!bytes.ok()) return;
    decode(bytes.value());
}

std::string QvSound::fileName() const {
    size_t slash = url_.rfind('/');
    size_t from = slash == std::string::npos ? 0 : slash + 1;
    size_t to = url_.size() - SKIN.size();
    return from < to ? url_.substr(from, to - from) : std::string();
}

void QvSound::decode(std::span<const uint8_t> bytes) {
    // A machine without sound output (headless, or the device refused) runs
    // silent: nothing is wrong with the file.
    if (!rt::AudioDevice::isOpen()) return;
    auto decoded = rt::Sound::decode(bytes);
    if (!decoded.ok()) {
        rt::log("QvSound", url_ + " does not decode: " + decoded.error());
        return;
    }
    sound_ = decoded.value();
    loaded();
}

void QvSound::loaded() {
    isLoadOver_ = true;
    if (needPlay_) reStart();
}

void QvSound::start(int32_t loops, int32_t channel, bool isRepeat, bool isLoadOverPlay, bool isDel) {
    cancelFade();
    loops_ = loops;
    channel_ = channel;
    isRepeat_ = isRepeat;
    isLoadOverPlay_ = isLoadOverPlay;
    isDel_ = isDel;
    if (isFramePlay_) return;
    if (!isLoadOver_) {
        // A later request that does not wait withdraws an earlier one that did.
        needPlay_ = isLoadOverPlay;
        return;
    }
    // Playbacks already sounding keep their volume; this one takes the
    // channel's as it stands now.
    vol_ =
        channel == SoundManager::OTHER_CHANNEL ? SoundManager::otherVol : SoundManager::channelVol[channel];
    auto playback = sound_->play(0, loops, vol_);
    // No free output: the start is skipped.
    if (!playback) return;
    const rt::SoundChannel* raw = playback.get();
    playback->addEventListener(rt::SoundChannel::SOUND_COMPLETE,
                               rt::listener(this, [this, raw] { onPlaybackEnd(raw); }));
    soundChannelDict_.push_back(std::move(playback));
    ++playeringNum_;
    isFramePlay_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &QvSound::onFrame));
}

void QvSound::reStart() {
    start(loops_, channel_, isRepeat_, isLoadOverPlay_, isDel_);
}

void QvSound::onFrame(const rt::Value&) {
    isFramePlay_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &QvSound::onFrame));
}

void QvSound::onPlaybackEnd(const rt::SoundChannel* playback) {
    auto it = std::find_if(soundChannelDict_.begin(), soundChannelDict_.end(),
                           [playback](const auto& p) { return p.get() == playback; });
    if (it == soundChannelDict_.end()) return;
    soundChannelDict_.erase(it);
    --playeringNum_;
    if (playeringNum_ == 0) cancelFade();
    if (channel_ != SoundManager::OTHER_CHANNEL) {
        SoundManager::stop(std::static_pointer_cast<QvSound>(shared_from_this()));
    }
}

void QvSound::stop() {
    // Moved out first: stopping a playback may not call back into this list.
    auto playbacks = std::move(soundChannelDict_);
    soundChannelDict_.clear();
    for (const auto& playback : playbacks) playback->stop();
    playeringNum_ = 0;
    needPlay_ = false;
    cancelFade();
}

void QvSound::setVol(double value) {
    vol_ = value;
    for (const auto& playback : soundChannelDict_) playback->setVolume(value);
}

void QvSound::fadeOut(rt::Callback callBack) {
    fadeOuting_ = true;
    fadeCallBack_ = std::move(callBack);
    QvTween::to(shared_from_this(), FADE_TIME, {{"vol", 0}}, rt::listener(this, &QvSound::onFadeOver));
}

void QvSound::onFadeOver(const rt::Value&) {
    fadeOuting_ = false;
    rt::Callback callBack = std::move(fadeCallBack_);
    fadeCallBack_ = {};
    stop();
    if (callBack) callBack(rt::Value::null());
}

void QvSound::cancelFade() {
    if (!fadeOuting_) return;
    fadeOuting_ = false;
    fadeCallBack_ = {};
    QvTween::del(this);
}

bool QvSound::getTweenValue(std::string_view name, double& value) const {
    if (name != "vol") return false;
    value = vol_;
    return true;
}

void QvSound::setTweenValue(std::string_view name, double value) {
    if (name == "vol") setVol(value);
}
