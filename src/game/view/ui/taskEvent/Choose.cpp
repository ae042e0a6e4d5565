/*
 * Shows one question per step and passes the chosen answer on as an event. It uses the skin file
 * of Chat, loaded from the constructor; onSkin wires the buttons and calls show if a run is
 * already set. handleXml fills in the question and requests the portrait, which arrives later
 * through onIcon. onClick finds the answer, dispatches its code, and either fills in the next step
 * or hides.
 */
#include "game/view/ui/taskEvent/Choose.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/data/DecodeString.h"
#include "game/data/task/TaskEventData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/BaseRoleIcon.h"
#include "game/view/ui/taskEvent/Chat.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Conversions.h"

namespace {

void removeFromParent(const std::shared_ptr<rt::DisplayObject>& child) {
    if (child && child->parent()) child->parent()->removeChild(child.get());
}

// The answer index of a button's name, or -1 for any other part.
int answerOf(std::string_view name) {
    // The name must be the prefix plus exactly one digit below BUTTONS: "choose_2" gives 2, while
    // "choose_3" and "choose_12" give -1.
    if (name.size() != Choose::BUTTON.size() + 1 || !name.starts_with(Choose::BUTTON)) return -1;
    const char digit = name.back();
    return digit >= '0' && digit < '0' + Choose::BUTTONS ? digit - '0' : -1;
}

}  // namespace

Choose::Choose() {
    SmallLoading::show(0, false);
    // Remembers that the loading sign is up, so the destructor takes it down if onSkin has not
    // done so.
    skinWait_ = true;
    parent = TaskEventMain::SPR;
    bitmap_ = std::make_shared<rt::Bitmap>();
    bitmap_->setSmoothing(true);
    // Listening starts ahead of the load call, in case the skin is reported from within it.
    EventManager::addEventListener(UiLoader::eventOf(Chat::skinUrl()), rt::listener(this, &Choose::onSkin));
    UiLoader::load(Chat::skinUrl());
}

Choose::~Choose() {
    if (skinWait_) SmallLoading::hide();
    EventManager::removeEventListener(UiLoader::eventOf(Chat::skinUrl()),
                                      rt::listener(this, &Choose::onSkin));
}

void Choose::onSkin(const rt::Value&) {
    skinWait_ = false;
    EventManager::removeEventListener(UiLoader::eventOf(Chat::skinUrl()),
                                      rt::listener(this, &Choose::onSkin));
    SmallLoading::hide();
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) return;
    // The skin's own position is taken before any name is placed. handleXml computes from this
    // value, so shifts do not add up from one question to the next.
    if (auto name = skin->getChild<rt::DisplayObject>("nameTxt")) nameY_ = name->y();
    for (int i = 0; i < BUTTONS; ++i) {
        // The button takes the tap as a whole, not the text or clip inside it.
        if (auto button = skin->getChild<rt::DisplayObjectContainer>(std::string(BUTTON) + std::to_string(i)))
            button->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &Choose::onClick));
    if (auto holder = skin->getChild<rt::DisplayObjectContainer>("iconMc")) holder->addChild(bitmap_);
    align();
    // A show that came before the skin returned without doing anything, so it is made good here.
    if (pool && !isWaiting()) show();
}

void Choose::align() {
    if (!skin) return;
    const int w = StageManager::width, h = StageManager::height;
    skin->setX(w >> 1);
    skin->setY(h >> 1);
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(skin)) {
        auto& g = sprite->graphics();
        g.clear();
        g.beginFill(0, 0);
        // The skin's origin lies at the stage centre, so this invisible area starts at minus half
        // the stage to cover all of it.
        g.drawRect(-(w >> 1), -(h >> 1), w, h);
        g.endFill();
    }
}

void Choose::show() {
    if (!skin) return;
    if (parent) parent->addChild(skin);
    handleXml();
    touch_->start();
}

