// The demo world's art as the client receives it: every family's files read
// back with the client's own readers, the update pack and the archive parts
// taken apart the way the loader and the start-up do, and the same bytes on
// every run.
#include "artgen/DemoPacks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "artgen/ArtFamily.h"
#include "artgen/ArtOutput.h"
#include "artgen/SilentMp3.h"
#include "boot/UpdatePack.h"
#include "engine/file/QvFile.h"
#include "engine/gpu/group/GroupXml.h"
#include "engine/gpu/texture/AtlasXml.h"
#include "engine/load/DeLzma.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/text/FontSetup.h"
#include "runtime/zip/Png.h"
#include "support/world/EngineWorld.h"

namespace {

namespace fsys = std::filesystem;

// The view borrows the vector's bytes, so it holds only while that vector lives and stays
// unchanged.
std::string_view text(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

class DemoPacksTest : public EngineWorldTest {
protected:
    static void SetUpTestSuite() { rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf"); }

    // All families write into one output, so a path that two of them both produce shows up in
    // refused() rather than going unnoticed.
    static artgen::ArtOutput make() {
        artgen::ArtOutput out;
        for (const artgen::ArtFamily* family : artgen::ArtFamily::all()) family->make(out);
        return out;
    }
    // Looks in the loose files, then the archive, then the story, and gives the first match or
    // nullptr. Install files are not searched. The pointer leads into out, so out must outlive it.
    static const std::vector<uint8_t>* file(const artgen::ArtOutput& out, const std::string& path) {
        for (const auto* files : {&out.loose(), &out.archive(), &out.story()}) {
            if (auto it = files->find(path); it != files->end()) return &it->second;
        }
        return nullptr;
    }

    // GoogleTest builds a new fixture object for each case, so each case unpacks into a folder of
    // its own.
    rt::FileTempFolder dir;
};

// A power of two has a single bit set, and taking one away clears it: 64 & 63 is 0, while 96 & 95
// leaves 64. The n > 0 test is needed because 0 would pass the bit test too.
bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

TEST_F(DemoPacksTest, EveryPictureAndDescriptionReadsAsTheClientReadsIt) {
    const artgen::ArtOutput out = make();
    EXPECT_TRUE(out.refused().empty());
    // What the start-up and the login screens ask for by path.
    for (const char* path : {"ui/loading/bg_6.xml", "ui/loading/smollLogo.xml", "ui/bg.png",
                             "ui3d/login/login.xml", "ui3d/login/dongYun1.xml", "ui3d/login/dongYun2.xml",
                             "ui3d/login/dongYun3.xml", "ui3d/login/logo.xml", "serverName/01.png",
                             "serverName/012.png", "sound/create.mp3", "sound/button.mp3", "icon/1.png"}) {
        EXPECT_NE(file(out, path), nullptr) << path;
    }
    // The story travels apart, with its table, its scripts and the cartoon.
    for (const char* path : {"ui/taskEvent.csv", "taskEvent/guide_1001.xml", "ui3d/xuYan/xuYan.xml"})
        EXPECT_TRUE(out.story().contains(path)) << path;
    // The loading screen is up before any archive is open.
    EXPECT_TRUE(out.loose().contains("ui/loading/bg_6.xml"));

    // The order of the branches matters. Folders with formats of their own are skipped by path,
    // pictures go by extension, and the XML kinds are told apart by their first characters. What
    // is left ending in .xml is read as an atlas, so a new XML kind needs its branch above that
    // one.
    for (const auto* files : {&out.loose(), &out.archive(), &out.story()}) {
        for (const auto& [path, bytes] : *files) {
            SCOPED_TRACE(path);
            if (path.starts_with("taskEvent/") || path.starts_with("ui/taskEvent")) {
                continue;  // the story's table and scripts, read by the task events' own tests
            } else if (path.ends_with(".png")) {
                EXPECT_TRUE(rt::Png::decode(bytes));
            } else if (text(bytes).starts_with("<Group")) {
                auto group = GroupXml::read(bytes, path);
                ASSERT_TRUE(group) << group.error();
                for (const auto& child : group.value().sprites)
                    EXPECT_NE(file(out, child.imageUrl), nullptr) << child.imageUrl;
            } else if (text(bytes).starts_with("<textures")) {
                // A figure's texture list names atlases beside it.
                const std::string folder = path.substr(0, path.rfind('/') + 1);
                // The closing bracket in the searched tag keeps the outer <textures element from
                // matching. In "<texture>a.png</texture>" at is 0, from is 9 and the next '<' is
                // at 14, so the name is the 5 characters "a.png".
                for (size_t at = text(bytes).find("<texture>"); at != std::string_view::npos;
                     at = text(bytes).find("<texture>", at + 1)) {
                    const size_t from = at + std::string_view("<texture>").size();
                    const std::string name(text(bytes).substr(from, text(bytes).find('<', from) - from));
                    EXPECT_NE(file(out, folder + name), nullptr) << folder + name;
                }
            } else if (text(bytes).starts_with("<style") || text(bytes).starts_with("<Style")) {
                continue;  // a fight style, read by the fight loader's own tests
            } else if (path.starts_with("config/")) {
                continue;  // a screen's settings file, read by that screen's own tests
            } else if (path.ends_with(".xml")) {
                auto atlas = AtlasXml::read(bytes);
                ASSERT_TRUE(atlas) << atlas.error();
                // The image path is relative to the XML's own folder. For a path with no slash,
                // npos + 1 wraps to 0 and the folder is empty.
                const std::string image = path.substr(0, path.rfind('/') + 1) + atlas.value().imagePath;
                const auto* png = file(out, image);
                ASSERT_NE(png, nullptr) << image;
                auto decoded = rt::Png::decode(*png);
                ASSERT_TRUE(decoded);
                // GPU textures take powers of two only.
                EXPECT_TRUE(powerOfTwo(decoded.value().width) && powerOfTwo(decoded.value().height));
                // A frame may touch the right or bottom edge but not pass it: x 32 with width 32
                // fits a 64 wide image, x 33 does not.
                for (const auto& frame : atlas.value().subTextures) {
                    EXPECT_LE(frame.x + frame.width, decoded.value().width);
                    EXPECT_LE(frame.y + frame.height, decoded.value().height);
                }
            } else if (path.ends_with(".mp3")) {
                // This must come first and must stop the case: an empty file would pass the
                // remainder check below, since 0 % n is 0, and bytes[0] would then read past the
                // end.
                ASSERT_GE(bytes.size(), size_t(artgen::SilentMp3::FRAME_BYTES));
                EXPECT_EQ(bytes.size() % artgen::SilentMp3::FRAME_BYTES, 0u);
                // An MP3 frame opens with eleven set bits, which these two bytes carry, so the
                // file starts right on a frame.
                EXPECT_EQ(bytes[0], 0xFF);
                EXPECT_EQ(bytes[1], 0xFB);
            }
        }
    }
}

TEST_F(DemoPacksTest, TheUpdatePackUnpacksAndItsPartsJoinIntoTheArchiveThatOpens) {
    const artgen::ArtOutput out = make();
    auto files = artgen::DemoPacks::packFiles(out);
    ASSERT_TRUE(files) << files.error();
    // The 2 given here is the version that must come back from the pack's record below.
    auto inflated = artgen::DemoPacks::updatePack(files.value(), 2);
    ASSERT_TRUE(inflated);

    const fsys::path storage = dir / "storage";
    auto pack = UpdatePack::read(inflated.value(), storage);
    ASSERT_TRUE(pack) << pack.error();
    ASSERT_TRUE(pack.value().unpack(inflated.value()));
    rt::Value record = rt::Value::object();
    pack.value().record(record);
    EXPECT_EQ(record["version"].toInt(), 2);
    EXPECT_TRUE(rt::fs::exists(storage / "ui/loading/bg_6.xml"));

    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    DeLzma joiner;
    // Starts at 1, a value the callback never stores, so the wait below can tell "still running"
    // from a result. Positive reports are ignored, 0 is the success asserted below, and a negative
    // number is kept for that assertion to show.
    int ended = 1;
    ASSERT_TRUE(joiner.start("asset.qvf", storage, dir / "documents", storage / "asset/", "asset", ".7z",
                             1u << 28, [&ended](int n) {
                                 if (n <= 0) ended = n;
                             }));
    rt::RunLoop::instance().runUntil([&] { return ended <= 0; });
    // The extra frames let a late report arrive: a negative one would overwrite the 0 and fail the
    // assertion.
    rt::RunLoop::instance().runFrames(64);
    ASSERT_EQ(ended, 0);
    // The archive is built again straight from the output, so the joined file is compared byte for
    // byte with one that was never split.
    auto archive = artgen::DemoPacks::archive(out);
    ASSERT_TRUE(archive);
    EXPECT_EQ(rt::fs::readAll(storage / "asset.qvf").value(), archive.value());

    QvFile opened;
    ASSERT_TRUE(opened.init(storage / "asset.qvf"));
    auto logo = opened.load("ui3d/login/logo.xml");
    ASSERT_TRUE(logo);
    EXPECT_EQ(std::vector<uint8_t>(logo->view().begin(), logo->view().end()),
              *file(out, "ui3d/login/logo.xml"));
}

// The art is made twice as well as packed twice, so a family whose output varies between runs
// fails here just as an unstable packer would.
TEST_F(DemoPacksTest, TheSameSourcesMakeTheSameBytes) {
    auto first = artgen::DemoPacks::packFiles(make());
    auto second = artgen::DemoPacks::packFiles(make());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first.value(), second.value());
}

// The first put of a path wins, even when the second names another place, so the archive stays
// empty here. Refused paths are listed in the order they were put.
TEST(ArtOutputTest, RefusesAPathTwiceOrOutsideTheFolders) {
    artgen::ArtOutput out;
    out.put(artgen::ArtOutput::Place::Loose, "ui/a.png", "1");
    out.put(artgen::ArtOutput::Place::Archive, "ui/a.png", "2");
    out.put(artgen::ArtOutput::Place::Archive, "../a.png", "3");
    out.put(artgen::ArtOutput::Place::Archive, "/etc/a.png", "4");
    EXPECT_EQ(out.refused(), (std::vector<std::string>{"ui/a.png", "../a.png", "/etc/a.png"}));
    EXPECT_EQ(out.loose().size(), 1u);
    EXPECT_TRUE(out.archive().empty());
}

// The install keeps its own copy of a file an update also brings, but no
// path twice and none outside.
TEST(ArtOutputTest, TheInstallMayHoldALoosePathOnceAndNothingOutside) {
    artgen::ArtOutput out;
    out.put(artgen::ArtOutput::Place::Loose, "ui/bg.png", "update");
    out.put(artgen::ArtOutput::Place::Install, "ui/bg.png", "install");
    out.put(artgen::ArtOutput::Place::Install, "ui/bg.png", "again");
    out.put(artgen::ArtOutput::Place::Install, "../logo.png", "outside");
    EXPECT_EQ(out.refused(), (std::vector<std::string>{"ui/bg.png", "../logo.png"}));
    ASSERT_EQ(out.install().size(), 1u);
    // The first install copy stays and "again" is refused, while the loose copy keeps its own 6
    // bytes of "update": neither place overwrites the other.
    EXPECT_EQ(out.install().at("ui/bg.png"), (std::vector<uint8_t>{'i', 'n', 's', 't', 'a', 'l', 'l'}));
    EXPECT_EQ(out.loose().at("ui/bg.png").size(), 6u);
}

}  // namespace
