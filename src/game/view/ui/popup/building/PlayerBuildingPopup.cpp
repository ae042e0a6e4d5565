/*
 * Turns a building type into a page: type 1 gets a new PlayerMainPage on each call, while for
 * other types the early return skips setPage after the message.
 */
#include "game/view/ui/popup/building/PlayerBuildingPopup.h"

#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/popup/building/PlayerMainPage.h"

PlayerBuildingPopup::PlayerBuildingPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : BaseBuildingPopup(parent, skinUrl(), std::string(CLASS_NAME)) {}

void PlayerBuildingPopup::setType(int type) {
    if (type != 1) {
        Message::show(LanguageConfig::getMsg(NOT_FINISHED_MSG));
        hideSelf();
        return;
    }
    setPage(std::make_shared<PlayerMainPage>());
}
