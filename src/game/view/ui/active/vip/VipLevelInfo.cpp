/*
 * Builds the VIP strip from a skin class and fills it from VipData on demand. show and hide only
 * attach the skin to its parent and detach it, so the figures stay as the last updateCurrent left
 * them.
 */
#include "game/view/ui/active/vip/VipLevelInfo.h"

#include "game/LanguageConfig.h"
#include "game/data/player/VipData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BarAddTextProgress.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

VipLevelInfo::VipLevelInfo(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int type)
    : type(type), parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(type == 2 ? SKIN_CLASS_2
                                                                                      : SKIN_CLASS_1);
    if (!skin) return;
    skin->setName("vipLvInfo");
    skin->setMouseEnabled(false);
    skin->setMouseChildren(false);
    bar_ = std::make_shared<BarAddTextProgress>();
    // A time of 0 makes the bar jump to its value instead of sliding there.
    bar_->setup(skin, 0);
}

VipLevelInfo::~VipLevelInfo() = default;

// At TOP_LEVEL no next level exists, so experience and cap are ignored. Below it, level 3 with 120
// of 500 gives message 1054, "380", message 1055 and "4".
std::string VipLevelInfo::describe(int lv, int exp, int cap) {
    if (lv >= TOP_LEVEL) return LanguageConfig::getMsg(MSG_TOP);
    return LanguageConfig::getMsg(MSG_MORE) + std::to_string(cap - exp) +
           LanguageConfig::getMsg(MSG_TO_BECOME) + std::to_string(lv + 1);
}

void VipLevelInfo::updateCurrent() {
    if (!skin) return;
    const int cap = VipData::getCurrMaxExp();
    // Frames count from 1 and levels from 0, so level 0 shows frame 1.
    if (auto badge = skin->getChild<rt::MovieClip>("vipMc")) badge->gotoAndStop(VipData::lv + 1);
    if (bar_) bar_->setValue(VipData::exp, cap);
    if (auto line = skin->getChild<rt::TextField>("descTxt")) {
        line->setText(describe(VipData::lv, VipData::exp, cap));
        UiConfig::setTextFont(*line);
    }
}

void VipLevelInfo::show() {
    auto host = parent_.lock();
    if (host && skin) host->addChild(skin);
}

void VipLevelInfo::hide() {
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}
