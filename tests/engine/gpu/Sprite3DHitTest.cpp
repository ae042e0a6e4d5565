#include <gmock/gmock.h>

#include "SpriteTestSupport.h"
#include "engine/gpu/InteractiveEvent.h"
#include "engine/gpu/Sprite3D.h"

// GPU touches against the tree: rectangles, overlapping siblings, bubbling
// to mouse-enabled ancestors, mirrored nodes and click masks; and the
// node's children and disposal.
namespace gpu_test {
namespace {

using ::testing::ElementsAre;

class Sprite3DHitTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        startContext();
        Files::put("h.png", png(32, 32));
        // A 32 x 32 image whose mask (2 x 2 pixels a cell) is touchable on
        // its left half only.
        Files::put("m/hit.png", png(32, 32));
        Files::put("m/hit.msk", mask(16, 16, [](int c, int) { return c < 8; }));
        Files::put("m/hit.xml", atlas("hit.png", {{0, 0, 32, 32}}, "click=\"hit.msk\" clickRate=\"2\""));
    }

    // Touches the scene at (x, y); returns the names of the nodes that sent
    // the touch, in order, and the target.
    std::pair<std::vector<std::string>, std::string> touch(int x, int y) {
        sent.clear();
        auto event = std::make_shared<InteractiveEvent>(x, y, 0, InteractiveEvent::TOUCH_BEGIN);
        root->interactive(event);
        return {sent, event->target ? event->target->name : ""};
    }

    std::shared_ptr<Sprite3D> touchable(const std::string& url, const std::string& name,
                                        Sprite3D* parent = nullptr) {
        auto s = sprite(url, parent);
        s->name = name;
        s->mouseEnabled = true;
        s->addEventListener(InteractiveEvent::TOUCH_BEGIN, rt::listener([this, name](const rt::Value& v) {
                                EXPECT_TRUE(v.native<InteractiveEvent>());
                                sent.push_back(name);
                            }));
        return s;
    }

    std::vector<std::string> sent;
};

TEST_F(Sprite3DHitTest, LaterSiblingOnTopTakesTheTouchUnlessItIgnoresTouches) {
    auto lower = touchable("h.png", "lower");
    auto upper = touchable("h.png", "upper");
    upper->x = 16;
    pass();
    EXPECT_EQ(touch(20, 10), std::make_pair(std::vector<std::string>{"upper"}, std::string("upper")));
    EXPECT_EQ(touch(5, 10), std::make_pair(std::vector<std::string>{"lower"}, std::string("lower")));
    EXPECT_EQ(touch(40, 10).first, std::vector<std::string>{"upper"});
    EXPECT_TRUE(touch(49, 10).first.empty()) << "right edge at 48, bounds included";
    EXPECT_EQ(touch(48, 32).first, std::vector<std::string>{"upper"});

    // An upper sibling that takes no touches does not stop the search.
    upper->mouseEnabled = false;
    EXPECT_EQ(touch(20, 10), std::make_pair(std::vector<std::string>{"lower"}, std::string("lower")));
    // Invisible nodes are not hit.
    lower->visible = false;
    EXPECT_TRUE(touch(20, 10).first.empty());
}

TEST_F(Sprite3DHitTest, TouchBubblesToMouseEnabledAncestors) {
    auto group = std::make_shared<Sprite3D>();
    group->name = "group";
    group->mouseEnabled = true;
    group->addEventListener(InteractiveEvent::TOUCH_BEGIN,
                            rt::listener([this](const rt::Value&) { sent.push_back("group"); }));
    group->x = 100;
    root->addChild(group);
    touchable("h.png", "child", group.get());
    pass();
    group->mouseChildren = true;
    EXPECT_EQ(touch(110, 10),
              std::make_pair(std::vector<std::string>{"child", "group"}, std::string("child")));
    // An ancestor with mouseChildren false takes the touch over before it sends.
    group->mouseChildren = false;
    EXPECT_EQ(touch(110, 10),
              std::make_pair(std::vector<std::string>{"child", "group"}, std::string("group")));
    EXPECT_TRUE(touch(10, 10).first.empty()) << "a node without texture is hit only through its children";
}

