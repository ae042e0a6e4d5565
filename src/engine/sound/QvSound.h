#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

// One sound file of the client, made once by SoundManager and kept in its
// pool: it loads the file, remembers how it was last started, and owns the
// playbacks it started. Callers get it from SoundManager::play and hand it
// back to SoundManager::stop; they may fade it out and set its volume.
//
// The file is chosen by the URL's last four characters: ".mp3" is read as
// bytes through LoadManager, ".skn" is a skin library (loaded through
// UiLoader) whose sound class "asset.sound." + file name points at the MP3.
// Any other ending, a file that cannot be read or decoded, or a library
// without the class leave the sound silent for as long as it lives, and the
// requests that waited are dropped.
//
// A file starts at most once per display frame: sounds attached to animation
// frames are requested at every drawing of the frame and must not pile up.
//
// "vol" is a tween property, so fadeOut runs on QvTween, which holds the
// sound while it fades.
class QvSound : public rt::Object, public ITweenTarget {
public:
    static constexpr std::string_view CLASS_NAME = "asset.sound.";
    static constexpr std::string_view MP3 = ".mp3";
    static constexpr std::string_view SKIN = ".skn";
    static constexpr int FADE_TIME = 1000;

    explicit QvSound(std::string url);
    ~QvSound() override;

    // Tweens vol to 0 over FADE_TIME ms, then stops the sound (it stays in its
    // channel's stack) and calls callBack with null. A start or stop first
    // cancels the fade, and callBack is not called.
    void fadeOut(rt::Callback callBack = {});
    double vol() const { return vol_; }
    // Applies at once to every playback; each start resets it.
    void setVol(double value);

    const std::string& url() const { return url_; }
    int32_t playeringNum() const { return playeringNum_; }
    bool isLoadOver() const { return isLoadOver_; }
    bool isDel() const { return isDel_; }
    int32_t channel() const { return channel_; }
    int32_t loops() const { return loops_; }
    bool fadeOuting() const { return fadeOuting_; }
    const std::vector<std::shared_ptr<rt::SoundChannel>>& soundChannelDict() const {
        return soundChannelDict_;
    }

    bool getTweenValue(std::string_view name, double& value) const override;
    void setTweenValue(std::string_view name, double value) override;

private:
    friend class SoundManager;

    void loadUrl();
    void start(int32_t loops, int32_t channel, bool isRepeat, bool isLoadOverPlay, bool isDel);
    void reStart();
    void stop();

    void onBytes(const rt::Value& answer);
    void onSkin(const rt::Value& answer);
    void decode(std::span<const uint8_t> bytes);
    void loaded();
    void onFrame(const rt::Value&);
    void onPlaybackEnd(const rt::SoundChannel* playback);
    void onFadeOver(const rt::Value&);
    void cancelFade();
    std::string fileName() const;

    std::string url_;
    std::shared_ptr<rt::Sound> sound_;
    bool isLoadOver_ = false;
    bool needPlay_ = false;
    int32_t loops_ = 1;
    int32_t channel_ = -1;
    bool isRepeat_ = false;
    bool isLoadOverPlay_ = false;
    bool isDel_ = false;
    std::vector<std::shared_ptr<rt::SoundChannel>> soundChannelDict_;
    int32_t playeringNum_ = 0;
    double vol_ = 1;
    bool isFramePlay_ = false;
    bool fadeOuting_ = false;
    rt::Callback fadeCallBack_;
};
