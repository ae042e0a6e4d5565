/*
 * Drives LocalNativeHelper by operation name and arguments, and looks at what comes out: statuses
 * to a listener, addresses to the URL opener and lines in the log. Statuses arrive on a later
 * run-loop turn, so the tests run loop.turn() before they read them. The fixture collects the
 * three outputs in heard, opened and logged, and gives the helper a dmi folder of its own, so the
 * machine description comes from files the test writes. The last test goes through TovanANEHelper
 * to a helper put in place by LocalExtensions.
 */
#include "boot/platform/LocalNativeHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PlatformFolders.h"
#include "boot/TovanANEHelper.h"
#include "boot/platform/LocalExtensions.h"
#include "engine/platform/UrlOpener.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/native/ExtensionRegistry.h"
#include "support/world/EngineWorld.h"

// The desktop helper: the device identity kept in the documents folder, the
// machine's description, package updates handed only as https addresses to
// the opener, and push requests logged without their arguments.
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class LocalNativeHelperTest : public EngineWorldTest {
protected:
    // The dmi folder must exist before a test writes into it, since an ofstream creates the file
    // but not its folder.
    void SetUp() override {
        EngineWorldTest::SetUp();
        folders.use();
        std::filesystem::create_directories(dmi);
        helper = std::make_shared<LocalNativeHelper>(dmi);
        helper->addStatusListener(
            rt::native::StatusListener::lambda([this](std::string_view code, std::string_view level) {
                // Kept as code=level, so a status with an empty level ends in the equals sign.
                heard.push_back(std::string(code) + "=" + std::string(level));
            }));
        // Takes the place of the real launcher, so no program starts; true tells the helper that
        // the address was opened.
        UrlOpener::setLauncher([this](const std::string&, const std::string& address) {
            opened.push_back(address);
            return true;
        });
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            // The newline marks where a message ends, so a search for "operation 1\n" does not
            // match operation 10.
            logged += std::string(tag) + " " + std::string(message) + "\n";
        });
    }
    // The launcher, the extension registry and the bridge are shared by the whole process. The
    // launcher also captures this fixture, so it is taken out while the fixture still exists.
    void TearDown() override {
        UrlOpener::setLauncher({});
        rt::native::ExtensionRegistry::reset();
        TovanANEHelper::clear();
        EngineWorldTest::TearDown();
    }

    void dmiFile(const std::string& name, const std::string& text) { std::ofstream(dmi / name) << text; }

    // The field is chosen by member pointer, as in &utsname::release, and its type must match
    // exactly: on Linux these arrays hold 65 characters. The system call needs its leading colons,
    // as this function hides it by name.
    static std::string uname(char (utsname::*field)[65]) {
        struct utsname names {};
        ::uname(&names);
        return names.*field;
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    PlatformFolders folders{"helper-test"};
    // Built from folders, so it has to be declared after it; lying under the root, it is removed
    // with it.
    std::filesystem::path dmi = folders.root() / "dmi";
    std::shared_ptr<LocalNativeHelper> helper;
    std::vector<std::string> heard;
    std::vector<std::string> opened;
    std::string logged;
};

TEST_F(LocalNativeHelperTest, DeviceIdentifierIsMadeOnceInTheDocumentsFolder) {
    // The first argument selects the answer: 0 asks for the identity, 1 for the description.
    helper->call("ane_getDeviceId", {0});
    helper->call("ane_getDeviceId", {0});
    EXPECT_THAT(heard, IsEmpty()) << "answers come on a later turn";
    loop.turn();
    const auto file = folders.root() / "documents" / "tovan" / "GUID";
    const std::string guid = PlatformFolders::read(file);
    // A GUID in text form has 32 hexadecimal digits and four hyphens, 36 characters together.
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_THAT(heard, ElementsAre("ANE_GET_DEVICEID=" + guid, "ANE_GET_DEVICEID=" + guid));

    // A later run keeps the file and answers from it.
    auto later = std::make_shared<LocalNativeHelper>(dmi);
    // The call itself returns undefined, as answers go to the listener; what counts here is that a
    // second helper leaves the file as it was.
    EXPECT_EQ(later->call("ane_getDeviceId", {0}).isUndefined(), true);
    EXPECT_EQ(PlatformFolders::read(file), guid);
}

