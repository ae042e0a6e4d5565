/*
 * Turns a pack number from 1 to 3 into points and a price, and fills a pack's skin with its title,
 * name, price and icon. The constructor does the filling once and takes its figures from the two
 * static methods, which need no instance and give 0 for a number out of range.
 */
#include "game/view/ui/popup/sweepFrame/SweepPoint.h"

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/instance/InstanceData.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

int SweepPoint::pointsOf(int k) {
    return k >= 1 && k <= 3 ? POINTS[k - 1] : 0;
}

int SweepPoint::priceOf(int k) {
    if (k < 1 || k > 3) return 0;
    // The rate is the share that is paid, and the cast drops any fraction: at a spend of 5, pack 1
    // costs 5 * 10 * 0.4 = 20 and pack 2 costs 5 * 50 * 0.3 = 75.
    return static_cast<int>(InstanceData::sweepPointSpend * POINTS[k - 1] * RATES[k - 1]);
}

SweepPoint::SweepPoint(std::shared_ptr<rt::DisplayObjectContainer> skin, int number)
    : skin_(std::move(skin)), number_(number) {
    // With no skin nothing is filled and icon_ stays null.
    if (!skin_) return;
    const auto set = [this](const char* name, const std::string& text) {
        if (auto field = skin_->getChild<rt::TextField>(name)) {
            field->setMouseEnabled(false);
            field->setText(text);
            UiConfig::setTextFont(*field);
        }
    };
    set("titleTxt", LanguageConfig::getMsg(TITLE_MSG + number_ - 1));
    set("nameTxt", LanguageConfig::getMsg(NAME_MSG) + "+" + std::to_string(pointsOf(number_)));
    set("spendTxt", std::to_string(priceOf(number_)));
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("iconMc"); holder && cell) {
        holder->setMouseEnabled(false);
        holder->setMouseChildren(false);
        holder->addChild(cell);
    }
    icon_ = std::make_shared<BaseIcon>(cell);
    icon_->setIcon(1, ICON_ID);
}
