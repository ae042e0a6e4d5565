/*
 * Shows a notice with separator lines in a touch-scrolled window and ends it through its OK
 * button. Whether callBack_ is set selects the mode: it decides where the skin and the catcher are
 * placed and whether OK slides the notice out or hides it. The constructor already puts the notice
 * on its parent and starts the touch, then lays out the text, because the need for dragging
 * depends on the final text height. When the slide ends, onSlidOut empties callBack_, so the
 * object is in the mode without a callback from then on.
 */
#include "game/view/ui/login/ServerPost.h"

#include <string>

#include "engine/platform/PlatformManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/login/LoginData.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view OK_BTN = "okBtn";
constexpr std::string_view BBS_BTN = "bbsBtn";
constexpr double TEXT_MARGIN = 20;

// The code-point indices of every "|" in a text, as the field counts them.
std::vector<int> separators(const std::string& text) {
    std::vector<int> at;
    int index = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the index counts
        // characters instead of bytes. For "é|a|" the result is 1 and 3, although the bars are
        // bytes 2 and 4.
        if ((c & 0xC0) == 0x80) continue;
        if (c == '|') at.push_back(index);
        ++index;
    }
    return at;
}

}  // namespace

ServerPost::ServerPost(const std::shared_ptr<rt::DisplayObjectContainer>& parent,
                       std::function<void()> callBack)
    : parent_(parent), callBack_(std::move(callBack)) {
    SPEED = GLIDE_SPEED;
    bg = std::make_shared<rt::Sprite>();
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) return;
    skin->setMouseEnabled(false);
    contentMc = skin->getChild<rt::DisplayObjectContainer>("contentMc");
    if (contentMc) {
        contentMc->setMouseChildren(false);
        txt = contentMc->getChild<rt::TextField>("txt");
    }
    auto maskMc = skin->getChildByName("maskMc");
    // A mask the content already has is kept.
    if (contentMc && maskMc && !contentMc->mask()) contentMc->setMask(maskMc);
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &ServerPost::onClick));
    if (auto host = parent_.lock()) {
        // The catcher goes in before the skin so that it lies behind the notice and not over its
        // buttons.
        host->addChild(bg);
        host->addChild(skin);
    }
    touch->start();
    drawCatcher();
    // Must come before the height test below, since it gives the field its final height.
    layOut();
    if (txt && maskMc && contentMc) {
        // Text that fits the window gets no drag handlers, so a short notice stays where it is.
        if (txt->height() > maskMc->height()) {
            touch->addEventListener(Touch::MOVE, rt::listener(this, &ServerPost::onMove));
            touch->addEventListener(Touch::MOVE_END, rt::listener(this, &ServerPost::onMoveEnd));
        }
        setup(contentMc, DIR_Y, maskMc);
    }
    // Only the notice without a callback is centred on the stage here. With one, the skin keeps
    // its place within the parent.
    if (!callBack_) align();
    placeButtons();
}

ServerPost::~ServerPost() {
    if (touch) touch->stop();
    if (skin) QvTween::del(skin);
}

// The notice once with its "|", to find the lines they stand on, then again
// without them.
void ServerPost::layOut() {
    if (!txt || !contentMc) return;
    txt->setHtmlText(LoginData::serverPost);
    UiConfig::setTextFont(*txt);
    txt->setHeight(txt->textHeight() + TEXT_MARGIN);
    for (int index : separators(txt->text())) {
        auto metrics = txt->getLineMetrics(txt->getLineIndexOfChar(index));
        auto line = rt::ClassRegistry::instance().create(LINE_CLASS);
        // A bar without metrics or without a line object is skipped alone; the others still get
        // their separators.
        if (!metrics || !line) continue;
        line->setX(0);
        line->setY(txt->y() + metrics->y);
        contentMc->addChild(line);
    }
    std::string clean = LoginData::serverPost;
    // The separators stay where the first pass put them. The height is measured again below
    // because the text has changed.
    std::erase(clean, '|');
    txt->setHtmlText(clean);
    UiConfig::setTextFont(*txt);
    txt->setHeight(txt->textHeight() + TEXT_MARGIN);
}

