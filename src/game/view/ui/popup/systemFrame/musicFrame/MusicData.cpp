/*
 * Keeps the sound and building icon settings in static members and in a stored record, and passes
 * volumes on to SoundManager. Control starts at init, which waits for the first player update; the
 * handler then reads the record, fills gaps and applies it. After that the switch setters and
 * setVol change the record and write it. Switching a channel takes two calls: the setter records
 * the flag, and the matching setDefault method changes the volume.
 */
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "game/data/player/PlayerData.h"
#include "game/manager/store/DataManager.h"

namespace {

constexpr std::string_view IS_STOP_MUSIC = "isStopMusic";
constexpr std::string_view IS_STOP_EFFECT = "isStopEffect";
constexpr std::string_view IS_STOP_BUILDING = "isStopBuilding";
constexpr std::string_view MUSIC_VOL = "musicVol";
constexpr std::string_view EFFECT_VOL = "effectVol";

// The record names a channel's volume by the channel number as text.
std::string channelKey(int channel) {
    return std::to_string(channel);
}

}  // namespace

void MusicData::init() {
    isInitDataReported_ = false;
    // Joins the barrier that onPlayerDataUpdate later answers with receiveInitData.
    DataManager::addReceiveInitData();
    EventManager::addEventListener(PlayerData::UPDATE, rt::listener(&MusicData::onPlayerDataUpdate));
}

void MusicData::reset() {
    EventManager::removeEventListener(PlayerData::UPDATE, rt::listener(&MusicData::onPlayerDataUpdate));
    isStopMusic_ = isStopEffect_ = isStopBuilding_ = false;
    musicVol = effectVol = 1;
    // Only the copy in memory is dropped; the stored record and the volumes held by SoundManager
    // stay.
    data_ = rt::Value();
    isInitDataReported_ = false;
}

void MusicData::onPlayerDataUpdate(const rt::Value& /*payload*/) {
    // Removed first, so later player updates do not read the record again over changes made since.
    EventManager::removeEventListener(PlayerData::UPDATE, rt::listener(&MusicData::onPlayerDataUpdate));
    data_ = DataManager::readSharedObj(localKey, true);
    // Anything but an object under the key is a record from elsewhere, not
    // ours: start afresh rather than read members out of it.
    if (!data_.isObject())
        data_ = rt::Value::object({{IS_STOP_MUSIC, 0.0}, {IS_STOP_EFFECT, 0.0}, {IS_STOP_BUILDING, 0.0}});

    // The flags start as false, so a record with a switch set to true differs and is written back
    // here; one with all three at 0 causes no write.
    setIsStopMusic(data_[IS_STOP_MUSIC].toBool());
    setIsStopEffect(data_[IS_STOP_EFFECT].toBool());
    setIsStopBuilding(data_[IS_STOP_BUILDING].toBool());

    const double otherVol = volumeOf(channelKey(SoundManager::OTHER_CHANNEL), 1);
    SoundManager::setChannelVol(SoundManager::OTHER_CHANNEL, otherVol);
    // Straight into the table: music already playing keeps its volume, and
    // the setting applies to the tracks started from now on.
    const double bgVol = volumeOf(channelKey(SoundManager::BG_CHANNEL), 1);
    SoundManager::channelVol[SoundManager::BG_CHANNEL] = bgVol;

    // The volume to return to falls back on the channel's own: a record with "0" at 0.3 and no
    // musicVol gives 0.3 for both.
    musicVol = volumeOf(MUSIC_VOL, bgVol);
    effectVol = volumeOf(EFFECT_VOL, otherVol);

    if (!isInitDataReported_) {
        isInitDataReported_ = true;
        // Reported last, so the settings are in place before the login's barrier hears of them.
        DataManager::receiveInitData("musicData");
    }
}

double MusicData::volumeOf(std::string_view member, double fallback) {
    const rt::Value& stored = data_[member];
    double vol = stored.isNumber() ? stored.toNumber() : NAN;
    // NaN stands for absent, not a number and a stored NaN alike, and is tested first because
    // clamp would let it through. A stored 1.7 becomes 1 and -0.2 becomes 0.
    vol = std::isnan(vol) ? fallback : std::clamp(vol, 0.0, 1.0);
    // Filled in memory only; written with the next change.
    data_.set(member, vol);
    return vol;
}

bool MusicData::setSwitch(bool& field, std::string_view member, bool value) {
    if (field == value) return false;
    field = value;
    // Before the record is read only the flag changes. Writing then would replace the stored
    // record with an incomplete one.
    if (data_.isObject()) {
        data_.set(member, value);
        writeDataToLocal();
    }
    return true;
}

void MusicData::setIsStopMusic(bool value) {
    setSwitch(isStopMusic_, IS_STOP_MUSIC, value);
}
void MusicData::setIsStopEffect(bool value) {
    setSwitch(isStopEffect_, IS_STOP_EFFECT, value);
}
void MusicData::setIsStopBuilding(bool value) {
    setSwitch(isStopBuilding_, IS_STOP_BUILDING, value);
}

void MusicData::setVol(int channel, double vol) {
    if (!data_.isObject()) return;
    const std::string key = channelKey(channel);
    const rt::Value& stored = data_[key];
    // An unchanged volume costs no write; the comparison is exact.
    if (stored.isNumber() && stored.toNumber() == vol) return;
    data_.set(key, vol);
    writeDataToLocal();
}

void MusicData::writeDataToLocal() {
    DataManager::writeSharedObj(localKey, data_, true);
}

void MusicData::setDefaultMusic(bool isOpen) {
    double vol = 0;
    if (isOpen) {
        vol = musicVol;
    } else {
        // The volume heard last is the one to come back to.
        const auto& channel = SoundManager::channelList[SoundManager::BG_CHANNEL];
        // Read before the channel is set to 0 below. With a track at 0.6 and musicVol at 1,
        // switching off stores 0.6 in musicVol and 0 under "0", and switching on brings 0.6 back.
        // With no track playing, musicVol stays as it was.
        if (!channel.empty() && channel.front() && channel.front()->vol() != musicVol) {
            musicVol = channel.front()->vol();
            if (data_.isObject()) {
                data_.set(MUSIC_VOL, musicVol);
                writeDataToLocal();
            }
        }
    }
    SoundManager::setChannelVol(SoundManager::BG_CHANNEL, vol);
    setVol(SoundManager::BG_CHANNEL, vol);
}

void MusicData::setDefaultEffect(bool isOpen) {
    double vol = 0;
    if (isOpen) {
        // Same scheme as the music, but the volume to keep comes from SoundManager::otherVol, so
        // no playing sound is needed.
        vol = effectVol;
    } else if (effectVol != SoundManager::otherVol) {
        effectVol = SoundManager::otherVol;
        if (data_.isObject()) {
            data_.set(EFFECT_VOL, effectVol);
            writeDataToLocal();
        }
    }
    SoundManager::setChannelVol(SoundManager::OTHER_CHANNEL, vol);
    setVol(SoundManager::OTHER_CHANNEL, vol);
}

void MusicData::setDefaultBuilding() {
    // The payload is true whichever way the switch went, so the new state has to be set through
    // setIsStopBuilding before this call.
    EventManager::dispatchEvent(BUILDING_ICON_SHOW_HIDE, true);
}
