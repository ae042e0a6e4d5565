// The login form and the queue panel of the login screens.
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/ui/list/TouchList.h"
#include "game/Config.h"
#include "game/view/ui/login/BeginLogin.h"
#include "game/view/ui/login/LoginFrame.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/login/QueueUpFrame.h"
#include "game/view/ui/login/ServerList.h"
#include "game/view/ui/login/ServerPost.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/MovieClip.h"

namespace {

using logintest::msg;

// Builds the parts of the login screens one at a time on the shared skin fixture: the login form,
// the queue panel, the start block, the server list and the server notice. They meet in the static
// LoginData, which a test fills before the part reads it and checks again after a tap. Buttons are
// pressed through a part's own touch object, and results come back as hub events, the part's own
// events or a callback. Slides run on the run loop, so a test advances it past the slide time
// before it expects a sliding part to be gone.
class LoginPanelsTest : public logintest::LoginSkinTest {
protected:
    // Finds a child of the form's skin by instance name, for buttons the form has no member for.
    template <typename T>
    static std::shared_ptr<rt::DisplayObject> part(const T& form, std::string_view name) {
        return form->skin->getChildByName(name);
    }
};

TEST_F(LoginPanelsTest, TheLoginFormShowsTheAccountOfThisProcessAndReportsOnlyItsOwnLogin) {
    LoginData::name = "demo";
    LoginData::password = "typed-earlier";
    auto form = std::make_shared<LoginFrame>(host);
    ASSERT_TRUE(form->skin && form->nameTxt && form->passTxt);
    form->show();
    EXPECT_EQ(form->nameTxt->text(), "demo");
    EXPECT_TRUE(form->passTxt->displayAsPassword());
    EXPECT_EQ(form->passTxt->text(), "typed-earlier");

    // An empty password is refused by the model: the toast, the busy
    // indicator gone.
    form->passTxt->setText("");
    tapPart(form->touch, part(form, "trueBtn"));
    EXPECT_EQ(SmallLoading::count(), 0);
    EXPECT_EQ(lastToast(), msg(5));
    // Hidden, the form no longer reports a login's result.
    form->hide();
    // A form still listening would toast "late", so the earlier message staying last shows that
    // hide() ended the reporting.
    EventManager::dispatchEvent(LoginData::LOGIN_BACK, "late");
    EXPECT_EQ(lastToast(), msg(5));
}

TEST_F(LoginPanelsTest, TheLoginFormsButtonsLeaveInTheirOwnOrder) {
    auto form = std::make_shared<LoginFrame>(host);
    std::vector<std::string> heard;
    for (std::string_view event : {LoginFrame::BACK_EVENT, LoginFrame::GO_REG_EVENT}) {
        // The listener keeps its own copy of the name, as this variable ends with the loop pass.
        std::string name(event);
        form->addEventListener(event,
                               rt::listener([&heard, name](const rt::Value&) { heard.push_back(name); }));
    }
    EventManager::addEventListener(LoginData::SHOW_UPDATE_PASS_FRAME, rt::listener([&](const rt::Value&) {
                                       heard.push_back("show_update_pass_frame");
                                   }));
    form->show();
    tapPart(form->touch, part(form, "backBtn"));
    // Back is announced only once the form has slid out.
    EXPECT_TRUE(heard.empty());
    // The extra 100 ms puts the clock safely past the end of the slide.
    rt::RunLoop::instance().advance(LoginFrame::SLIDE_MS + 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"login_frame_back_event"}));
    EXPECT_FALSE(form->skin->parent());

    form->show();
    tapPart(form->touch, part(form, "goRegBtn"));
    form->show();
    tapPart(form->touch, part(form, "updatePass"));
    // Unlike Back, the last two entries are expected without advancing the loop by the slide time
    // first.
    EXPECT_EQ(heard, (std::vector<std::string>{"login_frame_back_event", "login_frame_go_reg_event",
                                               "show_update_pass_frame"}));

    // A form that is not on screen drops the request: no later slide-out
    // runs it.
    rt::RunLoop::instance().advance(LoginFrame::SLIDE_MS + 100);
    bool ran = false;
    form->hideFrame([&] { ran = true; });
    // Showing and hiding the form again gives a callback that was wrongly kept its chance to run.
    form->show();
    form->hide();
    rt::RunLoop::instance().advance(LoginFrame::SLIDE_MS + 100);
    EXPECT_FALSE(ran);
}

