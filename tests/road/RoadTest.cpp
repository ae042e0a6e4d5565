// The harness itself, on a small tree of its own on the road's stage: parts
// found by dotted instance names only while on show, taps that land on the
// part's centre, typing into a focused field.
#include "support/road/Road.h"

#include <gtest/gtest.h>

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::Road;

std::shared_ptr<rt::Sprite> panel(const std::string& name, double x, double y) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->setName(name);
    sprite->setX(x);
    sprite->setY(y);
    return sprite;
}

std::shared_ptr<rt::Sprite> button(const std::string& name, double x, double y) {
    auto shape = std::make_shared<rt::Sprite>();
    shape->setName(name);
    shape->graphics().beginFill(0x808080);
    shape->graphics().drawRect(0, 0, 40, 20);
    shape->graphics().endFill();
    shape->setX(x);
    shape->setY(y);
    return shape;
}

TEST(RoadTest, FindsTapsAndTypesByInstanceName) {
    Road road;
    auto form = panel("loginMc", 100, 50);
    auto inner = panel("box", 10, 10);
    auto ok = button("okBtn", 30, 40);
    auto field = std::make_shared<rt::TextField>();
    field->setName("userTxt");
    field->setType(rt::TextFieldType::Input);
    field->setY(100);
    inner->addChild(ok);
    inner->addChild(field);
    form->addChild(inner);
    // A wrapper deeper in the tree: the first name may lie anywhere below.
    auto root = panel("root", 0, 0);
    root->addChild(form);
    road.stage().addChild(root);

    EXPECT_EQ(road.find("loginMc.box.okBtn"), ok);
    EXPECT_EQ(road.find("okBtn"), ok);
    EXPECT_EQ(road.find("loginMc.okBtn"), nullptr) << "later names are direct children";
    EXPECT_EQ(road.find("loginMc.box.none"), nullptr);

    int clicks = 0;
    double atX = 0, atY = 0;
    ok->addEventListener(rt::MouseEvent::CLICK, rt::eventListener([&](rt::Event& e) {
                             ++clicks;
                             auto& mouse = static_cast<rt::MouseEvent&>(e);
                             atX = mouse.stageX;
                             atY = mouse.stageY;
                         }));
    ASSERT_TRUE(road.tap("loginMc.box.okBtn"));
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(atX, 100 + 10 + 30 + 20);
    EXPECT_DOUBLE_EQ(atY, 50 + 10 + 40 + 10);

    ASSERT_TRUE(road.type("loginMc.box.userTxt", "demo"));
    EXPECT_EQ(field->text(), "demo");
    EXPECT_FALSE(road.type("loginMc.box.okBtn", "x")) << "only a text field takes typing";

    inner->setVisible(false);
    EXPECT_EQ(road.find("loginMc.box.okBtn"), nullptr);
    EXPECT_FALSE(road.tap("loginMc.box.okBtn"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
