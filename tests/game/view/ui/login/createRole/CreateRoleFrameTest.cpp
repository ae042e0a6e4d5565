// Role creation on the real skins against no server: the camp step and its
// preset, the create step's figures, the name field and the busy wait of a
// create request, which ends on every kind of answer.
#include <memory>
#include <string>

#include "engine/event/EventManager.h"
#include "game/view/ui/login/RoleSkinFixture.h"
#include "game/view/ui/login/createRole/CreateRoleFrame.h"
#include "game/view/ui/login/createRole/LoadXml.h"
#include "game/view/ui/login/createRole/RoleAction.h"
#include "game/view/ui/login/createRole/SelectCampFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// Holds one CreateRoleFrame, which has two steps with separate skins: the camp step in campFrame
// and the create step in the screen's own skin. Tests begin at the camp step and go on with
// toCreateStep().
class CreateRoleFrameTest : public roletest::RoleSkinTest {
protected:
    void SetUp() override {
        RoleSkinTest::SetUp();
        // Set before the screen is constructed, so that the camp step comes up with camp 2 chosen.
        // TearDown puts the static back to 0 for the tests that follow.
        SelectCampFrame::CAMP_TYPE = 2;
        screen = std::make_shared<CreateRoleFrame>();
        loadSkins();
        ASSERT_TRUE(screen->skin);
    }
    void TearDown() override {
        SelectCampFrame::CAMP_TYPE = 0;
        screen.reset();
        RoleSkinTest::TearDown();
    }
    std::shared_ptr<rt::DisplayObject> part(std::string_view name) const { return find(*screen->skin, name); }
    // The camp step's parts are not under the screen's own skin, so part() would not find them.
    std::shared_ptr<rt::DisplayObject> campPart(std::string_view name) const {
        return find(*screen->campFrame->skin, name);
    }
    // Taps next and runs up to 30 * 30 = 900 frames, one at a time, stopping as soon as the create
    // step shows. Reaching the limit fails the assertion, but that ends this helper and not the
    // calling test.
    void toCreateStep() {
        tap(screen->campFrame->touch, campPart("nextBtn"));
        // Files the install does not hold answer as missing; the load goes on.
        for (int i = 0; i < 30 * 30 && !screen->isCreateShown(); ++i) frames(1);
        ASSERT_TRUE(screen->isCreateShown());
    }
    // Gives the frame a clip stands on, or -1 when the part is missing or is no clip, which
    // matches no expected frame.
    int shown(std::string_view name) const {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(part(name));
        return clip ? clip->currentFrame() : -1;
    }
    std::shared_ptr<CreateRoleFrame> screen;
};

TEST_F(CreateRoleFrameTest, ThePresetCampIsLitAndNextLoadsItsFiguresOnce) {
    ASSERT_EQ(screen->campFrame->skin->parent(), ViewManager::ALL_LAYER.get());
    EXPECT_EQ(screen->campFrame->campId, 2);
    auto left = std::dynamic_pointer_cast<rt::InteractiveObject>(campPart("leftBtn"));
    auto right = std::dynamic_pointer_cast<rt::InteractiveObject>(campPart("rightBtn"));
    // The chosen camp's button has no filter and takes no taps, while the other one carries a
    // single filter.
    EXPECT_TRUE(right->filters().empty());
    EXPECT_FALSE(right->mouseEnabled());
    EXPECT_EQ(left->filters().size(), 1u);

    toCreateStep();
    EXPECT_FALSE(BigProgress::isShow());
    EXPECT_TRUE(screen->valiantLoadComplete);
    // Camp 2 starts on role 4. The gang clip's frame is not the role id, although both are 4 here:
    // choosing role 11 below moves the clip to frame 5.
    EXPECT_EQ(screen->currSelectRoleId, 4);
    EXPECT_EQ(shown("campRoleMc"), 2);
    EXPECT_EQ(shown("gangMc"), 4);
    EXPECT_EQ(screen->roleAction->roleId, 4);
    EXPECT_EQ(screen->nameTxt->text(), "点击输入昵称");

    // Another figure of the camp; back to the camp step and on again keeps it.
    tap(screen->touch, part("roleMc11"));
    EXPECT_EQ(screen->currSelectRoleId, 11);
    EXPECT_EQ(shown("gangMc"), 5);
    tap(screen->touch, part("prevBtn"));
    EXPECT_FALSE(screen->skin->parent());
    EXPECT_EQ(screen->campFrame->skin->parent(), ViewManager::ALL_LAYER.get());
    // No frames are run after this tap, so the create step can only show at once if the figures
    // from the first load were kept. The chosen role 11 is kept too.
    tap(screen->campFrame->touch, campPart("nextBtn"));
    EXPECT_TRUE(screen->isCreateShown()) << "a loaded camp shows at once";
    EXPECT_FALSE(BigProgress::isShow());
    EXPECT_EQ(screen->currSelectRoleId, 11);
}