// A push holds the number of waiting players, the player's own position and a flag that is 1 for a
// first push. A first push shows no estimate and starts the timing. A later one multiplies the
// position by the time since the push before it: 30 places times 10 s is 300 s, shown as 5
// minutes. After 900 ms it is at most 27 s, less than a minute, so no figure is printed.
TEST_F(LoginPanelsTest, TheQueueTextEstimatesTheWaitFromThePushesTimes) {
    QueueUpFrame panel(host);
    ASSERT_TRUE(panel.skin && panel.nameTxt);
    panel.show();
    EXPECT_EQ(panel.iFlag, 1);
    const std::string head = msg(1113) + "120" + msg(1114) + "30" + msg(1115) + "\n";
    const struct {
        double afterMs;
        rt::Value push;
        std::string tail;
    } pushes[] = {
        // Before any first push the elapsed time counts as nothing.
        {0, rt::Value::array({120, 30, 0}), msg(1116) + msg(1117)},
        {0, rt::Value::array({120, 30, 1}), ""},
        {10000, rt::Value::array({120, 30, 0}), msg(1116) + "5分" + msg(1117)},
        {900, rt::Value::array({120, 30, 0}), msg(1116) + msg(1117)},
    };
    for (const auto& p : pushes) {
        // afterMs is the gap since the previous push, not since the start. Measured from the first
        // push, the last row would have 10.9 s behind it and still show minutes.
        rt::RunLoop::instance().advance(p.afterMs);
        panel.update(p.push);
        EXPECT_EQ(panel.nameTxt->text(), head + p.tail) << rt::Json::stringify(p.push);
    }
    // Own position 0: nothing to estimate.
    EXPECT_EQ(QueueUpFrame::queueText(1, 0, 3), "共1名玩家正在排队等待中<BR>您目前排在第0位<BR>预计后进入");

    tapPart(panel.touch, panel.skin->getChildByName("cancelBtn"));
    // Cancelling raises the busy indicator and leaves the panel up; hide() is what sets iFlag back
    // to 0.
    EXPECT_EQ(SmallLoading::count(), 1);
    panel.hide();
    EXPECT_EQ(panel.iFlag, 0);
}

}  // namespace

namespace {

// Covers the block that names the current server. Its server() helper sets only the id and the
// state, and the state number picks the frame of the serverInfo movie.
class BeginLoginTest : public logintest::LoginSkinTest {
protected:
    std::shared_ptr<rt::DisplayObjectContainer> mainSkin() {
        auto skin =
            rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>("asset.ui.login.LoginMainMc");
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing skin is
        // only recorded here.
        EXPECT_TRUE(skin);
        return skin;
    }
    static std::shared_ptr<ServerVO> server(int id, int info) {
        auto vo = std::make_shared<ServerVO>();
        vo->serverId = id;
        vo->serverInfo = info;
        return vo;
    }
};

TEST_F(BeginLoginTest, TheStartBlockShowsTheCurrentServerOrWhyThereIsNone) {
    auto skin = mainSkin();
    BeginLogin block(skin->getChild<rt::DisplayObjectContainer>("beginMc"));
    auto newServer = block.skin->getChild<rt::DisplayObjectContainer>("newServer");
    auto txt = newServer->getChild<rt::DisplayObjectContainer>("quMc")->getChild<rt::TextField>("txt");
    // A text that updateInfo() would not write itself, so an untouched field can be told from a
    // rewritten one.
    txt->setText("before");
    block.updateInfo();  // no list yet: nothing changes
    EXPECT_EQ(txt->text(), "before");
    // The flag tells a list that has arrived empty from one that has not arrived; only the former
    // replaces the text.
    LoginData::hasServerList = true;
    block.updateInfo();
    EXPECT_EQ(txt->text(), msg(1109) + "...");

    // A list without a current server: its first entry becomes current,
    // without the current-server event.
    bool announced = false;
    EventManager::addEventListener(LoginData::CURRENT_SERVER_UPDATE_EVENT,
                                   rt::listener([&](const rt::Value&) { announced = true; }));
    LoginData::serverList = {server(12, 3), server(7, 1)};
    block.updateInfo();
    // The choice goes by place in the list, not by id: 12 stands first although 7 is lower.
    EXPECT_EQ(LoginData::currentServer->serverId, 12);
    EXPECT_FALSE(announced);
    EXPECT_EQ(newServer->getChild<rt::MovieClip>("serverInfo")->currentFrame(), 3);
    // The name picture arrives (a missing file is a white placeholder) and
    // takes the text's place.
    rt::RunLoop::instance().runUntil([&] { return txt->text().empty(); });
    EXPECT_EQ(txt->text(), "");
}

// The zero is put before the number as it stands and does not pad it to a width: 7 gives 07, 123
// gives 0123, and -4 gives 0-4 with the sign after the zero.
TEST_F(BeginLoginTest, ServerNamePicturesArePrefixedWithOneZero) {
    const std::pair<int, std::string> cases[] = {{7, "serverName/07.png"},
                                                 {12, "serverName/012.png"},
                                                 {123, "serverName/0123.png"},
                                                 {-4, "serverName/0-4.png"}};
    for (const auto& [id, tail] : cases) EXPECT_EQ(BeginLogin::nameUrl(id), Config::ASSET_URL + tail);
}

}  // namespace

