// The start-up chain from the stub to the game module over the scripted
// update server: splash, version check, update document, game module, packs,
// update record, game start; and the ways an update is refused or stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BootFixtures.h"
#include "boot/ModuleLoader.h"
#include "boot/StartBg.h"
#include "boot/TovanANEHelper.h"
#include "boot/TovanLoad.h"
#include "boot/TovanMain.h"
#include "boot/VersionManager.h"
#include "devserver/DevServer.h"
#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/LoadAssetScreen.h"
#include "runtime/codec/Amf3.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/native/ExtensionRegistry.h"
#include "runtime/native/RecordingExtension.h"
#include "runtime/skin/ClassRegistry.h"
#include "support/world/EngineWorld.h"

namespace {

namespace fsys = std::filesystem;
using devserver::Scenario;
using namespace bootfixtures;

Scenario::Route route(const std::string& path, const Bytes& body, int status = 200) {
    Scenario::Route r;
    r.path = path;
    r.status = status;
    r.body = body;
    return r;
}

const char* const FULL_DOCUMENT =
    R"(<update><version max="4">)"
    R"(<update version="3" zipPath="@/3.zip" size="300"/>)"
    R"(<update version="1" zipPath="@/1.zip" size="100"/>)"
    R"(<update version="2" zipPath="@/2.zip" size="200"/>)"
    R"(<update version="4" zipPath="@/4.zip" size="400"/>)"
    R"(</version><main1000>@/other.so.z</main1000><main2007>@/main.so.z</main2007></update>)";

// An install with its configuration, logos, background, cover skin and
// modules; an empty storage folder; the update server; a recording opener
// in place of dlopen, which hands the stub a real TovanLoad and the loader a
// stand-in game.
class TovanChainTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        VersionManager::reset();
        TovanANEHelper::clear();
        rt::Folders::setInstall(dir / "install");
        rt::Folders::setStorage(dir / "storage");
        rt::Folders::setDocuments(dir / "documents");
        ModuleLoader::setInstallFolder(dir / "modules");
        ModuleLoader::setOpener([this](const ModuleFile& m) { return open(m); });
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            logged.push_back(std::string(tag) + ": " + std::string(message));
        });

        ASSERT_TRUE(server.start());
        put(dir / "install/gameConfig.xml",
            R"(<gameConfig language="1" logo="ui/logo1.png,ui/logo2.png" isFull="false" versin="1")"
            R"( platformId="2007" bigUpdateUrl=")" +
                server.httpUrl("/version.xml") + R"(" updateUrl=")" + server.httpUrl("/update.xml") +
                R"("/>)");
        put(dir / "install/ui/logo1.png", png(120, 60));
        put(dir / "install/ui/logo2.png", png(80, 40));
        put(dir / "install/ui/bg.png", png(16, 16));
        fsys::copy_file(fsys::path(TOVAN_SOURCE_DIR) / "assets/ui/cover.skn", dir / "install/ui/cover.skn");
        put(dir / "modules/load.so", "the install's loader");
        put(dir / "modules/main.so", "the install's game");
        ModuleSigner::writePublicKey(dir / "modules/module.pub", key);

        routes = {
            route("/version.xml",
                  bytes("<v><version>1</version><apkPath2007>https://h/p.apk</apkPath2007></v>")),
            route("/main.so.z", rt::Deflate::deflate(storedGame)),
            route("/main.so.z.sig", signatureOf("main.so", storedGame, key)),
            route("/1.zip", pack({{"ui/a.txt", "one"}}, 1)),
            route("/3.zip", pack({{"ui/a.txt", "three"}, {"three.txt", "3"}}, 3)),
            route("/2.zip", pack({{"ui/a.txt", "two"}, {"two.txt", "2"}}, 2)),
            route("/4.zip", pack({{"four/c.txt", "4"}}, 4)),
        };
        setDocument(FULL_DOCUMENT);
    }
    void TearDown() override {
        ModuleLoader::setOpener({});
        ModuleLoader::setInstallFolder({});
        TovanANEHelper::clear();
        EngineWorldTest::TearDown();
    }

    void setDocument(std::string text) {
        std::string base = server.httpUrl("");
        for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
            text.replace(at, 1, base);
        }
        Scenario s;
        s.routes = routes;
        s.routes.push_back(route("/update.xml", bytes(text)));
        server.setScenario(std::move(s));
    }
    void replaceRoute(Scenario::Route r) {
        for (auto& existing : routes) {
            if (existing.path == r.path) existing = r;
        }
    }

    rt::Result<ModuleLoader::Root> open(const ModuleFile& m) {
        opened.push_back(m.path.stem().string() + (m.fromStorage ? " from storage" : " from install"));
        if (m.path.stem() == "load")
            return rt::Result<ModuleLoader::Root>::success(std::make_shared<TovanLoad>());
        auto game = std::make_shared<rt::Sprite>();
        game->setName("game");
        return rt::Result<ModuleLoader::Root>::success(game);
    }

    // Starts the stub and runs the splash: it must stay 2000 ms, whatever
    // the version check does meanwhile. Answers the loader.
    TovanLoad& startUp() {
        stub = std::make_shared<TovanMain>();
        stage->addChild(stub);
        auto loader = std::dynamic_pointer_cast<TovanLoad>(stub->loader());
        EXPECT_TRUE(loader);
        EXPECT_TRUE(loop.runUntil([&] { return loader->startBg() && loader->startBg()->shown(); }, 100000));
        pump();
        loop.advance(StartBg::SHOW_MS - 1);
        pump();
        EXPECT_EQ(loader->progressSkin(), nullptr);  // still the splash
        loop.advance(1);
        EXPECT_NE(loader->progressSkin(), nullptr);
        return *loader;
    }
    // Turns the loop for the server and the transfers, without moving time.
    void pump() {
        loop.runUntil([] { return false; }, 3000);
    }
    bool finish(TovanLoad& loader) {
        return loop.runUntil([&] { return loader.game() || loader.failed(); }, 1000000);
    }

    std::vector<std::string> fetched() const { return server.httpRequests(); }
    std::string stored(const std::string& name) {
        auto b = rt::fs::readAll(dir / "storage" / name);
        return b ? text(b.value()) : "<none>";
    }
    rt::Value storedRecord() {
        auto b = rt::fs::readAll(dir / "storage/updateInfo.obj");
        if (!b) return rt::Value();
        rt::ByteArray in(b.value());
        auto v = rt::Amf3::read(in);
        return v ? v.value() : rt::Value();
    }
    bool loggedSome(std::string_view part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    void expectStoppedWithNothingWritten(TovanLoad& loader) {
        EXPECT_TRUE(loader.failed());
        EXPECT_EQ(loader.statusText(), LanguageConfig::getMsg(TovanLoad::MSG_FAILED));
        EXPECT_EQ(loader.game(), nullptr);
        EXPECT_EQ(opened, std::vector<std::string>{"load from install"});
        EXPECT_FALSE(fsys::exists(dir / "storage/updateInfo.obj"));
        EXPECT_FALSE(fsys::exists(dir / "storage/ui/a.txt"));
        EXPECT_FALSE(fsys::exists(dir / "storage/three.txt"));
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    rt::FileTempFolder dir;
    devserver::DevServer server;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(960, 640);
    std::shared_ptr<TovanMain> stub;
    ModuleSigner::SecretKey key = ModuleSigner::generate();
    Bytes storedGame = bytes("the downloaded game module");
    std::vector<Scenario::Route> routes;
    std::vector<std::string> opened;
    std::vector<std::string> logged;
};

TEST_F(TovanChainTest, UpdatesThenStartsTheGame) {
    // The last pack comes slowly, so the update can be seen half done.
    Scenario::Route slow = route("/4.zip", pack({{"four/c.txt", "4"}}, 4));
    slow.chunkBytes = 8;
    slow.chunkDelayMs = 100;
    replaceRoute(slow);
    setDocument(FULL_DOCUMENT);

    TovanLoad& loader = startUp();
    EXPECT_EQ(opened, std::vector<std::string>{"load from install"});
    EXPECT_EQ(QvConfig::fonts, 1);
    ASSERT_TRUE(loop.runUntil(
        [&] {
            auto f = fetched();
            return std::find(f.begin(), f.end(), "/4.zip") != f.end();
        },
        1000000));
    EXPECT_EQ(loader.statusText(),
              LanguageConfig::getMsg(TovanLoad::MSG_UPDATING) + "616kb");  // 900 + 630000
    EXPECT_EQ(stored("ui/a.txt"), "two");
    EXPECT_FALSE(fsys::exists(dir / "storage/updateInfo.obj"));  // written once, after the last
    EXPECT_EQ(loader.game(), nullptr);
    while (!loader.game() && !loader.failed()) {
        loop.advance(100);
        pump();
    }

    EXPECT_EQ(fetched(), (std::vector<std::string>{"/version.xml", "/update.xml", "/main.so.z",
                                                   "/main.so.z.sig", "/3.zip", "/2.zip", "/4.zip"}));
    EXPECT_EQ(stored("main.so"), text(storedGame));
    EXPECT_EQ(stored("ui/a.txt"), "two");  // the later pack wins
    EXPECT_EQ(stored("three.txt"), "3");
    EXPECT_EQ(stored("four/c.txt"), "4");
    rt::Value record = storedRecord();
    EXPECT_EQ(record["version"].toInt(), 4);
    for (const char* path : {"ui/a.txt", "two.txt", "three.txt", "four/c.txt"}) {
        EXPECT_TRUE(record[path].toBool()) << path;
    }
    EXPECT_FALSE(record.has("main.so"));

    // The downloaded game module is signed, so it is the one started.
    EXPECT_EQ(opened, (std::vector<std::string>{"load from install", "main from storage"}));
    ASSERT_NE(loader.game(), nullptr);
    EXPECT_EQ(stage->getChildAt(0), loader.game());
    // The background covers the window until the game's own screen does.
    EXPECT_TRUE(stage->contains(&loader));
    EXPECT_EQ(loader.progressSkin(), nullptr);
    EXPECT_EQ(loader.numChildren(), 1);
    EventManager::dispatchEvent(LoadAssetScreen::DEL_BG, true);
    EXPECT_FALSE(stage->contains(&loader));
    // The loader is kept by its starter; its screen is let go.
    EXPECT_EQ(loader.numChildren(), 0);
    EXPECT_GE(loader.progress(), 0.0);
    EXPECT_FALSE(loader.failed());
}

TEST_F(TovanChainTest, UnsignedOrAlteredModulesInStorageAreRefused) {
    // A loader in storage without a valid signature, and a downloaded game
    // module whose signature is another key's.
    signedModule(dir / "storage/load.so", bytes("an altered loader"), key);
    put(dir / "storage/load.so", "an altered loader, changed after signing");
    replaceRoute(route("/main.so.z.sig", signatureOf("main.so", storedGame, ModuleSigner::generate())));
    setDocument(FULL_DOCUMENT);

    TovanLoad& loader = startUp();
    ASSERT_TRUE(finish(loader));
    EXPECT_EQ(opened, (std::vector<std::string>{"load from install", "main from install"}));
    EXPECT_TRUE(loggedSome("module: refused load.so of the storage folder: signature does not verify"));
    EXPECT_TRUE(loggedSome("module: refused main.so of the storage folder: signature does not verify"));
    EXPECT_EQ(stage->getChildAt(0), loader.game());
}

TEST_F(TovanChainTest, APackWithAnEscapingPathIsRefusedWhole) {
    replaceRoute(route("/3.zip", pack({{"ui/a.txt", "three"}, {"three.txt", "3"}, {"../x", "outside"}}, 3)));
    setDocument(R"(<update><version max="4"><update version="3" zipPath="@/3.zip" size="300"/>)"
                R"(<update version="4" zipPath="@/4.zip" size="400"/></version></update>)");
    TovanLoad& loader = startUp();
    ASSERT_TRUE(finish(loader));
    expectStoppedWithNothingWritten(loader);
    EXPECT_FALSE(fsys::exists(dir / "x"));
    EXPECT_EQ(fetched().back(), "/3.zip");  // nothing after it
    EXPECT_TRUE(loggedSome("loader: update stopped: refused a pack"));
}

TEST_F(TovanChainTest, ADownloadErrorStopsTheUpdate) {
    replaceRoute(route("/3.zip", bytes("gone"), 404));
    setDocument(R"(<update><version max="4"><update version="3" zipPath="@/3.zip" size="300"/>)"
                R"(<update version="4" zipPath="@/4.zip" size="400"/></version></update>)");
    TovanLoad& loader = startUp();
    ASSERT_TRUE(finish(loader));
    expectStoppedWithNothingWritten(loader);
    pump();
    EXPECT_EQ(fetched(), (std::vector<std::string>{"/version.xml", "/update.xml", "/3.zip"}));  // no retry
}

TEST_F(TovanChainTest, AtTheNewestVersionNothingIsDownloaded) {
    rt::ByteArray record;
    rt::Amf3::write(record, rt::Value::object({{"version", 4}, {"ui/a.txt", true}}));
    put(dir / "storage/updateInfo.obj", record.vector());
    TovanLoad& loader = startUp();
    ASSERT_TRUE(finish(loader));
    EXPECT_EQ(fetched(), (std::vector<std::string>{"/version.xml", "/update.xml"}));
    EXPECT_EQ(rt::fs::readAll(dir / "storage/updateInfo.obj").value(), record.vector());
    EXPECT_EQ(opened, (std::vector<std::string>{"load from install", "main from install"}));
    EXPECT_EQ(loader.updateInfo()["version"].toInt(), 4);
    EXPECT_EQ(stage->getChildAt(0), loader.game());
    // A game that never tells its screen is up still gets the window.
    loop.advance(TovanLoad::KEEP_BG_MS - 1);
    EXPECT_TRUE(stage->contains(&loader));
    loop.advance(1);
    EXPECT_FALSE(stage->contains(&loader));
}

TEST_F(TovanChainTest, WithNothingAboveTheStoredVersionTheRecordIsStillWritten) {
    // An unreadable record counts as none: the update starts from "versin".
    put(dir / "storage/updateInfo.obj", "not AMF3 \xff");
    setDocument(R"(<update><version max="4"><update version="1" zipPath="@/1.zip" size="100"/>)"
                R"(</version><main2007></main2007></update>)");
    TovanLoad& loader = startUp();
    ASSERT_TRUE(finish(loader));
    EXPECT_EQ(fetched(), (std::vector<std::string>{"/version.xml", "/update.xml"}));
    EXPECT_EQ(storedRecord()["version"].toInt(), 1);
    EXPECT_EQ(storedRecord().size(), 1u);
    EXPECT_EQ(opened, (std::vector<std::string>{"load from install", "main from install"}));
}

TEST_F(TovanChainTest, ANewerPackageHandsOverAndTheUpdateWaits) {
    auto helper = std::make_shared<rt::native::RecordingExtension>();
    rt::native::ExtensionRegistry::setFactory(TovanANEHelper::EXTENSION_ID,
                                              [&](std::string_view) { return helper; });
    replaceRoute(route("/version.xml",
                       bytes("<v><version>2</version><apkPath2007>https://h/p.apk</apkPath2007></v>")));
    setDocument(FULL_DOCUMENT);
    stub = std::make_shared<TovanMain>();
    stage->addChild(stub);
    auto loader = std::dynamic_pointer_cast<TovanLoad>(stub->loader());
    ASSERT_TRUE(loader);
    loop.runUntil([&] { return !helper->callsOf("ane_update").empty(); }, 1000000);
    loop.advance(10000);
    pump();
    EXPECT_EQ(helper->callsOf("ane_update").size(), 1u);
    EXPECT_EQ(loader->progressSkin(), nullptr);
    EXPECT_EQ(fetched(), std::vector<std::string>{"/version.xml"});
    rt::native::ExtensionRegistry::reset();
}

}  // namespace
