#include "game/view/ui/active/elder/TaskTile.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/tableVO/DailyTaskRewardTableVO.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

TaskTile::TaskTile(std::shared_ptr<rt::DisplayObjectContainer> skin, int n)
    : number(n), skin_(std::move(skin)) {
    if (!skin_) return;
    receiveMc_ = skin_->getChild<rt::MovieClip>("receiveMc");
    if (receiveMc_) {
        receiveMc_->setMouseEnabled(false);
        receiveMc_->stop();
    }
    for (std::string_view name : {"nameTxt", "nowTxt", "moneyTxt", "learnTxt", "expTxt", "iconMc"}) {
        if (auto part = std::dynamic_pointer_cast<rt::InteractiveObject>(skin_->getChildByName(name)))
            part->setMouseEnabled(false);
    }
    picture_ = std::make_shared<rt::Bitmap>();
    picture_->setSmoothing(true);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TaskTile::onClick));
}

TaskTile::~TaskTile() {
    if (!waiting_.empty()) EventManager::removeEventListener(waiting_, rt::listener(this, &TaskTile::onIcon));
}

void TaskTile::update(int id, int state, int quality) {
    if (!skin_) return;
    vo = DailyTaskTable::getTableVO(id);
    auto field = [this](std::string_view name) { return skin_->getChild<rt::TextField>(name); };
    // An offer without a table row or reward row shows blank texts.
    const std::string name = vo ? StringUtil::escapeHtml(vo->name) : std::string();
    if (auto txt = field("nameTxt"))
        txt->setHtmlText(StringUtil::setColor(name, UiConfig::qualityHex(quality)));
    if (auto txt = field("nowTxt"))
        txt->setHtmlText(vo ? DecodeString::replaceField(vo.get(), vo->txt_1) : "");
    auto reward = DailyTaskTable::getRewardTableVO(PlayerData::lv(), quality);
    const char* rewards[] = {"moneyTxt", "learnTxt", "expTxt"};
    for (size_t i = 0; i < 3; ++i) {
        auto txt = field(rewards[i]);
        if (!txt) continue;
        const bool has = reward && i < reward->data.size() && reward->data[i];
        txt->setText(has ? std::to_string(reward->data[i]->num) : "");
    }
    if (receiveMc_) {
        int frame = state;
        if (state == 2 && vo && DailyTaskData::currentNum >= vo->num_1) frame = 3;
        if (state == 3) frame = 4;
        receiveMc_->gotoAndStop(frame >= 1 && frame <= 4 ? frame : 1);
    }
    for (const char* name : {"nameTxt", "nowTxt", "moneyTxt", "learnTxt", "expTxt"}) {
        if (auto txt = field(name)) UiConfig::setTextFont(*txt);
    }
    if (!waiting_.empty()) EventManager::removeEventListener(waiting_, rt::listener(this, &TaskTile::onIcon));
    waiting_.clear();
    if (!vo) return;
    const std::string url = Config::ASSET_URL + std::string(ICON_FOLDER) + std::to_string(vo->icon) + ".png";
    waiting_ = IconLoad::eventOf(url);
    EventManager::addEventListener(waiting_, rt::listener(this, &TaskTile::onIcon));
    IconLoad::loadData(url);
}

void TaskTile::onIcon(const rt::Value& bitmap) {
    EventManager::removeEventListener(waiting_, rt::listener(this, &TaskTile::onIcon));
    waiting_.clear();
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    picture_->setSmoothing(true);
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("iconMc")) holder->addChild(picture_);
}

void TaskTile::setDisable(bool b) {
    if (!receiveMc_) return;
    auto btn = receiveMc_->getChildByName("receiveBtn");
    if (!btn) return;
    if (b)
        btn->setFilters({UiConfig::DISABLE_CMF});
    else
        btn->setFilters({});
}

void TaskTile::show() {
    if (touch_) touch_->start();
}

void TaskTile::hide() {
    if (touch_) touch_->stop();
}

void TaskTile::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "receiveBtn") {
            accept();
            return;
        }
        if (at->name() == "rightNowBtn") {
            EventManager::dispatchEvent(RIGHT_NOW, number);
            return;
        }
        if (at->name() == "getPrizeBtn") return;
    }
}

void TaskTile::accept() {
    if (DailyTaskData::completeNum <= 0) {
        Message::show(LanguageConfig::getMsg(ALREADY_DONE_MSG));
        return;
    }
    if (DailyTaskData::currentId != 0) {
        Message::show(LanguageConfig::getMsg(ONE_AT_A_TIME_MSG));
        return;
    }
    EventManager::dispatchEvent(ACCEPT_TASK_EFFECT, true);
    auto done = BusyReply::begin();
    if (receiveMc_) receiveMc_->gotoAndStop(2);
    DailyTaskData::acceptTask(number + 1, vo ? vo->id : 0, [done] { done(); });
}
