/*
 * Checks that create() looks up a factory by extension id, hands it the type string and returns
 * its bridge unchanged, or null for an id with no factory.
 */
#include "runtime/native/ExtensionRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/native/RecordingExtension.h"

namespace rt::native {
namespace {

class ExtensionRegistryTest : public ::testing::Test {
protected:
    // Factories are static state that outlives a test, and the one below refers to a local
    // variable.
    void TearDown() override { ExtensionRegistry::reset(); }
    std::shared_ptr<RecordingExtension> ext = std::make_shared<RecordingExtension>();
};

TEST_F(ExtensionRegistryTest, HandsOutTheFactorysBridgeOrNull) {
    EXPECT_EQ(ExtensionRegistry::create("com.tovan.update.ANEManager", "aneutilmanager"), nullptr);
    std::string askedType;
    ExtensionRegistry::setFactory("com.tovan.update.ANEManager", [&](std::string_view type) {
        // Copied into a string, since the view may not outlive the call.
        askedType = type;
        return ext;
    });
    EXPECT_EQ(ExtensionRegistry::create("com.tovan.update.ANEManager", "aneutilmanager"), ext);
    EXPECT_EQ(askedType, "aneutilmanager");
    EXPECT_EQ(ExtensionRegistry::create("other", "x"), nullptr);
    // Setting an empty factory takes the id out of use again.
    ExtensionRegistry::setFactory("com.tovan.update.ANEManager", {});
    EXPECT_EQ(ExtensionRegistry::create("com.tovan.update.ANEManager", "aneutilmanager"), nullptr);
}

}  // namespace
}  // namespace rt::native