namespace {

class ServerListTest : public logintest::LoginSkinTest {
protected:
    void SetUp() override {
        LoginSkinTest::SetUp();
        // Ids fall from 12 to 1, so a row's id differs from its index and mixing up the two shows.
        for (int id = 12; id >= 1; --id) {
            auto vo = std::make_shared<ServerVO>();
            vo->serverId = id;
            vo->serverInfo = 1 + id % 4;
            // The tags are there on purpose: the row has to show them as plain characters instead
            // of reading them as markup.
            vo->dec = "<b>" + std::to_string(id) + "</b>";
            // Only even ids get a remembered role. Server 12 has level 22 and icon 12 % 12 + 1 =
            // 1; the added 1 keeps the icon from being 0.
            if (id % 2 == 0) {
                vo->roleLv = 10 + id;
                vo->icon = id % 12 + 1;
            }
            LoginData::serverList.push_back(vo);
        }
    }
    // The server a row shows now.
    static int shownBy(ServerList& list, int tile) {
        // Reads the row's data at the moment of the call. Ids start at 1, so 0 can stand for a row
        // without a server.
        auto server = list.list->getData(tile).native<ServerVO>();
        return server ? server->serverId : 0;
    }
};

TEST_F(ServerListTest, ATapPicksTheServerTheRowShowsNow) {
    auto list = std::make_shared<ServerList>(host);
    ASSERT_TRUE(list->skin && list->list);
    int closes = 0;
    list->addEventListener(ServerList::CLOSE, rt::listener([&](const rt::Value&) { ++closes; }));
    list->show();
    // Five rows serve twelve servers, so scrolling has to give the same tiles new data.
    ASSERT_EQ(list->list->tileList.size(), 5u);
    EXPECT_EQ(shownBy(*list, 0), 12);
    EXPECT_EQ(shownBy(*list, 1), 11);
    auto row0 = std::static_pointer_cast<rt::DisplayObjectContainer>(list->list->tileList[0]->skin);
    EXPECT_EQ(row0->getChild<rt::TextField>("txt")->text(), "<b>12</b>");
    EXPECT_EQ(row0->getChild<rt::MovieClip>("serverInfo")->currentFrame(), 1);
    // Server 11 has no remembered role: no head picture on its row.
    auto row1 = std::static_pointer_cast<rt::DisplayObjectContainer>(list->list->tileList[1]->skin);
    EXPECT_EQ(row1->getChild<rt::DisplayObjectContainer>("roleInfo")->numChildren(), 0);
    EXPECT_EQ(row0->getChild<rt::DisplayObjectContainer>("roleInfo")->numChildren(), 1);

    // Scrolled down by more than a row: the rows are reused, and tile_0 now
    // shows another server.
    list->list->move(150);
    list->list->moveEnd();
    // Gives the list time to come to rest, so that the row is read and tapped in the same
    // position.
    rt::RunLoop::instance().advance(2000);
    const int shown = shownBy(*list, 0);
    EXPECT_NE(shown, 12);
    tapPart(list->touch, list->list->tileList[0]->skin);
    // Picking by tile index would give the first entry, 12, instead of the server that has moved
    // into this row.
    EXPECT_EQ(LoginData::currentServer->serverId, shown);
    EXPECT_EQ(closes, 1);

    list->show();
    tapPart(list->touch, list->skin->getChildByName("closeBtn"));
    // The close button raises the same CLOSE event as a pick but leaves the current server alone.
    EXPECT_EQ(LoginData::currentServer->serverId, shown);
    EXPECT_EQ(closes, 2);
    rt::RunLoop::instance().advance(ServerList::SLIDE_MS + 100);
    EXPECT_FALSE(list->skin->parent());
}

}  // namespace

