#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sound/QvSound.h"
#include "runtime/display/DisplayFwd.h"

namespace rt {
class Event;
}

// All sound of the client goes through here: one QvSound per file for the
// whole run, and four channels.
//
//     music_ = SoundManager::play("sound/fight.mp3", 0, SoundManager::BG_CHANNEL, false, true);
//     ...
//     SoundManager::stop(music_);  // the track beneath plays again
//     SoundManager::play("sound/strengthen.mp3", 1, SoundManager::OTHER_CHANNEL, false, true);
//
// Channels 0 to 2 are stacks whose element 0 plays and whose others wait
// silently in the order they were covered: a screen plays its track on top
// of channel 0 (background music) and stopping it resumes the one beneath
// from its beginning; a track that ends by itself leaves its stack the same
// way. Channel -1 (effects) plays sounds side by side. Paths are relative to
// the asset base URL given to init.
//
// When the application goes to the background the track on top of channel 0
// stops, and it starts again from its beginning when the application comes
// back. Effects and channels 1 and 2 are left alone.
class SoundManager {
public:
    static constexpr int32_t BG_CHANNEL = 0;
    static constexpr int32_t CHANNEL_1 = 1;
    static constexpr int32_t CHANNEL_2 = 2;
    static constexpr int32_t OTHER_CHANNEL = -1;
    static constexpr std::string_view PLAY_ERROR = "SoundManager play 参数错误";

    using Stack = std::vector<std::shared_ptr<QvSound>>;

    // The player's sound settings read the top of channel 0 and write the
    // volumes directly.
    static inline std::array<Stack, 3> channelList;
    static inline std::array<double, 3> channelVol = {1, 1, 1};
    static inline double otherVol = 1;

    // Empties the pool and the stacks (stopping what they play), puts the
    // volumes back to 1 and listens for the deactivation of the stage of
    // StageManager.
    static void init(std::string_view url);
    // Starts loading the file unless the pool has it; nothing plays.
    static void load(std::string_view path);
    // loops 0 is endless. isLoadOverPlay: play once the file is ready when it
    // is not yet (else the request is dropped). isDel: drop the sound from the
    // pool when it is stopped, so the next play fetches the file again.
    // Null, with PLAY_ERROR in the log, for isDel without isLoadOverPlay or a
    // channel other than -1 to 2.
    static std::shared_ptr<QvSound> play(std::string_view path, int32_t loops, int32_t channel, bool isRepeat,
                                         bool isLoadOverPlay, bool isDel = false);
    static void stop(const std::shared_ptr<QvSound>& sound);
    static void setChannelVol(int32_t channel, double vol);
    // The volume of all sound output of the application.
    static void setVol(double vol);
    static double getVol();

    static const std::string& url() { return url_; }
    static size_t poolSize() { return soundPool_.size(); }
    static bool inPool(std::string_view path);

private:
    static void onDeactivate(rt::Event& event);
    static void onActivate(rt::Event& event);
    static void stopListening();

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    static inline std::string url_;
    static inline std::unordered_map<std::string, std::shared_ptr<QvSound>, Hash, std::equal_to<>> soundPool_;
    static inline std::weak_ptr<rt::Stage> stage_;
};
