/*
 * Binds one slot of the skin to a prize: the constructor puts an icon cell into the slot once, and
 * update() refills it for each prize. With a null slot the object only stores the prize and draws
 * nothing.
 */
#include "game/view/ui/popup/onlineRewardFrame/OnlinePrizeIcon.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/text/TextField.h"

namespace onlineReward {

PrizeIcon::PrizeIcon(const std::shared_ptr<rt::DisplayObjectContainer>& slot) : skin(slot) {
    if (!skin) return;
    const std::string& name = skin->name();
    constexpr std::string_view PREFIX = "prizeMc";
    // Reads the digits after the prefix, so "prizeMc2" gives n = 2; without digits there n stays
    // 0.
    if (name.size() > PREFIX.size())
        std::from_chars(name.data() + PREFIX.size(), name.data() + name.size(), n);
    // Clicks then target the slot itself rather than the icon or text inside it.
    skin->setMouseChildren(false);
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    if (auto holder = skin->getChild<rt::DisplayObjectContainer>("iconMc"); holder && cell)
        holder->addChild(cell);
    icon_ = std::make_shared<BaseIcon>(cell);
}

PrizeIcon::~PrizeIcon() = default;

void PrizeIcon::update(const std::shared_ptr<PrizeVO>& prize) {
    vo = prize;
    if (!skin) return;
    skin->setVisible(static_cast<bool>(vo));
    if (!vo) return;
    std::optional<std::string> count;
    // A count is passed only from 2 up; a single prize shows no number.
    if (vo->num > 1) count = std::to_string(vo->num);
    icon_->setIcon(vo->quality, vo->icon, count);
    if (auto name = skin->getChild<rt::TextField>("nameTxt")) {
        name->setText(vo->name);
        name->setTextColor(UiConfig::qualityToColor(vo->quality));
        UiConfig::setTextFont(*name);
    }
}

}  // namespace onlineReward
