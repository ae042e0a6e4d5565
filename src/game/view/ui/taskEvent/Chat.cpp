/*
 * Plays the dialogue steps of a ChatPool on a shared skin. The constructor starts the skin load,
 * and onSkin calls show again if a run was set before the skin came. A line passes through
 * waitForStep, which either lets showLine fill the texts or leaves that to onStepEvent. The first
 * line also starts the bar intro; onIntroOver then puts the skin on stage and begins listening for
 * taps. Taps advance step until fadeOut or the skip button leads to hide, which undoes listeners,
 * tweens and background.
 */
#include "game/view/ui/taskEvent/Chat.h"

#include "engine/event/EventManager.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/group/Sprite3DTween.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/Config.h"
#include "game/data/DecodeString.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/BaseRoleIcon.h"
#include "game/view/ui/taskEvent/ChatPool.h"
#include "game/view/ui/taskEvent/ScriptCondition.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Conversions.h"

namespace {

constexpr int NAME_GAP = 5;
constexpr int SKIP_TOP = 20;
constexpr int HAND_LEFT = 317;
constexpr int HAND_UP = 35;
constexpr int INTRO_TOP_EXTRA = 20;

// The attribute is decoded first and converted to a number after that, as the script stores it
// encoded.
int decodedInt(const rt::XmlNode& node, std::string_view name) {
    return rt::Value(rt::stringToNumber(DecodeString::decode(node.attr(name)))).toInt();
}

void removeFromParent(const std::shared_ptr<rt::DisplayObject>& child) {
    if (child && child->parent()) child->parent()->removeChild(child.get());
}

// Climbs from the touched object through its parents, so a tap on a part inside the named button
// counts too. An event without a pointer or target gives false.
bool endedOn(const rt::Value& event, std::string_view name) {
    auto pointer = event.native<StagePointerEvent>();
    for (rt::DisplayObject* at = pointer ? pointer->target.get() : nullptr; at; at = at->parent()) {
        if (at->name() == name) return true;
    }
    return false;
}

}  // namespace

std::string Chat::skinUrl() {
    return Config::ASSET_UI_URL + "dramaChat.skn";
}

Chat::Chat() {
    SmallLoading::show(0, false);
    // Records that the loading sign shown above is still owed a hide, which comes from onSkin or,
    // if the skin never arrives, from the destructor.
    skinWait_ = true;
    parent = TaskEventMain::SPR;
    leftRoleIcon = std::make_shared<BaseRoleIcon>();
    rightRoleIcon = std::make_shared<BaseRoleIcon>();
    rightRoleIcon->setScaleX(-1);
    // A scale of -1 mirrors the portrait to the left of its origin, so moving it by ICON_BOX
    // brings it back into the box from 0 to 306.
    rightRoleIcon->setX(ICON_BOX);
    leftRoleIcon->setY(UiConfig::CHAT_ROLE_Y);
    rightRoleIcon->setY(UiConfig::CHAT_ROLE_Y);
    // Registered before the load call, so an event raised from within that call is heard as well.
    EventManager::addEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &Chat::onSkin));
    UiLoader::load(skinUrl());
}

Chat::~Chat() {
    if (skinWait_) SmallLoading::hide();
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &Chat::onSkin));
}

void Chat::onSkin(const rt::Value&) {
    skinWait_ = false;
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &Chat::onSkin));
    SmallLoading::hide();
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) return;
    if (auto clip = hand()) clip->stop();
    if (auto holder = skin->getChild<rt::DisplayObjectContainer>("leftIconMc"))
        holder->addChild(leftRoleIcon);
    if (auto holder = skin->getChild<rt::DisplayObjectContainer>("rightIconMc"))
        holder->addChild(rightRoleIcon);
    startSkin = std::make_shared<rt::Sprite>();
    align();
    // Catches up on a show that found no skin and could put up just the background.
    if (pool && !isWaiting()) show();
}

std::shared_ptr<rt::TextField> Chat::field(std::string_view name) const {
    return skin ? skin->getChild<rt::TextField>(name) : nullptr;
}

std::shared_ptr<rt::MovieClip> Chat::hand() const {
    return skin ? skin->getChild<rt::MovieClip>("handMc") : nullptr;
}

