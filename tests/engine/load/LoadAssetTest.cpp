#include "engine/load/LoadAsset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/event/EventManager.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

namespace fsys = std::filesystem;

// The big loading screen, texts and store of the game, as calls in order.
class RecordingHost : public LoadAssetHost {
public:
    void show() override { calls.push_back("show"); }
    void setProgress(double value, const std::string& text) override {
        calls.push_back("progress " + rt::Value(value).toString() + " " + text);
    }
    void setTxt(const std::string& text) override { calls.push_back("txt " + text); }
    void hide() override { calls.push_back("hide"); }
    std::string getMsg(int id) override { return "<" + std::to_string(id) + ">"; }
    void writeUpdateInfo() override { calls.push_back("store"); }

    std::vector<std::string> calls;
};

// The download server holds every part under asset/ and noMust/; storage
// already holds most of them (as a run stopped half-way leaves it), so
// only the parts whose sizes the client knows, and two others, travel.
class LoadAssetTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::Folders::setStorage(dir / "storage");
        for (auto [set, count] : {std::pair{"asset", 96}, std::pair{"noMust", 58}}) {
            for (int i = 1; i <= count; ++i) {
                std::string body = std::string(set) + " part " + std::to_string(i);
                put(dir / "served" / set / LoadAsset::partName(i), body);
                put(dir / "storage" / set / LoadAsset::partName(i), body);
            }
        }
        rt::fs::remove(dir / "storage/asset/asset5.7z");
        rt::fs::remove(dir / "storage/noMust/asset58.7z");
        devserver::Scenario scenario;
        scenario.httpRoot = dir / "served";
        server.setScenario(scenario);
        ASSERT_TRUE(server.start());
        LoadAsset::ASSET_LZMA_URL = server.httpUrl("/asset/");
        LoadAsset::NO_MUST_LZMA_URL = server.httpUrl("/noMust/");
        EventManager::addEventListener(LoadAsset::UPDATE_OVER_EVENT, rt::listener([this](const rt::Value& v) {
                                           over.push_back(v.toString());
                                       }));
    }

    // Plain writes: a fixture needs no flush to disk.
    static void put(const fsys::path& file, const std::string& body) {
        fsys::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << body;
    }
    std::vector<std::string> fetched() {
        std::vector<std::string> bodies;
        for (const auto& r : server.httpRequests()) bodies.push_back(r);
        return bodies;
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    rt::FileTempFolder dir;
    devserver::DevServer server;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::vector<std::string> over;
};

TEST_F(LoadAssetTest, DownloadsWhatIsMissingThenRecordsAndAnnounces) {
    auto loadAsset = std::make_shared<LoadAsset>(host);
    loadAsset->start();
    ASSERT_GE(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[0], "show");
    EXPECT_EQ(host->calls[1], "progress 0 <1286>");
    ASSERT_TRUE(loop.runUntil([&] { return !over.empty(); }, 2000000));
    EXPECT_EQ(over, std::vector<std::string>{"true"});
    ASSERT_GE(host->calls.size(), 5u);
    EXPECT_TRUE(host->calls[2].starts_with("progress 0 <1285>...0/")) << host->calls[2];
    EXPECT_EQ(host->calls[host->calls.size() - 2], "store");
    EXPECT_EQ(host->calls.back(), "hide");

    // Parts of known size are fetched as the server has them now; of the
    // others only the two missing ones.
    auto stored = rt::fs::readAll(dir / "storage/asset/asset5.7z");
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::string(stored.value().begin(), stored.value().end()), "asset part 5");
    EXPECT_TRUE(rt::fs::exists(dir / "storage/noMust/asset58.7z"));
    auto requests = fetched();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/asset/asset5.7z"), 2);  // probe and fetch
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/asset/asset1.7z"), 1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/asset/asset4.7z"), 1);  // its probe only

    loadAsset->clear();
    EXPECT_FALSE(rt::fs::exists(dir / "storage/asset/asset1.7z"));
    EXPECT_FALSE(rt::fs::exists(dir / "storage/asset/asset96.7z"));
    EXPECT_FALSE(rt::fs::exists(dir / "storage/noMust/asset58.7z"));
    loadAsset->clear();  // nothing left to delete is no fault
}

TEST_F(LoadAssetTest, AFailedPartLeavesTheErrorTextShowing) {
    rt::fs::remove(dir / "served/noMust/asset1.7z");  // known size, so no probe: the fetch fails
    auto loadAsset = std::make_shared<LoadAsset>(host);
    loadAsset->start();
    ASSERT_TRUE(loop.runUntil([&] { return !host->calls.empty() && host->calls.back().starts_with("txt"); },
                              2000000));
    EXPECT_EQ(host->calls.back(), "txt <1287>");
    loop.runUntil([] { return false; }, 5000);
    EXPECT_TRUE(over.empty());
    EXPECT_EQ(host->calls.back(), "txt <1287>");
}

}  // namespace