// Without a forum the OK button stands alone in the middle.
void ServerPost::placeButtons() {
    auto ok = skin->getChildByName(OK_BTN);
    auto bbs = skin->getChildByName(BBS_BTN);
    if (!ok || !bbs) return;
    const auto& platform = PlatformManager::platform;
    if (platform && !platform->isShowBBS()) {
        bbs->setVisible(false);
        // A button 120 wide goes to x -60, half its width left of the skin's origin.
        ok->setX(-ok->width() / 2);
    } else {
        bbs->setVisible(true);
    }
}

void ServerPost::setCallBack(std::function<void()> fn) {
    // This can also switch the mode: align and drawCatcher use the new value the next time they
    // run.
    callBack_ = std::move(fn);
}

void ServerPost::show() {
    auto host = parent_.lock();
    if (!host || !skin) return;
    // A finished slide leaves the skin at x -600 and alpha 0, so both are put back before it is
    // shown again. Without a callback, x belongs to align.
    if (callBack_) skin->setX(0);
    skin->setAlpha(1);
    host->addChild(bg);
    host->addChild(skin);
    touch->start();
}

void ServerPost::hide() {
    // A notice that is off the display list counts as hidden already, and nothing more is done.
    if (!skin || !skin->parent()) return;
    skin->parent()->removeChild(skin.get());
    if (bg->parent()) bg->parent()->removeChild(bg.get());
    touch->stop();
}

void ServerPost::align() {
    if (skin && !callBack_) {
        skin->setX(StageManager::width >> 1);
        skin->setY(StageManager::height >> 1);
    }
    drawCatcher();
}

// Covers the whole stage one unit beyond each edge, whether the parent is
// the login skin at the stage centre or the popup layer at its corner.
void ServerPost::drawCatcher() {
    auto& g = bg->graphics();
    g.clear();
    // The fill has alpha 0: the catcher has an area but can't be seen.
    g.beginFill(0x000000, 0);
    // With a callback the origin is taken as the stage centre. On an 800 by 600 stage the
    // rectangle then starts at -401, -301, otherwise at -1, -1, and measures 802 by 602 in both
    // cases.
    const double left = callBack_ ? -(StageManager::width >> 1) : 0;
    const double top = callBack_ ? -(StageManager::height >> 1) : 0;
    g.drawRect(left - 1, top - 1, StageManager::width + 2, StageManager::height + 2);
    g.endFill();
}

void ServerPost::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    for (const rt::DisplayObject* at = object.get(); at && at != skin.get(); at = at->parent()) {
        if (at->name() == BBS_BTN) {
            if (PlatformManager::platform) PlatformManager::platform->enterBBS();
            // The notice stays open behind the forum.
            return;
        }
        if (at->name() != OK_BTN) continue;
        if (!callBack_) return hide();
        // Taps stop at the first press, so the callback runs once.
        touch->stop();
        // A tween still running on the skin is dropped and the start values are set, so the slide
        // begins from x 0 and full alpha.
        QvTween::del(skin);
        skin->setX(0);
        skin->setAlpha(1);
        QvTween::to(skin, OUT_MS, {{"x", -600}, {"alpha", 0}}, rt::listener(this, &ServerPost::onSlidOut));
        return;
    }
}

void ServerPost::onSlidOut(const rt::Value&) {
    if (skin->parent()) skin->parent()->removeChild(skin.get());
    if (bg->parent()) bg->parent()->removeChild(bg.get());
    // The function is moved to a local and the member emptied before the call. The callback may
    // therefore set a new one, and no member is touched after it returns.
    std::function<void()> fn = std::move(callBack_);
    callBack_ = nullptr;
    if (fn) fn();
}

void ServerPost::onMove(const rt::Value&) {
    move(touch->startY - touch->stageY);
}

void ServerPost::onMoveEnd(const rt::Value&) {
    moveEnd();
}
