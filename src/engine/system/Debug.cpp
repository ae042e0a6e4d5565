/*
 * Draws an overlay of three status lines and a red log on top of the stage. The first start builds
 * the panel, and later ones only show it again and restart the measurement; stop hides it and
 * takes the listeners off, and reset drops everything. While shown, each frame copies the shared
 * static counters into the text fields. Log lines arrive separately through appendLine.
 */
#include "engine/system/Debug.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/util/NumToString.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Conversions.h"

std::shared_ptr<rt::Sprite> Debug::panel_;
std::shared_ptr<rt::TextField> Debug::fps_;
std::shared_ptr<rt::TextField> Debug::counters_;
std::shared_ptr<rt::TextField> Debug::version_;
std::shared_ptr<rt::TextField> Debug::log_;
std::weak_ptr<rt::Stage> Debug::stage_;
int Debug::frames_ = 0;
double Debug::lastUpdate_ = 0;

namespace {

constexpr double LINE_HEIGHT = 14;

// One line of the small grey type of the status lines.
std::shared_ptr<rt::TextField> statusLine(rt::Sprite& panel, double y) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = 10;
    format.color = 0x999999;
    field->setDefaultTextFormat(format);
    field->setAutoSize(rt::TextFieldAutoSize::Left);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setY(y);
    panel.addChild(field);
    return field;
}

}  // namespace

void Debug::start(const std::shared_ptr<rt::Stage>& stage, std::string_view version) {
    // Once the panel exists, both arguments are ignored: the overlay stays on its first stage with
    // its first version text, and a null stage is accepted.
    if (!panel_) {
        if (!stage) return;
        build(stage, version);
    }
    // The stage is held weakly, so it may be gone although the panel still exists; nothing is
    // shown then.
    auto owner = stage_.lock();
    if (!owner) return;
    panel_->setVisible(true);
    isPlayer = true;
    // Frame count and start time are reset together, so the first FPS figure covers five frames
    // from here and not the time spent hidden.
    frames_ = 0;
    lastUpdate_ = rt::RunLoop::instance().now();
    // Registering twice is refused by both dispatchers, so a second start
    // while shown changes nothing but the measurement's beginning.
    EventManager::addEventListener(rt::Event::ENTER_FRAME, enterFrameListener());
    owner->addEventListener(rt::Event::RESIZE, resizeListener());
}

void Debug::stop() {
    if (!panel_) return;
    panel_->setVisible(false);
    isPlayer = false;
    removeListeners();
}

std::string Debug::bytesToString(uint32_t n) {
    return NumToString::bytesToString(n);
}

void Debug::reset() {
    // Runs while stage_ is still set, since the resize listener can only be removed through it.
    removeListeners();
    if (panel_ && panel_->parent()) panel_->parent()->removeChild(panel_.get());
    panel_.reset();
    fps_.reset();
    counters_.reset();
    version_.reset();
    log_.reset();
    stage_.reset();
    frames_ = 0;
    lastUpdate_ = 0;
    presentNum = zdy1 = zdy2 = zdy3 = 0;
    allSend = allReceived = 0;
    isPlayer = false;
}

void Debug::build(const std::shared_ptr<rt::Stage>& stage, std::string_view version) {
    stage_ = stage;
    panel_ = std::make_shared<rt::Sprite>();
    // The overlay lies over the whole game; touches must reach what is below.
    panel_->setMouseEnabled(false);
    panel_->setMouseChildren(false);

    fps_ = statusLine(*panel_, 0);
    counters_ = statusLine(*panel_, LINE_HEIGHT);
    version_ = statusLine(*panel_, 2 * LINE_HEIGHT);
    version_->setText(version);

    log_ = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = 12;
    format.color = 0xFF0000;
    format.bold = true;
    log_->setDefaultTextFormat(format);
    log_->setMultiline(true);
    log_->setWordWrap(true);
    log_->setWidth(LOG_WIDTH);
    // With the width fixed and wrapping on, automatic sizing lets the log grow downwards as lines
    // are added.
    log_->setAutoSize(rt::TextFieldAutoSize::Left);
    log_->setSelectable(false);
    log_->setMouseEnabled(false);
    log_->setY(3 * LINE_HEIGHT);
    panel_->addChild(log_);

    stage->addChild(panel_);
}

void Debug::appendLine(const rt::Value* values, size_t count) {
    // The check comes before the new text is added, so the log can pass MAX_LINES until the next
    // call, which then empties it completely instead of dropping the oldest lines. The panel must
    // have been built, as log_ is used unchecked.
    if (log_->numLines() > MAX_LINES) log_->setText("");
    std::string line;
    for (size_t i = 0; i < count; ++i) {
        if (values[i].isNullish()) {
            line += "null";
        } else {
            line += values[i].toString();
        }
        // Every value is followed by a space, the last one too: the values 1 and null give "1 null
        // " and then the line break.
        line += ' ';
    }
    line += '\n';
    log_->appendText(line);
}

void Debug::onEnterFrame(const rt::Value&) {
    if (++frames_ % 5 == 0) {
        const double now = rt::RunLoop::instance().now();
        std::string text = "FPS: ";
        // Five frames over the elapsed milliseconds, times 1000: 100 ms for five frames gives 5000
        // / 100 = 50 FPS. Measuring over five frames also keeps the figure from flickering.
        rt::appendNumber(text, std::round(5000 / (now - lastUpdate_)));
        text.append(" S: ").append(bytesToString(allSend));
        text.append(" R: ").append(bytesToString(allReceived));
        fps_->setText(text);
        lastUpdate_ = now;
    }
    counters_->setText("3d:" + std::to_string(presentNum) + " 1:" + std::to_string(zdy1) +
                       "  2:" + std::to_string(zdy2) + "  3:" + std::to_string(zdy3));
    // These four are counts per frame and start over after being shown. allSend and allReceived
    // are left alone, so they keep adding up until reset.
    presentNum = zdy1 = zdy2 = zdy3 = 0;
}

void Debug::onResize(rt::Event&) {
    if (!panel_) return;
    panel_->setX(0);
    panel_->setY(0);
}

rt::EventListener Debug::resizeListener() {
    return rt::EventListener::function(&Debug::onResize);
}

// Built anew for each call from the same function, so that the listener passed for removal matches
// the one that was added.
rt::Callback Debug::enterFrameListener() {
    return rt::listener(&Debug::onEnterFrame);
}

void Debug::removeListeners() {
    // The hub listener goes even when the stage no longer exists; only the resize listener depends
    // on it.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, enterFrameListener());
    if (auto stage = stage_.lock()) stage->removeEventListener(rt::Event::RESIZE, resizeListener());
}