void Chat::align() {
    if (!skin) return;
    const int w = StageManager::width, h = StageManager::height;
    // Placed at the stage's centre, so parts lie at +-half the stage.
    const int left = -(w >> 1), top = -(h >> 1), right = left + w, bottom = top + h;
    // The right and bottom edges are computed from left and top, so odd sizes lose no pixel: a
    // width of 1001 gives left -500 and right 501.
    skin->setX(w >> 1);
    skin->setY(h >> 1);
    startSkin->setX(w >> 1);
    startSkin->setY(h >> 1);
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(skin)) {
        auto& g = sprite->graphics();
        g.clear();
        g.beginFill(0, 1);
        // With a stage height of 640, top is -320 and bottom 320, so the bars cover -320 to -240
        // and 240 to 320. The 480 between them are filled with alpha 0, which leaves the
        // background visible.
        g.drawRect(left, top, w, BAR_HEIGHT);
        g.drawRect(left, bottom - BAR_HEIGHT, w, BAR_HEIGHT);
        g.endFill();
        g.beginFill(0, 0);
        g.drawRect(left, top + BAR_HEIGHT, w, h - 2 * BAR_HEIGHT);
        g.endFill();
    }
    if (auto bot = skin->getChild<rt::DisplayObject>("botMc")) {
        bot->setX(left);
        bot->setWidth(w);
        bot->setY(bottom - BAR_HEIGHT - bot->height());
    }
    if (auto mc = skin->getChild<rt::DisplayObject>("leftIconMc")) {
        mc->setX(left);
        mc->setY(bottom);
    }
    if (auto mc = skin->getChild<rt::DisplayObject>("rightIconMc")) {
        mc->setX(right - ICON_BOX);
        mc->setY(bottom);
    }
    if (auto txt = field("txt")) {
        txt->setY(bottom - txt->height());
        for (std::string_view name : {"leftNameTxt", "rightNameTxt"}) {
            // Uses the y that txt was given just above, so the line of text has to be placed
            // before the names.
            if (auto nameTxt = field(name)) nameTxt->setY(txt->y() - NAME_GAP - nameTxt->height());
        }
    }
    if (auto skip = skin->getChild<rt::DisplayObject>("skipBtn")) {
        skip->setX(right - skip->width());
        skip->setY(top + SKIP_TOP);
    }
    if (auto clip = hand()) {
        clip->setX(right - HAND_LEFT);
        clip->setY(bottom - HAND_UP);
    }
}

void Chat::show() {
    if (!skin) {
        // The skin comes later; the background already shows.
        showBg();
        return;
    }
    // The fade at the end of an earlier run leaves the skin at alpha 0.
    skin->setAlpha(1);
    // When the step waits, onStepEvent shows both the line and the background later.
    if (!waitForStep()) {
        showLine();
        showBg();
    }
}

bool Chat::waitForStep() {
    const rt::XmlNode node = stepXml();
    const std::string event = node.attr("addEvent");
    if (event.empty()) return false;
    if (node.hasAttr("isAddEvent") && !ScriptCondition::check(node.attr("isAddEvent"))) return false;
    isDelay = true;
    // The name is kept because both onStepEvent and hide need it to remove the listener; an empty
    // waitEvent_ means that no step is waiting.
    waitEvent_ = event;
    EventManager::addEventListener(waitEvent_, rt::listener(this, &Chat::onStepEvent));
    return true;
}

void Chat::onStepEvent(const rt::Value&) {
    EventManager::removeEventListener(waitEvent_, rt::listener(this, &Chat::onStepEvent));
    waitEvent_.clear();
    isDelay = false;
    showLine();
    showBg();
}

void Chat::showBg() {
    auto chat = std::dynamic_pointer_cast<ChatPool>(pool);
    // Several paths lead here, such as show before and after the skin arrives and onStepEvent for
    // later lines. bgShown_ lets the view be opened and the picture added once per run.
    if (!chat || !chat->bg || bgShown_) return;
    const auto& root = GameLayer::getInstance();
    if (!root) return;
    bgShown_ = true;
    ViewManager::open(ViewManager::CHAT);
    parent3d = root->topLayer;
    parent3d->addChild(chat->bg);
}

void Chat::showLine() {
    // isInOver is false both before and during the intro; the parent of startSkin tells the two
    // apart, so a bar animation under way is not started over.
    if (!isInOver && !startSkin->parent()) startIntro();
    const rt::XmlNode node = stepXml();
    leftRoleIcon->setup(decodedInt(node, "leftIcon"));
    rightRoleIcon->setup(decodedInt(node, "rightIcon"));
    // Any value other than "left", a missing one included, makes the right side the speaker.
    const bool leftSpeaks = node.attr("mainIcon") == "left";
    auto speaker = field(leftSpeaks ? "leftNameTxt" : "rightNameTxt");
    auto listener = field(leftSpeaks ? "rightNameTxt" : "leftNameTxt");
    // The fields keep their text between lines, so the name of the previous speaker has to be
    // wiped when the sides change.
    if (listener) listener->setText("");
    if (speaker) {
        speaker->setHtmlText("<FONT COLOR=\"" + node.attr("nameColor") + "\">" +
                             DecodeString::decode(node.attr("name")) + "</FONT>");
        UiConfig::setTextFont(*speaker);
    }
    // The portrait of the side that is not speaking gets the black state.
    leftRoleIcon->setBlack(!leftSpeaks);
    rightRoleIcon->setBlack(leftSpeaks);
    if (auto txt = field("txt")) {
        txt->setHtmlText(DecodeString::decode(node.text()));
        UiConfig::setTextFont(*txt);
    }
    if (auto clip = hand()) clip->play();
}

