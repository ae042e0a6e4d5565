// The letters' notice stays after the mailbox is opened from it while any
// letter is unread or holds attachments.
#include "game/view/ui/fixed/notice/Mail.h"

#include "NoticeFixture.h"
#include "game/data/player/MailData.h"
#include "game/data/vo/MailVO.h"
#include "game/view/ui/active/mailFrame/MailMainFrame.h"

namespace {

class MailTest : public noticetest::NoticeFixture {
protected:
    void TearDown() override {
        MailData::data.clear();
        NoticeFixture::TearDown();
    }
};

TEST_F(MailTest, TheNoticeStaysWhileALetterWaits) {
    auto letter = std::make_shared<MailVO>();
    MailData::data.push_back(letter);
    start();
    EventManager::dispatchEvent(MailData::RECV_RIGHT, true);
    settle();
    tap(Mail::btn);
    EXPECT_EQ(opened, std::vector{FrameClass::of<MailMainFrame>()});
    EXPECT_TRUE(listed(Mail::btn));

    letter->isLook = true;
    EventManager::dispatchEvent(MailData::READ_RECV_INFO, true);
    EXPECT_FALSE(listed(Mail::btn));
}

}  // namespace