TEST_F(Sprite3DHitTest, MirroredNodeIsHitWhereItIsDrawnAndReadsItsMaskMirrored) {
    auto plain = touchable("m/hit.xml", "plain");
    auto mirrored = touchable("m/hit.xml", "mirrored");
    mirrored->x = 132, mirrored->scaleX = -1;  // drawn over 100..132, its left half on the right
    pass();
    ASSERT_EQ(plain->getTextureData()->clickRectRate(), 2);
    struct Case {
        int x;
        const char* hit;
    } cases[] = {{4, "plain"}, {12, "plain"},     {20, ""},          {30, ""}, {102, ""},
                 {110, ""},    {120, "mirrored"}, {128, "mirrored"}, {99, ""}, {133, ""}};
    for (const Case& c : cases) {
        auto [senders, target] = touch(c.x, 10);
        EXPECT_EQ(target, c.hit) << "x " << c.x;
    }
}

TEST_F(Sprite3DHitTest, TheHitRectangleFollowsTheLastWalk) {
    auto s = touchable("h.png", "s");
    pass();
    s->x = 200;
    EXPECT_EQ(touch(10, 10).second, "s") << "until the next walk the node is where it was drawn";
    pass();
    EXPECT_EQ(touch(210, 10).second, "s");
    EXPECT_EQ(touch(10, 10).second, "");
}

TEST_F(Sprite3DHitTest, ChildrenMoveBetweenParentsAndNoNodeHoldsItself) {
    auto a = std::make_shared<Sprite3D>();
    auto b = std::make_shared<Sprite3D>();
    auto c = std::make_shared<Sprite3D>();
    auto d = std::make_shared<Sprite3D>();
    a->addChild(b);
    a->addChild(c);
    a->addChildAt(d, 0);
    EXPECT_EQ(a->getChildIndex(d.get()), 0);
    EXPECT_EQ(a->getChildIndex(c.get()), 2);
    // Index after the child's own removal; beyond the end appends.
    a->addChildAt(d, 1);
    EXPECT_EQ(a->getChildIndex(d.get()), 1);
    a->addChildAt(b, 99);
    EXPECT_EQ(a->getChildIndex(b.get()), 2);
    c->addChild(b);
    EXPECT_EQ(b->parent(), c.get());
    EXPECT_EQ(a->getChildIndex(b.get()), -1);
    // A node inside its own subtree is refused.
    b->addChild(a);
    b->addChild(b);
    EXPECT_EQ(b->numChildren(), 0);
    a->removeChild(b.get());  // not a child of a: nothing happens
    EXPECT_EQ(b->parent(), c.get());
    a->removeChildren();
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(a->numChildren(), 0);
}

TEST_F(Sprite3DHitTest, DisposeEndsTheWholeSubtree) {
    auto parent = touchable("h.png", "parent");
    std::vector<std::shared_ptr<Sprite3D>> children;
    for (int i = 0; i < 5; ++i) children.push_back(sprite("h.png", parent.get()));
    const auto texture = parent->getTextureData();
    EXPECT_EQ(texture->useNum(), 6);
    parent->visible = false;
    parent->dispose();
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_TRUE(parent->visible);
    EXPECT_FALSE(parent->getTextureData());
    EXPECT_FALSE(parent->hasListeners(InteractiveEvent::TOUCH_BEGIN));
    EXPECT_EQ(parent->numChildren(), 0);
    for (const auto& child : children) {
        EXPECT_EQ(child->parent(), nullptr);
        EXPECT_FALSE(child->getTextureData());
    }
    EXPECT_EQ(texture->useNum(), 0);
    EXPECT_EQ(TextureManager::poolSize(), 1u) << "unused: its memory waits in the free pool";
}

}  // namespace
}  // namespace gpu_test
