// The account forms on a stage with the login movie's real skins: the
// live rules of every field as a table, the marks and the greyed buttons,
// the name check's answers, and what registration and password change do
// with the login model's answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/view/ui/login/AccountForm.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/login/RegFrame.h"
#include "game/view/ui/login/UpdatePassFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

using logintest::msg;

// Checks the account forms at two levels: the rule functions alone, as a table of inputs and
// message numbers, and whole forms driven by typed text, button clicks and login events. The
// answers to the name check, registration, sign-in and password change are dispatched by hand, so
// a test decides what comes back and when. Typing runs a field's live rule, the marks decide
// whether the button is greyed, and a click raises the busy indicator until an answer arrives.
// LoginData is static, so what a form reads from it is set before show().
class AccountFormTest : public logintest::LoginSkinTest {};

TEST_F(AccountFormTest, RulesOfEveryFieldInOrder) {
    const std::string s21(21, 'a');
    // 0 means that the input passes. Some rows fix the order of the tests inside a rule:
    // confirmRule("", "") gives 1120 although both sides are equal, confirmRule(s21, "x") gives
    // 1121 and not the mismatch 1126, and newPasswordRule("12345", "12345") gives the length
    // message 1125 before the same-as-old message 1130.
    const struct {
        int got;
        int want;
    } cases[] = {
        {AccountForm::nameRule(""), 1120},
        {AccountForm::nameRule(s21), 1121},
        {AccountForm::nameRule("abc"), 1122},
        {AccountForm::nameRule("abcd"), 0},
        // UTF-16 units: a character beyond the BMP counts twice.
        {AccountForm::nameRule("a\xF0\x9F\x98\x80"
                               "b"),
         0},
        {AccountForm::nameRule("\xE4\xBE\xA0\xE5\xAE\xA2"), 1122},
        {AccountForm::passwordRule(""), 1120},
        {AccountForm::passwordRule(s21), 1121},
        {AccountForm::passwordRule("12345"), 1125},
        {AccountForm::confirmRule("", ""), 1120},
        {AccountForm::confirmRule("123456", "123457"), 1126},
        {AccountForm::confirmRule(s21, "x"), 1121},
        {AccountForm::confirmRule("123456", "123456"), 0},
        {AccountForm::newPasswordRule("123456", "123456"), 1130},
        {AccountForm::newPasswordRule("12345", "12345"), 1125},
        {AccountForm::newConfirmRule("123456", "654321"), 1131},
        {AccountForm::newConfirmRule("654321", "654321"), 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    // One unit for the letter and two for the surrogate pair make 3, although the string is five
    // bytes long.
    EXPECT_EQ(AccountForm::utf16Length("a\xF0\x9F\x98\x80"), 3u);
}

TEST_F(AccountFormTest, RegistrationMarksTheFocusedFieldAndWaitsForTheNameCheck) {
    RegFrame form(host);
    ASSERT_TRUE(form.skin && form.regBtn && form.nameTxt);
    form.show();
    EXPECT_TRUE(form.passTxt->displayAsPassword());
    EXPECT_TRUE(form.truePassTxt->displayAsPassword());
    EXPECT_EQ(plain(form.nameExplainTxt), msg(1118));
    EXPECT_NE(form.nameExplainTxt->htmlText().find("#FFC600"), std::string::npos);
    EXPECT_TRUE(form.regBtn->disable());

    // Three units are too few, so the rule refuses the name by itself and the cross appears
    // without an answer from the name check.
    type(form.nameTxt, "abc");
    EXPECT_EQ(plain(form.nameStateTxt), "×");
    EXPECT_EQ(plain(form.nameExplainTxt), msg(1122));
    // Four characters, then a fifth before the first answer: only the
    // answer for the name in the field counts, and the mark stays empty
    // until it comes.
    type(form.nameTxt, "abcd");
    EXPECT_EQ(plain(form.nameStateTxt), "");
    type(form.nameTxt, "abcde");
    // The payload is the result code, then the name it belongs to. Code 1 would show message 1123
    // if it were taken for the name now in the field.
    EventManager::dispatchEvent(LoginData::CHECK_NAME_EVENT, rt::Value::array({1, "abcd"}));
    EXPECT_EQ(plain(form.nameStateTxt), "");
    EventManager::dispatchEvent(LoginData::CHECK_NAME_EVENT, rt::Value::array({0, "abcde"}));
    EXPECT_EQ(plain(form.nameStateTxt), "√");

    type(form.passTxt, "123456");
    type(form.truePassTxt, "123456");
    // The button is freed only now that the name, the password and the confirmation all pass.
    EXPECT_FALSE(form.regBtn->disable());
    // A password change tests the ticked confirmation again at once.
    type(form.passTxt, "1234567");
    EXPECT_EQ(plain(form.truePassStateTxt), "×");
    EXPECT_EQ(plain(form.truePassExplainTxt), msg(1126));
    EXPECT_TRUE(form.regBtn->disable());
    // A field without the focus is not tested.
    form.truePassTxt->setText("1234567");
    // Both passwords are "1234567" now, so a test of this field would have replaced the cross with
    // a tick.
    EXPECT_EQ(plain(form.truePassStateTxt), "×");

    // Each pair is an answer code and the message it shows. The name is typed anew for each code,
    // so the answer matches the field.
    const std::pair<int, int> names[] = {{1, 1123}, {2, 1124}};
    for (const auto& [code, shown] : names) {
        type(form.nameTxt, "abcdef");
        EventManager::dispatchEvent(LoginData::CHECK_NAME_EVENT, rt::Value::array({code, "abcdef"}));
        EXPECT_EQ(plain(form.nameExplainTxt), msg(shown));
    }
}

TEST_F(AccountFormTest, ARefusedRegistrationEmptiesTheFormAndAnAcceptedOneSignsIn) {
    RegFrame form(host);
    form.show();
    // The name check has to be answered as well, since valid passwords alone leave the button
    // greyed. A failed ASSERT_FALSE returns from this lambda only.
    auto fill = [&] {
        type(form.nameTxt, "hero1");
        EventManager::dispatchEvent(LoginData::CHECK_NAME_EVENT, rt::Value::array({0, "hero1"}));
        type(form.passTxt, "123456");
        type(form.truePassTxt, "123456");
        ASSERT_FALSE(form.regBtn->disable());
    };
    fill();
    // Through the button: the busy indicator, then the refusal.
    const std::function<void()> press = [&] {
        // The click event carries the pressed button as its payload. Dispatching on the form's
        // touch object skips pointer input, so the click is delivered there even while the button
        // is greyed.
        rt::Value target(std::static_pointer_cast<rt::Object>(form.regBtn));
        form.touch->dispatchEvent(Touch::CLICK, target);
    };
    press();
    EXPECT_EQ(SmallLoading::count(), 1);
    // A text as payload is a refusal and is shown as the toast; the number 0, used further down,
    // means the account was accepted.
    EventManager::dispatchEvent(LoginData::REG_EVENT, msg(9));
    EXPECT_EQ(SmallLoading::count(), 0);
    EXPECT_EQ(lastToast(), msg(9));
    EXPECT_EQ(plain(form.nameTxt), "");
    EXPECT_EQ(plain(form.nameStateTxt), "");
    EXPECT_EQ(plain(form.passExplainTxt), msg(1119));
    EXPECT_TRUE(form.regBtn->disable());
    // Greyed, the button does nothing.
    press();
    EXPECT_EQ(SmallLoading::count(), 0);

    fill();
    press();
    // Acceptance leads straight into signing in, so the count stays at 1 until LOGIN_BACK arrives.
    EventManager::dispatchEvent(LoginData::REG_EVENT, 0);
    // Signing in: a refusal only takes the busy indicator away.
    EXPECT_EQ(SmallLoading::count(), 1);
    EventManager::dispatchEvent(LoginData::LOGIN_BACK, msg(10));
    EXPECT_EQ(SmallLoading::count(), 0);
    // Unlike a refused registration, a refused sign-in leaves the typed fields as they are.
    EXPECT_EQ(plain(form.nameTxt), "hero1");
}

TEST_F(AccountFormTest, PasswordChangeTestsTheNewPasswordAndResetsAfterARefusal) {
    LoginData::name = "demo";
    UpdatePassFrame form(host);
    ASSERT_TRUE(form.skin && form.trueBtn);
    form.show();
    EXPECT_EQ(plain(form.nameTxt), "demo");
    for (const auto& pass : {form.oldpassTxt, form.passTxt, form.truePassTxt})
        EXPECT_TRUE(pass->displayAsPassword());
    EXPECT_TRUE(form.trueBtn->disable());

    type(form.oldpassTxt, "demo123");
    type(form.passTxt, "demo123");
    EXPECT_EQ(plain(form.passExplainTxt), msg(1130));
    // The old password is not tested live, nor does it test the new one.
    type(form.oldpassTxt, "other1");
    // The old password is "other1" by now, so "demo123" would no longer clash; the message stays
    // because only typing in the new password field tests it again.
    EXPECT_EQ(plain(form.passExplainTxt), msg(1130));
    type(form.passTxt, "fresh99");
    type(form.truePassTxt, "fresh99");
    EXPECT_FALSE(form.trueBtn->disable());
    // Changing the new password tests the filled confirmation again: "fresh98" against "fresh99"
    // gives 1131.
    type(form.passTxt, "fresh98");
    EXPECT_EQ(plain(form.truePassExplainTxt), msg(1131));
    type(form.truePassTxt, "fresh98");

    // The first element is the result code. Codes 1 and 2 have messages of their own, while a code
    // without one, such as 7, is shown as the bare number.
    const std::pair<rt::Value, std::string> answers[] = {
        {rt::Value::array({1}), msg(10)}, {rt::Value::array({2}), msg(1129)}, {rt::Value::array({7}), "7"}};
    for (const auto& [answer, toast] : answers) {
        rt::Value target(std::static_pointer_cast<rt::Object>(form.trueBtn));
        form.touch->dispatchEvent(Touch::CLICK, target);
        EXPECT_EQ(SmallLoading::count(), 1);
        EventManager::dispatchEvent(LoginData::UPDATE_PASSWORD_BACK, answer);
        EXPECT_EQ(SmallLoading::count(), 0);
        EXPECT_EQ(lastToast(), toast);
        EXPECT_EQ(plain(form.nameTxt), "");
        EXPECT_EQ(plain(form.passTxt), "");
        EXPECT_TRUE(form.trueBtn->disable());
        // The refusal emptied the name too, so it is put back for the next round. The other fields
        // go through type() so that their live rules run and free the button again.
        form.nameTxt->setText("demo");
        type(form.oldpassTxt, "other1");
        type(form.passTxt, "fresh98");
        type(form.truePassTxt, "fresh98");
    }
    bool hidden = false;
    EventManager::addEventListener(LoginData::HIDE_UPDATE_PASS_FRAME,
                                   rt::listener([&](const rt::Value&) { hidden = true; }));
    rt::Value target(std::static_pointer_cast<rt::Object>(form.trueBtn));
    form.touch->dispatchEvent(Touch::CLICK, target);
    // Code 0 is success: the form asks to be hidden through the hub, and the new password becomes
    // the one kept in LoginData.
    EventManager::dispatchEvent(LoginData::UPDATE_PASSWORD_BACK, rt::Value::array({0}));
    EXPECT_TRUE(hidden);
    EXPECT_EQ(LoginData::password, "fresh98");
}

}  // namespace