void Choose::handleXml() {
    // Without this, a portrait still loading for the previous question could turn up beside the
    // new one. The old picture is taken off for the same reason, until onIcon adds the right one.
    dropIconWait();
    removeFromParent(bitmap_);
    const rt::XmlNode node = stepXml();
    auto desc = skin->getChild<rt::TextField>("descTxt");
    if (desc) {
        desc->setHtmlText(DecodeString::decode(node.attr("txt")));
        UiConfig::setTextFont(*desc);
    }
    if (auto name = skin->getChild<rt::TextField>("nameTxt")) {
        name->setHtmlText(DecodeString::decode(node.attr("name")));
        UiConfig::setTextFont(*name);
        // Shorter names are moved down to end near the same height: two lines give (6 - 2) * 11 =
        // 44 down, six lines stay at nameY_, and a longer name moves up.
        name->setY(nameY_ + (NAME_LINES - name->numLines()) * NAME_LINE_STEP);
    }
    auto answers = node.children("Choose");
    // Pairs answers with buttons up to the smaller count, so a fourth Choose child is not shown.
    for (int i = 0; i < BUTTONS && i < static_cast<int>(answers.size()); ++i) {
        auto button = skin->getChild<rt::DisplayObjectContainer>(std::string(BUTTON) + std::to_string(i));
        if (!button) continue;
        if (auto txt = button->getChild<rt::TextField>("txt")) {
            txt->setHtmlText(DecodeString::decode(answers[i].attr("txt")));
            UiConfig::setTextFont(*txt);
        }
        // The answer's type selects the frame on which the button's clip stands.
        if (auto mc = button->getChild<rt::MovieClip>("mc"))
            mc->gotoAndStop(rt::Value(rt::stringToNumber(answers[i].attr("type"))).toInt());
    }
    iconId_ = rt::Value(rt::stringToNumber(DecodeString::decode(node.attr("icon")))).toInt();
    const std::string url = BaseRoleIcon::urlOf(iconId_);
    waiting_ = IconLoad::eventOf(url);
    // waiting_ is set and the listener added before the load begins, so a picture delivered at
    // once is still received and onIcon can end the wait.
    EventManager::addEventListener(waiting_, rt::listener(this, &Choose::onIcon));
    IconLoad::loadData(url);
}

void Choose::onIcon(const rt::Value& bitmap) {
    dropIconWait();
    auto picture = bitmap.native<rt::BitmapData>();
    // When the event carries no bitmap, picture is null: the portrait is emptied and its y becomes
    // 0.
    bitmap_->setBitmapData(picture);
    bitmap_->setSmoothing(true);
    // The holder marks where the figure stands: the portrait rises from it.
    bitmap_->setY(picture ? -picture->height() : 0);
    if (auto holder = skin ? skin->getChild<rt::DisplayObjectContainer>("iconMc") : nullptr)
        holder->addChild(bitmap_);
}

void Choose::dropIconWait() {
    if (waiting_.empty()) return;
    EventManager::removeEventListener(waiting_, rt::listener(this, &Choose::onIcon));
    waiting_.clear();
}

void Choose::onClick(const rt::Value& target) {
    // A click counts only while a run is set and the skin is on stage.
    if (!pool || !skin || !skin->parent()) return;
    int index = -1;
    // Climbs from the touched part until a name gives an answer index, stopping at the skin
    // itself; a tap beside the buttons leaves -1.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get() && index < 0;
         at = at->parent())
        index = answerOf(at->name());
    auto answers = stepXml().children("Choose");
    // A question may have fewer answers than the skin has buttons, so the index is checked against
    // the script too.
    if (index < 0 || index >= static_cast<int>(answers.size())) return;
    const std::string code = DecodeString::decode(answers[index].attr("event"));
    if (!code.empty()) {
        // Sent while step still points at the answered question. Tapping "choose_1" sends type 1
        // with that answer's code; an answer without a code sends nothing.
        EventManager::dispatchEvent(TaskEventData::keyOf(TaskEventData::CHOOSE),
                                    rt::Value::object({{"event", code}, {"type", index}}));
    }
    ++step;
    if (step < len())
        handleXml();
    else
        hide();
}

void Choose::hide() {
    if (!pool) return;
    // Stops a portrait still under way from being placed after the run has ended.
    dropIconWait();
    removeFromParent(skin);
    BaseTaskEvent::hide();
}