// ---- The letterbox intro ----

void Chat::startIntro() {
    if (parent) parent->addChild(startSkin);
    blackSize = 0;
    drawIntro();
    // The tween works on this object through getTweenValue and setTweenValue, which know the
    // single name "blackSize". It runs the value from 0 to BAR_HEIGHT and redraws the bars on the
    // way.
    QvTween::to(std::static_pointer_cast<Chat>(shared_from_this()), INTRO_MS, {{"blackSize", BAR_HEIGHT}},
                rt::listener(this, [this](const rt::Value&) { onIntroOver(); }));
}

bool Chat::getTweenValue(std::string_view name, double& value) const {
    if (name != "blackSize") return false;
    value = blackSize;
    return true;
}

void Chat::setTweenValue(std::string_view name, double value) {
    if (name != "blackSize") return;
    // The fraction is cut off, so a tween value of 39.9 draws bars for 39.
    blackSize = static_cast<int>(value);
    drawIntro();
}

void Chat::drawIntro() {
    const int w = StageManager::width, h = StageManager::height;
    const int left = -(w >> 1), top = -(h >> 1);
    auto& g = startSkin->graphics();
    g.clear();
    g.beginFill(0, 0);
    g.drawRect(left, top, w, h);
    g.endFill();
    g.beginFill(0, 1);
    // The upper bar is INTRO_TOP_EXTRA taller than the lower one: blackSize 0 already gives 20
    // above and 0 below, and blackSize 80 gives 100 and 80.
    g.drawRect(left, top, w, blackSize + INTRO_TOP_EXTRA);
    g.drawRect(left, top + h - blackSize, w, blackSize);
    g.endFill();
}

void Chat::onIntroOver() {
    if (!pool) return;
    // Taps are heard from here until hide removes the listener, which is why those made during the
    // intro do nothing.
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END, rt::listener(this, &Chat::onTouchEnd));
    isInOver = true;
    removeFromParent(startSkin);
    // showLine has filled the skin off stage before this, so the bars give way to a finished line.
    if (parent && skin) parent->addChild(skin);
}

// ---- Taps and the end ----

void Chat::onTouchEnd(const rt::Value& event) {
    if (SmallLoading::isShow()) return;
    // Counted up first, because waitForStep and showLine both read the new step. With three steps,
    // a tap at step 1 shows step 2, and a tap at step 2 makes it 3 and starts the fade.
    ++step;
    if (endedOn(event, "skipBtn")) {
        // During the fade the skip button is ignored, as onFaded will call hide anyway.
        if (!isTween) hide();
        return;
    }
    if (step < len()) {
        if (!waitForStep()) showLine();
        return;
    }
    if (!isTween) fadeOut();
}

void Chat::fadeOut() {
    // Blocks a second fade, since the tap listener stays registered while this one runs.
    isTween = true;
    QvTween::to(skin, FADE_MS, {{"alpha", 0}}, rt::listener(this, [this](const rt::Value&) { onFaded(); }));
    auto chat = std::dynamic_pointer_cast<ChatPool>(pool);
    if (bgShown_ && chat && chat->bg) {
        // The background is a GPU object and fades through its own adapter, colours along with
        // alpha. It is held in bgFade_ so that hide can drop the tween.
        bgFade_ = std::make_shared<Sprite3DTween>(chat->bg);
        QvTween::to(bgFade_, FADE_MS, {{"red", 0}, {"green", 0}, {"blue", 0}, {"alpha", 0}});
    }
}

void Chat::onFaded() {
    isTween = false;
    hide();
}

void Chat::hide() {
    // Without a pool there is no run to end.
    if (!pool) return;
    isInOver = false;
    isTween = false;
    isDelay = false;
    leftRoleIcon->clear();
    rightRoleIcon->clear();
    // Tweens that would end after the run are dropped with it.
    QvTween::del(std::static_pointer_cast<Chat>(shared_from_this()));
    if (skin) QvTween::del(skin);
    if (bgFade_) QvTween::del(bgFade_);
    bgFade_.reset();
    if (!waitEvent_.empty()) {
        EventManager::removeEventListener(waitEvent_, rt::listener(this, &Chat::onStepEvent));
        // Cleared so that the next run does not take the old event for a wait of its own.
        waitEvent_.clear();
    }
    removeFromParent(startSkin);
    removeFromParent(skin);
    if (auto clip = hand()) clip->stop();
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                      rt::listener(this, &Chat::onTouchEnd));
    // Closes the view just when showBg opened it, which keeps open and close paired even if the
    // script has no background.
    if (bgShown_) {
        bgShown_ = false;
        ViewManager::close(ViewManager::CHAT);
        auto chat = std::dynamic_pointer_cast<ChatPool>(pool);
        if (chat && chat->bg && chat->bg->parent()) chat->bg->parent()->removeChild(chat->bg.get());
    }
    // Comes last, because the steps above still read pool to find the background.
    BaseTaskEvent::hide();
}
