/*
 * Builds a modal question out of skin parts and turns a tap on it into an answer for the caller.
 * show() passes the question to the shared instance, whose showFrame() lays out text, buttons and
 * box; TipsManager then puts the dialog on the tips layer. A tap goes from Touch through onClick()
 * to answer(), which closes the shared dialog first and runs the callback after that. The static
 * instance_ and showing_ guard the shared dialog, while question_ and callback_ belong to each
 * instance.
 */
#include "game/view/ui/tips/NormalWarn.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/Event.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// With no distance the shadow lies evenly round the glyphs, and the high strength hardens the 4 by
// 4 blur into a dark outline.
rt::DropShadowFilter txtShadow() {
    rt::DropShadowFilter shadow;
    shadow.distance = 0;
    shadow.color = 0x000000;
    shadow.alpha = 1;
    shadow.blurX = 4;
    shadow.blurY = 4;
    shadow.strength = 10;
    return shadow;
}

}  // namespace

std::shared_ptr<rt::TextField> NormalWarn::makeTxt() {
    std::shared_ptr<rt::TextField> field;
    if (auto mc = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::txtMc())) {
        field = mc->getChild<rt::TextField>("txt");
    }
    if (!field) field = std::make_shared<rt::TextField>();
    field->setFilters({txtShadow()});
    field->setWordWrap(true);
    return field;
}

std::shared_ptr<rt::DisplayObject> NormalWarn::makeButton(std::string_view cls, std::string_view name) {
    auto button = rt::ClassRegistry::instance().create(cls);
    // A null button is handed back as it is; the code that places, shows or tests buttons checks
    // for null.
    if (button) button->setName(name);
    return button;
}

NormalWarn::NormalWarn() {
    warnMc = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>("asset.ui.WarnMc");
    if (warnMc) {
        // The frame's size is taken with the box still in it: the box may
        // stand out of the drawn frame.
        frameW = warnMc->width();
        frameH = warnMc->height();
        notPromptBtn = warnMc->getChild<rt::DisplayObjectContainer>("notPromptBtn");
        warnMc->setMouseEnabled(false);
        warnMc->setMouseChildren(false);
    }
    if (notPromptBtn) {
        // The box leaves the frame, which takes no touches, and goes onto
        // the dialog itself when a question offers it.
        warnMc->removeChild(notPromptBtn.get());
        // With its children out of play, a tap anywhere on the box reports the box itself, which
        // is what onClick() compares with.
        notPromptBtn->setMouseChildren(false);
        // The tick is held here while off the box, so that it can be put back; taking it off
        // matches isSelect_, which starts as false.
        tick_ = notPromptBtn->getChildByName("mc");
        if (tick_) notPromptBtn->removeChild(tick_.get());
    }
    txt = makeTxt();
    trueBtn = makeButton("asset.ui.TrueBtn", "trueBtn");
    falseBtn = makeButton("asset.ui.FalseBtn", "falseBtn");
    touch_ = std::make_shared<Touch>(this);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &NormalWarn::onClick));
}

NormalWarn::~NormalWarn() = default;

// The shared instance.

void NormalWarn::show(std::string_view text, Callback callback, bool ok, bool cancel, bool box) {
    if (!instance_) instance_ = std::make_shared<NormalWarn>();
    // The callback of a dropped question is never called, so a caller cannot count on getting an
    // answer.
    if (showing_) return;
    showing_ = true;
    instance_->showFrame(text, std::move(callback), ok, cancel, box);
    // As the current warning, the tips layer re-lays it out on a resize.
    TipsManager::showWarn(instance_);
}

// Closes without answering. It must leave callback_ alone, because answer() calls this first and
// reads the callback afterwards.
void NormalWarn::hide() {
    if (!instance_) return;
    if (TipsManager::currentWarn() == instance_) TipsManager::hideWarn();
    instance_->touch_->stop();
    showing_ = false;
}

void NormalWarn::clickFalseBtn() {
    if (showing_ && instance_) instance_->answer(false);
}

const std::string& NormalWarn::text() {
    // The static gives the returned reference something that outlives the call when there is no
    // instance.
    static const std::string none;
    return instance_ ? instance_->text_ : none;
}

// The buttons stay children of the dialog when it is hidden, so this still describes the last
// question after it has closed.
bool NormalWarn::hasOk() {
    return instance_ && instance_->hasButton(instance_->trueBtn);
}

bool NormalWarn::hasCancel() {
    return instance_ && instance_->hasButton(instance_->falseBtn);
}

void NormalWarn::reset() {
    if (instance_) {
        if (TipsManager::currentWarn() == instance_) TipsManager::hideWarn();
        // Covers an instance that is still on display without being the current warning.
        if (auto* parent = instance_->parent()) parent->removeChild(instance_.get());
        instance_->touch_->stop();
    }
    instance_.reset();
    showing_ = false;
}

// Any instance.