namespace {

// Covers the server notice, whose text may hold "|" marks that are drawn as separator lines. The
// lines() helper takes each child of the content other than the text field for such a line.
class ServerPostTest : public logintest::LoginSkinTest {
protected:
    // The separator lines' heights in the content, in order.
    static std::vector<double> lines(const ServerPost& post) {
        std::vector<double> ys;
        for (int i = 0; i < post.contentMc->numChildren(); ++i) {
            auto child = post.contentMc->getChildAt(i);
            if (child.get() != post.txt.get()) ys.push_back(child->y());
        }
        return ys;
    }
};

TEST_F(ServerPostTest, EverySeparatorMarkBecomesALineOnItsOwnLine) {
    const struct {
        const char* notice;
        size_t lines;
        // Read only when a notice has two lines; in the other rows it has no effect.
        bool sameHeight;
    } cases[] = {
        {"<P>没有分隔</P>", 0, false},
        {"<P>第一行</P><P>|</P><P>第三行</P>", 1, false},
        {"<P>| 两条 |</P>", 2, true},
        {"<P>a</P><P>|</P><P>b</P><P>|</P>", 2, false},
    };
    for (const auto& c : cases) {
        // Set before the notice is built, because the constructor already lays out the text and
        // its lines.
        LoginData::serverPost = c.notice;
        ServerPost post(host, [] {});
        ASSERT_TRUE(post.txt);
        const auto ys = lines(post);
        EXPECT_EQ(ys.size(), c.lines) << c.notice;
        if (ys.size() == 2) {
            // Two marks in one paragraph share a height, while marks in paragraphs of their own
            // lie at different heights.
            EXPECT_EQ(ys[0] == ys[1], c.sameHeight) << c.notice;
        }
        EXPECT_EQ(post.txt->text().find('|'), std::string::npos) << c.notice;
        // Takes this notice off the host before the next one is built there.
        post.hide();
    }
}

TEST_F(ServerPostTest, OkSlidesTheNoticeAwayAndCallsBackOnce) {
    LoginData::serverPost = "<P>公告</P>";
    int calls = 0;
    ServerPost post(host, [&] { ++calls; });
    auto ok = post.skin->getChildByName("okBtn");
    tapPart(post.touch, ok);
    tapPart(post.touch, ok);  // taps are stopped by the first
    // The callback and the removal of both the skin and the bg are looked at only after the slide
    // has had time to end.
    rt::RunLoop::instance().advance(ServerPost::OUT_MS + 100);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(post.skin->parent());
    EXPECT_FALSE(post.bg->parent());

    // As a popup, without a callback, OK only hides it.
    ServerPost popup(host);
    EXPECT_TRUE(popup.skin->parent());
    tapPart(popup.touch, popup.skin->getChildByName("okBtn"));
    // Checked without advancing the loop by OUT_MS, unlike the notice with a callback.
    EXPECT_FALSE(popup.skin->parent());
}

}  // namespace
