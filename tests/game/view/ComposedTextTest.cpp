// A name from a table, the server or another player, holding markup
// characters, through each kind of place that composes a shown text from a
// message and its arguments: a toast, the confirm dialog, a system line of
// the chat and a small tip. The player must read the name as written, inside
// the message's own text; escaped only once, and never taken as a tag.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ViewFixture.h"
#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/ChatVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/server/pack/FriendPack.h"
#include "game/server/pack/MinePack.h"
#include "game/view/ui/active/chat/ChatFrameTile.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/PrizeTip.h"
#include "game/view/ui/tips/SmallTips.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

// Read as a tag, "<b>" would vanish from the shown text; escaped twice, it would show as
// "&lt;b&gt;". Either way the comparison fails.
const std::string NAME = "<b>&\"";

// Expected texts use the message as stored, so a case works only with messages whose own text is
// shown unchanged.
std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

class ComposedTextTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The views must be up and the world entered before a case runs; the member then holds the
        // stage for the whole test.
        stage = worldStage();
        PlayerData::setUid(1);
        FunOpenData::data[FunOpenConfig::SOCIAL] = true;
    }
    // These tables and the dialog are static, so what a case puts there would otherwise carry over
    // into the next test.
    void TearDown() override {
        FunOpenData::data.clear();
        TaskTable::dataByFunCode.clear();
        NormalWarn::reset();
        ViewFixture::TearDown();
    }
    // Takes the last toast in the list, as toasts of earlier cases may still be there. With none
    // it gives an empty string, which fails the comparison instead of crashing.
    static std::string toast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    static std::shared_ptr<BaseRoleVO> named() {
        auto role = std::make_shared<BaseRoleVO>();
        // Differs from the uid 1 set in SetUp, so the role is another player and not the user.
        role->uid = 2;
        role->name = NAME;
        return role;
    }
    // The newest system line as its chat tile shows it.
    static std::string systemLine() {
        const auto& lines = ChatData::basicData[ChatData::SYSTEM_CHANNEL_ID];
        if (lines.empty()) return "(none)";
        rt::TextField field;
        // The line goes through a real text field as HTML and is read back as plain text, so the
        // result is what the player sees, without tags.
        field.setHtmlText(ChatFrameTile::lineHtml(*lines.back(), 0));
        return field.text();
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(ComposedTextTest, ANameWithMarkupCharactersShowsAsWrittenInEveryKindOfComposedText) {
    struct Case {
        const char* what;
        std::function<std::string()> shown;
        std::string expected;
    };
    // Expected texts are built here, before any case runs; the callables run later, one after
    // another on the same stage and static data.
    const Case cases[] = {
        {"toast of a table's task name",
         [] {
             // The toast is given only the function code, so the name has to come from the table
             // entry stored under it.
             auto task = std::make_shared<TaskTableVO>();
             task->name = NAME;
             TaskTable::dataByFunCode[FunOpenConfig::PARTNER_TRAIN] = task;
             FunLockToast::show(FunOpenConfig::PARTNER_TRAIN);
             return toast();
         },
         msg(FunLockToast::MSG_FINISH) + " " + NAME + " " + msg(FunLockToast::MSG_OPENS_AFTER)},
        {"toast of a player's name",
         [] {
             // If there is no text for this result, an empty one is shown and the case fails on
             // the comparison.
             Message::show(FriendData::getAddFriendOrTeamInfo(*named(), FriendPack::TO_SUCCESS).value_or(""));
             return toast();
         },
         NAME + " " + msg(81)},
        {"confirm dialog",
         [] {
             auto entry = std::make_shared<FriendRoleVO>();
             entry->baseRole = named();
             Social::delFriend(entry);
             const auto& dialog = NormalWarn::instance();
             // Copied into a string before hide() takes the dialog down. "(none)" stands in for a
             // missing dialog or text field and cannot match the expected ending.
             const std::string text = dialog && dialog->txt ? dialog->txt->text() : "(none)";
             NormalWarn::hide();
             return text;
         },
         msg(Social::MSG_DEL_ASK) + NAME + "?"},
        {"system line",
         [] {
             // Sent as the event a server message would raise, so the path from listener to chat
             // data is covered as well. The number lands in the brackets, as "(3", and the name
             // has to survive in two places of one line.
             EventManager::dispatchEvent(MinePack::eventOf(MinePack::BY_ATT),
                                         rt::Value::array({NAME, 3, NAME}));
             return systemLine();
         },
         msg(194) + "(3" + msg(99999) + "，" + NAME + msg(195) + NAME + msg(196)},
        {"small tip",
         [] {
             auto prize = std::make_shared<PrizeVO>(0, 0, 1);
             // With no table entry, desc is the only source of the name in the tip.
             prize->tableVO = nullptr;
             prize->desc = NAME;
             PrizeTip tip;
             tip.show(prize, std::make_shared<rt::Sprite>());
             return SmallTips::txt() ? SmallTips::txt()->text() : "(none)";
         },
         NAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A system line starts with its channel's label.
        const std::string shown = c.shown();
        // Text may stand ahead of the expected part but not after it, and an empty result fails
        // because no expected text is empty.
        EXPECT_TRUE(shown.ends_with(c.expected)) << shown << "\n" << c.expected;
    }
}

}  // namespace
