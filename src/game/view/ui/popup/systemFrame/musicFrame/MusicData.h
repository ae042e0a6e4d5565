#pragma once

#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The player's sound settings: volume and on/off of the background music
// (sound channel 0) and of the effects (channel -1), and whether the icons
// above the world's buildings are hidden. They belong to the device, so the
// record lives under a public key of the local store:
//
//     { isStopMusic, isStopEffect, isStopBuilding,   // 0 or a boolean
//       "0": music volume, "-1": effects volume,     // 0 while switched off
//       musicVol, effectVol }                        // volumes to return to
//
// The sound system knows only volumes: switching a channel off sets its
// volume to 0 and keeps the one to return to in musicVol or effectVol.
// The settings are read once the player's first full record has arrived, and
// applied to SoundManager then; the record is written only when a value
// changes.
class MusicData {
public:
    static constexpr std::string_view localKey = "music_data";
    static constexpr EventName BUILDING_ICON_SHOW_HIDE = "building_icon_show_hide";

    // Volumes to return to when a switch is turned on again.
    static inline double musicVol = 1;
    static inline double effectVol = 1;

    // Joins the login's data barrier and waits for "playerDataUpdate".
    static void init();

    static bool isStopMusic() { return isStopMusic_; }
    static bool isStopEffect() { return isStopEffect_; }
    static bool isStopBuilding() { return isStopBuilding_; }
    static void setIsStopMusic(bool value);
    static void setIsStopEffect(bool value);
    static void setIsStopBuilding(bool value);

    // Stores the volume of channel 0 or -1 in the record when it changed.
    static void setVol(int channel, double vol);
    static void writeDataToLocal();

    static void setDefaultMusic(bool isOpen);
    static void setDefaultEffect(bool isOpen);
    // Asks the world's building views to decide their top icons again.
    static void setDefaultBuilding();

    // The record in memory (an object once the settings are read).
    static const rt::Value& data() { return data_; }

    // Forgets the record and the switches, and stops listening; for tests.
    static void reset();

private:
    static void onPlayerDataUpdate(const rt::Value& payload);
    static bool setSwitch(bool& field, std::string_view member, bool value);
    // A stored volume, held between 0 and 1; fallback when it is absent or
    // not a number.
    static double volumeOf(std::string_view member, double fallback);

    static inline bool isStopMusic_ = false;
    static inline bool isStopEffect_ = false;
    static inline bool isStopBuilding_ = false;
    static inline rt::Value data_;
    static inline bool isInitDataReported_ = false;
};
