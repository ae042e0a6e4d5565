/*
 * Shows the sound settings popup: two volume bars and three switches whose state lives in
 * MusicData, not here. Once the skin has loaded, onSkin builds the parts, aligns them and shows
 * the popup. Each show copies the current settings into the ticks and bars, and a tap goes through
 * onClick to a handler that updates the tick, the setting and its effect. The stored flags say
 * "stopped" while the ticks say "on", so the handlers and show invert between them.
 */
#include "game/view/ui/popup/systemFrame/musicFrame/MusicFrame.h"

#include <string_view>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"
#include "game/view/ui/popup/systemFrame/musicFrame/SoundBar.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"

namespace {

constexpr std::string_view CLOSE_BTN = "closeBtn";
constexpr std::string_view MUSIC_BTN = "musicBtn";
constexpr std::string_view EFFECT_BTN = "effectBtn";
constexpr std::string_view SET_BUILDING_BTN = "setBuildingBtn";
constexpr std::string_view HOOK_MC = "hookMc";

void showHook(const std::shared_ptr<rt::DisplayObjectContainer>& button, bool on) {
    // A button or tick missing from the skin is skipped; the switch itself still changes.
    if (!button) return;
    if (auto hook = button->getChildByName(HOOK_MC)) hook->setVisible(on);
}

}  // namespace

std::string MusicFrame::skinUrl() {
    return Config::ASSET_UI_URL + "music.skn";
}

MusicFrame::MusicFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host) : parent(host) {
    bg = std::make_shared<rt::Sprite>();
    skinLoad_ =
        std::make_unique<PopupSkinLoad>(skinUrl(), SKIN_CLASS, [this](auto loaded) { onSkin(loaded); });
}

MusicFrame::~MusicFrame() {
    // Dropped first because its callback reaches this frame through a bare pointer.
    skinLoad_.reset();
    if (touch) touch->stop();
}

void MusicFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // Without a skin the popup stays empty: no backdrop traps the player.
    if (!loaded) return;
    // From here on a non-null skin implies that touch and both bars exist once buildParts returns;
    // show and hide rely on this and check only the skin.
    skin = std::move(loaded);
    buildParts();
    align();
    show();
}

void MusicFrame::buildParts() {
    // Each bar is tied to its channel by the last argument; swapping the two constants would make
    // the bars control each other's sound.
    musicBar = std::make_shared<SoundBar>(skin->getChild<rt::DisplayObjectContainer>("musicMc"),
                                          skin->getChildByName("mc1"), SoundBar::MUSIC);
    effectBar = std::make_shared<SoundBar>(skin->getChild<rt::DisplayObjectContainer>("effectMc"),
                                           skin->getChildByName("mc2"), SoundBar::EFFECT);
    musicBtn = skin->getChild<rt::DisplayObjectContainer>(MUSIC_BTN);
    effectBtn = skin->getChild<rt::DisplayObjectContainer>(EFFECT_BTN);
    setBuildingBtn = skin->getChild<rt::DisplayObjectContainer>(SET_BUILDING_BTN);
    // The skin passes presses on to its parts and takes none itself.
    skin->setMouseEnabled(false);
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &MusicFrame::onClick));
}

void MusicFrame::show() {
    auto host = parent.lock();
    if (!host || !skin) return;
    // Backdrop before skin, so the popup's parts lie above it and receive their taps.
    host->addChild(bg);
    host->addChild(skin);
    touch->start();
    // Ticks and bars are refreshed on each showing, since the settings can change while the popup
    // is closed.
    showHook(musicBtn, !MusicData::isStopMusic());
    showHook(effectBtn, !MusicData::isStopEffect());
    showHook(setBuildingBtn, !MusicData::isStopBuilding());
    musicBar->update();
    effectBar->update();
}

void MusicFrame::hide() {
    if (!skin) return;
    if (auto* owner = skin->parent()) owner->removeChild(skin.get());
    if (auto* owner = bg->parent()) owner->removeChild(bg.get());
    touch->stop();
    // The bars have a hide of their own, called here so that they are closed down together with
    // the popup.
    musicBar->hide();
    effectBar->hide();
}

void MusicFrame::align() {
    // The skin's origin goes to the middle of the stage; the backdrop is redrawn even while no
    // skin has arrived.
    if (skin) {
        skin->setX(StageManager::width >> 1);
        skin->setY(StageManager::height >> 1);
    }
    drawBackdrop();
}

void MusicFrame::drawBackdrop() {
    StageCover::draw(*bg);
}

void MusicFrame::onClick(const rt::Value& target) {
    // The name is empty when the tap hit none of the four buttons, and then nothing happens.
    const std::string_view name = buttonOf(target.native<rt::DisplayObject>().get());
    if (name == CLOSE_BTN)
        PopupLayer::hide(FrameClass::of<MusicFrame>());
    else if (name == MUSIC_BTN)
        onMusicBtn();
    else if (name == EFFECT_BTN)
        onEffectBtn();
    else if (name == SET_BUILDING_BTN)
        onBuildingBtn();
}

void MusicFrame::onMusicBtn() {
    // Taken before the flag flips, since the lines below need the old state. With music on, turnOn
    // is false: the tick goes, the flag becomes true, the volume drops to 0 and the bar is
    // disabled.
    const bool turnOn = MusicData::isStopMusic();
    showHook(musicBtn, turnOn);
    MusicData::setIsStopMusic(!turnOn);
    // setDefaultMusic changes the volume but not the flag, so both calls are needed to keep the
    // record's switch and volume in step.
    MusicData::setDefaultMusic(turnOn);
    // Reads the flag after the change, so the bar follows what MusicData now holds.
    musicBar->setDisable(MusicData::isStopMusic());
}

void MusicFrame::onEffectBtn() {
    // Works as onMusicBtn does, for the effects channel and its bar.
    const bool turnOn = MusicData::isStopEffect();
    showHook(effectBtn, turnOn);
    MusicData::setIsStopEffect(!turnOn);
    MusicData::setDefaultEffect(turnOn);
    effectBar->setDisable(MusicData::isStopEffect());
}

void MusicFrame::onBuildingBtn() {
    const bool turnOn = MusicData::isStopBuilding();
    showHook(setBuildingBtn, turnOn);
    MusicData::setIsStopBuilding(!turnOn);
    // Comes after the flag is set, so that listeners asking MusicData find the new state.
    MusicData::setDefaultBuilding();
}

// A tap on a button's tick (or anything else inside it) is a tap on the
// button; the walk stops at the skin.
std::string_view MusicFrame::buttonOf(const rt::DisplayObject* object) const {
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        // The returned view points at a string literal, not into the temporary list, so it stays
        // valid after the loop.
        for (std::string_view name : {CLOSE_BTN, MUSIC_BTN, EFFECT_BTN, SET_BUILDING_BTN})
            if (at->name() == name) return name;
    }
    return {};
}
