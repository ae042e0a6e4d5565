#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/loop/Listener.h"
#include "runtime/loop/RunLoop.h"

struct Mix_Chunk;

namespace rt {

// One playback of a Sound (the runtime's SoundChannel). It raises
// "soundComplete" on the loop after its last loop has played; stop() ends it
// without that notice. Its volume can change while it plays.
class SoundChannel : public Object {
public:
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    ~SoundChannel() override;

    double volume() const { return volume_; }
    void setVolume(double volume);
    // Milliseconds into the sound of the playback's current loop.
    double position() const;
    bool playing() const { return playing_; }
    void stop();

    void addEventListener(std::string_view type, Task listener);
    void removeEventListener(std::string_view type, Task listener);

private:
    friend class AudioDevice;
    void finish();

    std::shared_ptr<Mix_Chunk> chunk_;  // the part of the sound that plays
    double lengthMs_ = 0;               // of one loop
    double startMs_ = 0;
    double startedAt_ = 0;
    int loops_ = 1;
    double volume_ = 1;
    bool playing_ = false;
    int mixerChannel_ = -1;
    RunLoop::Id dummyEnd_ = 0;
    std::vector<Task> onComplete_;
};

}  // namespace rt