TEST_F(CreateRoleFrameTest, ANameIsNeededAndEveryAnswerEndsTheBusyWait) {
    toCreateStep();
    // The field still holds its prompt text here, and that counts as no name: the tap toasts and
    // sends nothing to wait for.
    tap(screen->touch, part("createBtn"));
    EXPECT_EQ(lastToast(), "昵称不能为空");
    EXPECT_FALSE(screen->isWaiting());

    struct Case {
        rt::Value answer;
        std::string_view event;
        std::string toast;
        bool shown;
    };
    // The first number of a create answer decides: 1 and 2 toast a reason and keep the screen, 0
    // closes it. The last case adds no toast, so it expects the "time-out" left by the case before
    // it. It has to stay last, because the create step is gone afterwards.
    const Case cases[] = {
        {rt::Value::array({1, 0}), LoginData::CREATE_COMPLETE_EVENT, "角色名已被使用", true},
        {rt::Value::array({2, 0}), LoginData::CREATE_COMPLETE_EVENT, "包含非法字符", true},
        {rt::Value("time-out"), LoginData::LOGIN_BACK, "time-out", true},
        {rt::Value::array({0, 900031}), LoginData::CREATE_COMPLETE_EVENT, "time-out", false},
    };
    for (const Case& c : cases) {
        screen->nameTxt->setText("萧逸");
        tap(screen->touch, part("createBtn"));
        ASSERT_TRUE(screen->isWaiting());
        EXPECT_TRUE(SmallLoading::isShow());
        // The answer is handled within the dispatch, so the wait is over without running a frame.
        EventManager::dispatchEvent(c.event, c.answer);
        EXPECT_FALSE(screen->isWaiting());
        EXPECT_FALSE(SmallLoading::isShow());
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_EQ(screen->isCreateShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(screen->nameTxt->text(), "萧逸") << "the typed name stays";
        }
    }
}

TEST_F(CreateRoleFrameTest, ACreateRequestNobodyAnswersEndsWithAMessage) {
    toCreateStep();
    screen->nameTxt->setText("萧逸");
    tap(screen->touch, part("createBtn"));
    ASSERT_TRUE(screen->isWaiting());
    // Goes 100 past the reply limit with no answer dispatched. The wait must end by itself with
    // some message, and the create step stays open for another try.
    rt::RunLoop::instance().advance(LoginData::REPLY_TIME_OUT + 100);
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_FALSE(lastToast().empty());
    EXPECT_TRUE(screen->isCreateShown());
}

TEST_F(CreateRoleFrameTest, ARandomNameReplacesTheFieldAndReturnGoesBackToTheLogin) {
    toCreateStep();
    // The name contains markup characters to show that the field takes it as plain text.
    EventManager::dispatchEvent(LoginData::GET_RANDOM_NAME_EVENT, "江南<b>");
    EXPECT_EQ(screen->nameTxt->text(), "江南<b>");
    // Leaving takes two steps: prev returns to the camp step, and the return button there raises
    // BACK once and takes the camp skin off the stage.
    tap(screen->touch, part("prevBtn"));
    int backs = 0;
    EventManager::addEventListener(SelectCampFrame::BACK, rt::listener([&](const rt::Value&) { ++backs; }));
    tap(screen->campFrame->touch, campPart("returnBtn"));
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(screen->campFrame->skin->parent());
    EXPECT_FALSE(screen->bg->parent() && screen->skin->parent());
}

}  // namespace
