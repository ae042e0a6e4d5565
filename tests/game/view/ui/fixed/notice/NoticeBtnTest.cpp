// A notice raised before its face's movie is in joins the list when the
// movie arrives, unless it was lowered meanwhile; a movie that fails leaves
// it out.
#include "game/view/ui/fixed/notice/NoticeBtn.h"

#include "NoticeFixture.h"

namespace {

class NoticeBtnTest : public noticetest::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        RightFrameManager::init();
        EventManager::addEventListener(RightFrameManager::INFO_BTN_UPDATE,
                                       rt::listener([this](const rt::Value&) { ++updates; }));
    }
    int clicks = 0;
    int updates = 0;
    std::shared_ptr<NoticeBtn> make(const std::string& url = {}) {
        return NoticeBtn::make("asset.ui.rightFrame.LetterBtn",
                               rt::listener([this](const rt::Value&) { ++clicks; }), url);
    }
};

TEST_F(NoticeBtnTest, ARaiseWaitsForTheFaceAndALowerCancelsIt) {
    auto early = make(), cancelled = make();
    early->raise();
    cancelled->raise();
    cancelled->lower();
    EXPECT_TRUE(early->isAdd);
    EXPECT_TRUE(RightFrameManager::dataList.empty());
    settle();
    EXPECT_EQ(RightFrameManager::dataList, std::vector{early->btn});
    EXPECT_FALSE(cancelled->isAdd);
    ASSERT_TRUE(early->btn->skin->getChildByName("label"));

    // A second raise tells the list nothing; the tap reaches the source.
    const int before = updates;
    early->raise();
    EXPECT_EQ(updates, before);
    tap(early);
    EXPECT_EQ(clicks, 1);
}

TEST_F(NoticeBtnTest, AMissingMovieLeavesTheNoticeOut) {
    auto btn = make(Config::ASSET_UI_URL + "nothing.skn");
    btn->raise();
    settle();
    EXPECT_TRUE(RightFrameManager::dataList.empty());
    EXPECT_FALSE(btn->btn);
}

}  // namespace
