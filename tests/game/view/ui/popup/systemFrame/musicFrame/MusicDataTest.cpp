// The sound settings model: reading the device's record at login, the
// switches that silence a channel and remember the volume to return to, and
// the channel volumes it hands to the sound system.
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../../ViewFixture.h"
#include "engine/sound/SoundManager.h"
#include "game/data/player/PlayerData.h"
#include "runtime/codec/Json.h"

namespace {

// The tests drive static state: the settings in MusicData, the volumes and track lists in
// SoundManager, and the stored record in DataManager. Nothing here builds a model object, so a
// test that skipped the resets would start with the volumes of the one before it.
class MusicDataTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Records go to a folder of the fixture's own directory, so storage must be pointed there
        // before a test writes or reads one.
        rt::Folders::setStorage(dir.path() / "storage");
        SoundManager::init("");
        MusicData::reset();
    }
    void TearDown() override {
        MusicData::reset();
        SoundManager::init("");
        ViewFixture::TearDown();
    }
    // Writes under the key the model itself reads, with the same last argument that stored()
    // passes, so a test can plant a record here and read back there what the model saved.
    static void store(const rt::Value& record) {
        DataManager::writeSharedObj(MusicData::localKey, record, true);
    }
    static rt::Value stored() { return DataManager::readSharedObj(MusicData::localKey, true); }
    // The order matters: init() only makes the model ready to read, and the first player update
    // after it does the reading. A record must be stored before this call to have an effect.
    static void login() {
        MusicData::init();
        EventManager::dispatchEvent(PlayerData::UPDATE, true);
    }
    // A silent track on top of the music channel, at the given volume.
    static std::shared_ptr<QvSound> trackAt(double vol) {
        // The track gets its volume before it joins the channel, so it can differ from the
        // channel's own. With 0.6 on the track and 1 on the channel, a test can tell which of the
        // two the model remembered.
        auto track = std::make_shared<QvSound>("sound/none.wav");
        track->setVol(vol);
        SoundManager::channelList[SoundManager::BG_CHANNEL].insert(
            SoundManager::channelList[SoundManager::BG_CHANNEL].begin(), track);
        return track;
    }
};

TEST_F(MusicDataTest, ReadsTheRecordAtTheFirstPlayerRecordAndFillsWhatIsMissing) {
    // The keys "0" and "-1" in a record are the volumes of music and effects now; musicVol and
    // effectVol are the ones a switch returns to. The last four fields here hold them in that
    // order.
    struct Case {
        const char* record;  // JSON, or "" for none
        bool stopMusic, stopEffect, stopBuilding;
        double music, effect, musicVol, effectVol;
    };
    // A missing return volume is taken from the channel after it has been held in range: "0":0.5
    // without musicVol gives 0.5 for both, and "-1":-2 with a null effectVol gives 0 for both. A
    // return volume that is present wins, so a silenced channel at 0 can still carry 0.7.
    const Case cases[] = {
        {"", false, false, false, 1, 1, 1, 1},
        {R"({"isStopMusic":0,"isStopEffect":0,"isStopBuilding":0,"0":0.5,"-1":0.25})", false, false, false,
         0.5, 0.25, 0.5, 0.25},
        {R"({"isStopMusic":true,"isStopEffect":false,"isStopBuilding":true,"0":0,"-1":0.3,"musicVol":0.7})",
         true, false, true, 0, 0.3, 0.7, 0.3},
        {R"({"isStopEffect":true,"-1":0,"effectVol":0.4})", false, true, false, 1, 0, 1, 0.4},
        // Out of range or of the wrong kind: held in range, or the default.
        {R"({"0":7,"-1":-2,"musicVol":"loud","effectVol":null})", false, false, false, 1, 0, 1, 0},
        // Not a record of ours at all.
        {"12", false, false, false, 1, 1, 1, 1},
        {R"(["a"])", false, false, false, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Model, data manager and sound system are all put back for each row, otherwise a row that
        // expects defaults could pass or fail on the values of the row before.
        MusicData::reset();
        DataManager::reset();
        SoundManager::init("");
        if (*c.record) {
            auto parsed = rt::Json::parse(std::string(c.record));
            ASSERT_TRUE(parsed.ok());
            store(parsed.value());
        } else {
            // Having no record is a case of its own, so the one stored by an earlier row has to be
            // removed and not just left unwritten.
            DataManager::clearSharedObj();
        }
        login();
        EXPECT_EQ(MusicData::isStopMusic(), c.stopMusic);
        EXPECT_EQ(MusicData::isStopEffect(), c.stopEffect);
        EXPECT_EQ(MusicData::isStopBuilding(), c.stopBuilding);
        EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], c.music);
        EXPECT_DOUBLE_EQ(SoundManager::otherVol, c.effect);
        EXPECT_DOUBLE_EQ(MusicData::musicVol, c.musicVol);
        EXPECT_DOUBLE_EQ(MusicData::effectVol, c.effectVol);
        // Even after a record such as 12 or an array, the model must hold an object with its
        // fields filled in, since later saves write into it.
        ASSERT_TRUE(MusicData::data().isObject());
        EXPECT_DOUBLE_EQ(MusicData::data()["0"].toNumber(), c.music);
        EXPECT_DOUBLE_EQ(MusicData::data()["effectVol"].toNumber(), c.effectVol);
    }
}