void NormalWarn::showFrame(std::string_view text, Callback callback, bool ok, bool cancel, bool box) {
    ++question_;
    text_ = text;
    // The width comes before the text, since the line breaks, and with them textHeight() below,
    // depend on it.
    txt->setWidth(UiConfig::WARN_TXT_WIDTH);
    txt->setHtmlText("<TEXTFORMAT LEADING=\"2\"><P ALIGN=\"LEFT\"><FONT SIZE=\"" +
                     std::to_string(UiConfig::NORMALWARN_FONT_SIZE) + "\" COLOR=\"" +
                     std::string(UiConfig::NORMAL_COLOR) + "\" LETTERSPACING=\"2\">" + std::string(text) +
                     "</FONT></P></TEXTFORMAT>");
    UiConfig::setTextFont(*txt);

    // Adding a child again moves it to the top, so the order frame, text, buttons, box holds
    // however often the dialog is refilled.
    putOnTop(warnMc);
    callback_ = std::move(callback);

    // Centred on the middle of the text area, however many lines it takes.
    double textHeight = txt->textHeight();
    txt->setHeight(textHeight + 22);
    txt->setX((static_cast<int>(frameW) - UiConfig::WARN_TXT_WIDTH) >> 1);
    // The text's own height counts here, not the field's, which is 22 more. A text 40 high starts
    // at WARN_TXT_Y + 60 - 20, so 40 below WARN_TXT_Y; one 140 high starts 10 above it.
    txt->setY(UiConfig::WARN_TXT_Y + TXT_AREA_HEIGHT / 2 - textHeight / 2);
    putOnTop(txt);

    placeButtons(ok, cancel);

    if (box) {
        // Each question that offers the box starts unticked. Without the box isSelect_ keeps its
        // old value, which answer() then ignores.
        isSelect_ = false;
        if (tick_ && notPromptBtn) notPromptBtn->removeChild(tick_.get());
        putOnTop(notPromptBtn);
    } else {
        takeOff(notPromptBtn);
    }

    align();
    touch_->start();
}

// Two buttons go to the sides, a single one to the middle. In a frame 400 wide with a cancel
// button 100 wide, OK stands at 73 and cancel at 400 - 73 - 100 = 227; cancel alone stands at 200
// - 50 = 150.
void NormalWarn::placeButtons(bool ok, bool cancel) {
    int width = static_cast<int>(frameW);
    if (ok && trueBtn) {
        trueBtn->setX(cancel ? BTN_INSET : (width >> 1) - (static_cast<int>(trueBtn->width()) >> 1));
        trueBtn->setY(UiConfig::WARN_BTN_Y);
    }
    if (cancel && falseBtn) {
        int cancelW = static_cast<int>(falseBtn->width());
        falseBtn->setX(ok ? width - BTN_INSET - cancelW : (width >> 1) - (cancelW >> 1));
        falseBtn->setY(UiConfig::WARN_BTN_Y);
    }
    // A button not asked for has to be taken off, as the previous question may have left it on the
    // dialog.
    ok ? putOnTop(trueBtn) : takeOff(trueBtn);
    cancel ? putOnTop(falseBtn) : takeOff(falseBtn);
}

// Drops only the pending callback: a later tap still reaches answer(), which then has nothing to
// call.
void NormalWarn::hideFrame() {
    callback_ = nullptr;
}

// Centres the dialog and redraws its backdrop. On a 1000 by 600 stage a 400 by 300 frame goes to
// (300, 150), and the backdrop starts at (-300, -150) in the dialog's own coordinates, 1002 by 602
// in size.
void NormalWarn::align() {
    int width = StageManager::width;
    int height = StageManager::height;
    double x = (width >> 1) - (static_cast<int>(frameW) >> 1);
    double y = (height >> 1) - (static_cast<int>(frameH) >> 1);
    setX(x);
    setY(y);
    // An invisible backdrop from the stage's corner over all of it: the
    // dialog swallows every touch outside its buttons.
    graphics().clear();
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(-x, -y, width + 2, height + 2);
    graphics().endFill();
}

bool NormalWarn::hasButton(const std::shared_ptr<rt::DisplayObject>& button) const {
    return button && button->parent() == this;
}

void NormalWarn::onClick(const rt::Value& target) {
    auto tapped = target.native<rt::DisplayObject>();
    // Past this test a missing button, being null, can match no tap. Taps on the backdrop match
    // nothing either and are ignored.
    if (!tapped) return;
    if (tapped == trueBtn) {
        answer(true);
    } else if (tapped == falseBtn) {
        answer(false);
    } else if (tapped == notPromptBtn) {
        toggleBox();
    }
}

void NormalWarn::answer(bool ok) {
    // The shared dialog must be down before the callback runs: show() drops questions while
    // showing_ is set, so the callback could not ask a new one otherwise. Other instances stay up.
    if (this == instance_.get()) hide();
    if (!callback_) return;
    std::optional<bool> box;
    if (hasButton(notPromptBtn)) box = ok && isSelect_;
    // A copy: the callback may ask a new question, which brings its own.
    Callback callback = callback_;
    uint64_t asked = question_;
    callback(ok, box);
    // A callback that asked again has raised question_, say from 5 to 6, and callback_ now belongs
    // to that new question, so it must stay.
    if (question_ == asked) callback_ = nullptr;
}

// The answer rests on isSelect_ and the tick only displays it, so the box also works with a skin
// that has no tick.
void NormalWarn::toggleBox() {
    isSelect_ = !isSelect_;
    if (tick_) {
        if (isSelect_)
            notPromptBtn->addChild(tick_);
        else
            notPromptBtn->removeChild(tick_.get());
    }
    putOnTop(notPromptBtn);
}

void NormalWarn::putOnTop(const std::shared_ptr<rt::DisplayObject>& part) {
    if (part) addChild(part);
}

// The parent test makes this harmless for a part that is not on the dialog, such as a box that was
// never offered.
void NormalWarn::takeOff(const std::shared_ptr<rt::DisplayObject>& part) {
    if (part && part->parent() == this) removeChild(part.get());
}
