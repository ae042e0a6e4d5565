/*
 * Writes the two figures in FightMain::harmArray, total first and per round second, into a dialog
 * from the same movie file as the wild monster's. The array is read when draw() runs, so it must
 * be filled before then.
 */
#include "game/view/ui/popup/npc/WoodAppraiseFrame.h"

#include <string>

#include "game/LanguageConfig.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/npc/WildDialogFrame.h"
#include "game/view/ui/popup/npc/WoodDialogFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

WoodAppraiseFrame::WoodAppraiseFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : BaseNpcDialog(std::move(parent), WildDialogFrame::URL(), std::string(CLASS_NAME), 0, "iconMc") {
    load();
}

int WoodAppraiseFrame::portraitId() const {
    return WoodDialogFrame::woodPortrait();
}

void WoodAppraiseFrame::draw() {
    // Joins caption and number with a colon, so a value of 350 ends the line in ":350"; a field
    // absent from the skin is skipped.
    auto write = [this](std::string_view part, int msg, int value) {
        if (auto txt = skin->getChild<rt::TextField>(part)) {
            txt->setText(LanguageConfig::getMsg(msg) + ":" + std::to_string(value));
            UiConfig::setTextFont(*txt);
        }
    };
    write("allTxt", ALL_MSG, FightMain::harmArray[0]);
    write("roundTxt", ROUND_MSG, FightMain::harmArray[1]);
}

bool WoodAppraiseFrame::onButton(std::string_view name) {
    if (name != "byeBtn") return false;
    close();
    return true;
}

void WoodAppraiseFrame::close() {
    PopupLayer::hide(FrameClass::of<WoodAppraiseFrame>());
}