// Semicolons separate the three parts, so one inside a name has to become a space: "ThinkBook
// 14;G2\n" turns into "ThinkBook 14 G2". Tabs become spaces as well, and blanks at both ends are
// cut off.
TEST_F(LocalNativeHelperTest, DescriptionIsModelSystemAndMakerOfThisMachine) {
    const std::string system = uname(&utsname::sysname) + " " + uname(&utsname::release);
    dmiFile("product_name", "ThinkBook 14;G2\n");
    dmiFile("sys_vendor", "  Maker\tInc.\n");
    EXPECT_EQ(helper->deviceInfo(), "ThinkBook 14 G2;" + system + ";Maker Inc.");

    std::filesystem::remove_all(dmi);  // no firmware tables: the machine type stands in
    EXPECT_EQ(helper->deviceInfo(), uname(&utsname::machine) + ";" + system + ";unknown");

    helper->call("ane_getDeviceId", {1});
    loop.turn();
    EXPECT_THAT(heard, ElementsAre("ANE_GET_DEVICEINFO=" + helper->deviceInfo()));
}

TEST_F(LocalNativeHelperTest, OnlyAnHttpsPackageGoesToTheOpener) {
    // The same arguments follow each address, so the address alone decides between refusal and
    // opening.
    const std::vector<rt::Value> rest = {"Tovan.apk", "游戏", "已经下载", "3", "4"};
    auto update = [&](const char* url) {
        std::vector<rt::Value> args{url};
        args.insert(args.end(), rest.begin(), rest.end());
        return helper->call("ane_update", args);
    };
    // Plain http, a local file, a word that looks like a command option and an empty address all
    // give false at once.
    for (const char* refused : {"http://cdn.example/Tovan.apk", "file:///tmp/Tovan.apk", "--version", ""}) {
        EXPECT_FALSE(update(refused).toBool()) << refused;
    }
    // With no arguments there is no address to read; the call must still answer with a boolean.
    EXPECT_TRUE(helper->call("ane_update", {}).isBool());
    loop.turn();
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(heard, IsEmpty()) << "a refusal gets no answer";

    EXPECT_TRUE(update("https://cdn.example/Tovan.apk").toBool());
    loop.turn();
    EXPECT_THAT(opened, ElementsAre("https://cdn.example/Tovan.apk"));
    // The status names the update but carries no level, hence nothing after the equals sign.
    EXPECT_THAT(heard, ElementsAre("UPDATE_ANE_SURE="));
}

// The log may name the call and its operation number, but none of the texts passed with it, such
// as keys, accounts or message text.
TEST_F(LocalNativeHelperTest, PushRequestsAreLoggedByOperationOnly) {
    helper->call("ane_pushService", {1});
    helper->call("ane_pushService", {8, "access-key-1234"});
    // This form starts with a boolean where the others have an operation number; the test asks
    // only that its texts stay out of the log.
    helper->call("ane_pushService", {false, true, "player-account", "key-5678", "images/icon.png"});
    helper->call("ane_pushLocal", {"title", "come back", "1700000000"});
    helper->call("ane_pushStopService", {});
    helper->call("ane_deal", {4, "player-account"});
    EXPECT_THAT(logged, HasSubstr("ane_pushService, operation 1\n"));
    EXPECT_THAT(logged, HasSubstr("ane_pushService, operation 8\n"));
    EXPECT_THAT(logged, HasSubstr("ane_pushStopService"));
    EXPECT_THAT(logged, HasSubstr("ane_deal, operation 4\n"));
    // Parts of the arguments are enough: "access-key" would also be found inside
    // "access-key-1234".
    for (const char* secret : {"access-key", "key-5678", "player-account", "come back"}) {
        EXPECT_THAT(logged, Not(HasSubstr(secret)));
    }
    loop.turn();
    EXPECT_THAT(heard, IsEmpty());
}

// The client's bridge on the installed stand-ins, as the version check
// drives it: identity and description come back as its sync events.
TEST_F(LocalNativeHelperTest, TheClientsBridgeReachesTheInstalledHelper) {
    LocalExtensions::install();
    // The fixture's own helper is not handed to the bridge, so the events are collected here and
    // not in heard.
    const auto& bridge = TovanANEHelper::getInstance();
    std::vector<std::string> events;
    bridge->addEventListener(TovanANEHelper::ANE_SYSC_EVENT, rt::listener([&](const rt::Value& e) {
                                 events.push_back(e["code"].toString());
                             }));
    bridge->apkupdateSDK->getDeviceID();
    bridge->xingeSDK->registerPush();
    loop.turn();
    // Identity comes first and description second, each once; the push registration shows in the
    // log.
    EXPECT_THAT(events, ElementsAre("ANE_GET_DEVICEID", "ANE_GET_DEVICEINFO"));
    EXPECT_THAT(logged, HasSubstr("ane_pushService, operation 1"));
}

}  // namespace
