/*
 * Turns taps and knob drags into a channel volume, and draws the current volume back as knob
 * position and fill. The constructor only wires the gestures; update() reads the settings and,
 * through setDisable(), starts or stops them. During a drag the slider's own Touch reports the
 * begin and the end, while the global stage move event carries the positions in between.
 * isDragging_ ties the two together, and the value set on progress is what finally gets applied.
 */
#include "game/view/ui/popup/systemFrame/musicFrame/SoundBar.h"

#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

namespace {

// The fill and the label only show; a press on them belongs to the slider
// or the popup beneath.
void takeNoPointer(const std::shared_ptr<rt::DisplayObject>& object) {
    // The two casts cover different things: the first switches off the object itself, the second
    // what lies inside it. A null object fails both casts, so a skin without the part is accepted.
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(object.get()))
        interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(object.get()))
        container->setMouseChildren(false);
}

}  // namespace

SoundBar::SoundBar(std::shared_ptr<rt::DisplayObjectContainer> skinMc,
                   std::shared_ptr<rt::DisplayObject> label, int32_t kind)
    : type(kind), skin(std::move(skinMc)), companion(std::move(label)) {
    // Without a skin touch stays null, which is why the destructor, hide() and setDisable() test
    // for it or for the skin first.
    if (!skin) return;
    bar = skin->getChildByName("bar");
    silderMc = skin->getChildByName("silderMc");
    takeNoPointer(bar);
    takeNoPointer(companion);
    // Measured once here; every later conversion between knob position and volume uses this
    // number. It stays 0 when the skin has no fill.
    if (bar) barWidth = bar->width();
    progress.setup(bar);
    touch = std::make_shared<Touch>(skin);
    // Any movement is a drag, so the knob follows the finger at once.
    touch->moveStart = 0;
    touch->addEventListener(Touch::CLICK, rt::listener(this, &SoundBar::onClick));
    touch->addEventListener(Touch::MOVE_BEGIN, rt::listener(this, &SoundBar::onMoveBegin));
    touch->addEventListener(Touch::MOVE, rt::listener([](const rt::Value&) {}));
    touch->addEventListener(Touch::MOVE_END, rt::listener(this, &SoundBar::onMoveEnd));
}

SoundBar::~SoundBar() {
    listenStageMove(false);
    if (touch) touch->stop();
}

void SoundBar::update() {
    double value = 0;
    if (type == MUSIC) {
        setDisable(MusicData::isStopMusic());
        // A switched-off channel shows the level kept in MusicData, a playing one the level
        // SoundManager uses.
        value = MusicData::isStopMusic() ? MusicData::musicVol
                                         : SoundManager::channelVol[SoundManager::BG_CHANNEL];
    } else {
        value = MusicData::isStopEffect() ? MusicData::effectVol : SoundManager::otherVol;
        setDisable(MusicData::isStopEffect());
    }
    progress.setProgress(value);
    // The inverse of setSilderMc(): with a fill 200 wide, a volume of 0.25 puts the knob at 50.
    if (silderMc) silderMc->setX(value * barWidth);
}

void SoundBar::setDisable(bool isClose) {
    if (!skin) return;
    if (isClose) {
        skin->setFilters({UiConfig::DISABLE_CMF});
        if (companion) companion->setFilters({UiConfig::DISABLE_CMF});
        touch->stop();
        // Locking in mid-drag also clears isDragging_, so the MOVE_END that may still follow
        // applies no volume.
        listenStageMove(false);
    } else {
        skin->setFilters({});
        if (companion) companion->setFilters({});
        touch->start();
    }
}

void SoundBar::hide() {
    if (touch) touch->stop();
    // A drag cut short by the hide applies nothing.
    listenStageMove(false);
}

void SoundBar::onClick(const rt::Value& target) {
    if (!silderMc || isOnKnob(target.native<rt::DisplayObject>())) return;
    silderMc->setX(touch->localX);
    setSilderMc();
    setVol();
}

void SoundBar::onMoveBegin(const rt::Value& /*target*/) {
    // Where the press began decides, not where the finger has got to.
    if (isOnKnob(touch->beginTarget.lock())) listenStageMove(true);
}

void SoundBar::onMoveEnd(const rt::Value& /*target*/) {
    // A swipe that began beside the knob ends here too and must leave the volume alone.
    if (!isDragging_) return;
    listenStageMove(false);
    setVol();
}

void SoundBar::onStageMove(const rt::Value& payload) {
    auto event = payload.native<StagePointerEvent>();
    if (!event || !silderMc) return;
    // The event carries stage coordinates, but the knob's x counts within the skin. The result may
    // lie beyond the fill until setSilderMc() clamps it.
    silderMc->setX(skin->globalToLocal({event->stageX, event->stageY}).x);
    setSilderMc();
}

void SoundBar::listenStageMove(bool on) {
    // Keeps adding and removing in pairs, so hide(), setDisable() and the destructor can all ask
    // for false without checking whether a drag is on.
    if (on == isDragging_) return;
    isDragging_ = on;
    if (on)
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_MOVE,
                                       rt::listener(this, &SoundBar::onStageMove));
    else
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_MOVE,
                                          rt::listener(this, &SoundBar::onStageMove));
}

void SoundBar::setSilderMc() {
    // With a width of 200, an x of 260 becomes 200 and gives 1, an x of -15 becomes 0 and gives 0.
    // Callers have already made sure that the knob exists.
    silderMc->setX(std::clamp(silderMc->x(), 0.0, barWidth));
    // A fill without width shows nothing to slide; it stays empty.
    progress.setProgress(barWidth > 0 ? silderMc->x() / barWidth : 0);
}

void SoundBar::setVol() {
    // The volume is read from progress, not from the knob, so setSilderMc() must have run for the
    // latest position.
    const double vol = progress.getValue();
    const int channel = type == MUSIC ? SoundManager::BG_CHANNEL : SoundManager::OTHER_CHANNEL;
    SoundManager::setChannelVol(channel, vol);
    MusicData::setVol(channel, vol);
}

bool SoundBar::isOnKnob(const std::shared_ptr<rt::DisplayObject>& object) const {
    // Climbs from the touched object, since the press may land on a part inside the knob. It ends
    // at the skin or at the top of the tree; a null object gives false.
    for (const rt::DisplayObject* at = object.get(); at && at != skin.get(); at = at->parent())
        if (at == silderMc.get()) return true;
    return false;
}