TEST_F(MusicDataTest, ReportsToTheDataBarrierOncePerLoginAndLeavesPlayingMusicAlone) {
    store(rt::Value::object({{"0", 0.2}}));
    auto track = trackAt(0.9);
    MusicData::init();
    // One reader has been announced and none has finished: init() raises the first count, and only
    // the player update raises the second.
    EXPECT_EQ(DataManager::initDataNum(), 1);
    EXPECT_EQ(DataManager::currentInitDataNum(), 0);
    EventManager::dispatchEvent(PlayerData::UPDATE, true);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // The setting applies to the next track, not to the one playing.
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0.2);
    EXPECT_DOUBLE_EQ(track->vol(), 0.9);

    // Later records of the player read nothing and report nothing.
    store(rt::Value::object({{"0", 0.6}}));
    EventManager::dispatchEvent(PlayerData::UPDATE, true);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0.2);

    // The next login reads and reports again.
    login();
    // The counts were not reset between the logins, so the second report adds to the first and
    // gives 2.
    EXPECT_EQ(DataManager::currentInitDataNum(), 2);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0.6);
}

TEST_F(MusicDataTest, SwitchingMusicOffSilencesItAndRemembersTheVolumeHeard) {
    login();
    auto track = trackAt(0.6);
    MusicData::setIsStopMusic(true);
    // The two calls take opposite senses: the first says whether music is stopped, the second
    // whether it is to sound. They come as a pair, the flag first and then the volume.
    MusicData::setDefaultMusic(false);
    EXPECT_DOUBLE_EQ(track->vol(), 0);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0);
    // The channel stood at its default of 1 and the track at 0.6, so 0.6 shows that the volume
    // comes from the track being heard.
    EXPECT_DOUBLE_EQ(MusicData::musicVol, 0.6);
    rt::Value record = stored();
    // A strict comparison, because the flag must be saved as a boolean; a number such as 1 would
    // not pass.
    EXPECT_TRUE(record["isStopMusic"].strictEquals(true));
    EXPECT_DOUBLE_EQ(record["musicVol"].toNumber(), 0.6);
    EXPECT_DOUBLE_EQ(record["0"].toNumber(), 0);

    MusicData::setIsStopMusic(false);
    MusicData::setDefaultMusic(true);
    EXPECT_DOUBLE_EQ(track->vol(), 0.6);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0.6);
    EXPECT_DOUBLE_EQ(stored()["0"].toNumber(), 0.6);
    EXPECT_TRUE(stored()["isStopMusic"].strictEquals(false));

    // With nothing on the channel the volume to return to stays.
    SoundManager::init("");
    // The channel's 0.3 must not be taken as the volume heard: without a track, musicVol keeps the
    // 0.6 from before, while the channel still goes to 0.
    SoundManager::channelVol[0] = 0.3;
    MusicData::setDefaultMusic(false);
    EXPECT_DOUBLE_EQ(MusicData::musicVol, 0.6);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0);
}

TEST_F(MusicDataTest, SwitchingEffectsOffKeepsTheirVolumeForLater) {
    store(rt::Value::object({{"-1", 0.35}}));
    login();
    MusicData::setDefaultEffect(false);
    EXPECT_DOUBLE_EQ(SoundManager::otherVol, 0);
    // Effects need no playing track for this: the value remembered is the one otherVol had just
    // before it was set to 0.
    EXPECT_DOUBLE_EQ(MusicData::effectVol, 0.35);
    EXPECT_DOUBLE_EQ(stored()["-1"].toNumber(), 0);

    MusicData::setDefaultEffect(true);
    EXPECT_DOUBLE_EQ(SoundManager::otherVol, 0.35);
    EXPECT_DOUBLE_EQ(stored()["-1"].toNumber(), 0.35);

    // A volume set on the slider since is the one to return to next time.
    SoundManager::setChannelVol(SoundManager::OTHER_CHANNEL, 0.8);
    MusicData::setDefaultEffect(false);
    EXPECT_DOUBLE_EQ(MusicData::effectVol, 0.8);
    EXPECT_DOUBLE_EQ(stored()["effectVol"].toNumber(), 0.8);
}

TEST_F(MusicDataTest, TheBuildingSwitchAsksTheBuildingsToDecideTheirIconsAgain) {
    login();
    int asked = 0;
    // The listener counts by reference to a local and is checked right after the calls, so the
    // event has to be delivered before setDefaultBuilding() returns.
    EventManager::addEventListener(MusicData::BUILDING_ICON_SHOW_HIDE, rt::listener([&](const rt::Value& v) {
                                       EXPECT_TRUE(v.strictEquals(true));
                                       ++asked;
                                   }));
    MusicData::setIsStopBuilding(true);
    MusicData::setDefaultBuilding();
    // Setting the flag and applying it together send one event, not one each.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(MusicData::isStopBuilding());
    EXPECT_TRUE(stored()["isStopBuilding"].strictEquals(true));
}

}  // namespace
