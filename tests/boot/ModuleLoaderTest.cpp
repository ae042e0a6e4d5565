/*
 * Tests how a module is chosen between the storage and install folders, how the chosen one is
 * opened, and how keys and signatures survive their file forms. The fixture makes a signing key,
 * puts its public half in the install folder and gathers the loader's log lines. Most tests stop
 * at ModuleLoader::find or a substitute opener, and only one really loads shared libraries. In the
 * table test, a stored module that is refused leads to the install's module and one log line.
 */
#include "boot/ModuleLoader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootFixtures.h"
#include "boot/ModuleSignature.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "signer/ModuleSigner.h"
#include "support/world/EngineWorld.h"

namespace {

namespace fsys = std::filesystem;
using namespace bootfixtures;

// A module folder of the install with its public key, a storage folder, and
// the log lines of the "module" tag.
class ModuleLoaderTest : public EngineWorldTest {
protected:
    // The folders are set on the loader before any test writes modules into them. The public key
    // written here is what stored modules are checked against, so signing with this fixture's key
    // makes them acceptable.
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::Folders::setStorage(dir / "storage");
        ModuleLoader::setInstallFolder(dir / "install");
        ASSERT_TRUE(ModuleSigner::writePublicKey(dir / "install/module.pub", key));
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "module") logged.emplace_back(message);
        });
    }
    void TearDown() override {
        // The install folder is static in the loader and would otherwise still name this test's
        // temporary folder.
        ModuleLoader::setInstallFolder({});
        EngineWorldTest::TearDown();
    }

    rt::FileTempFolder dir;
    // Made anew for each test, so no key file is needed beside the tests.
    ModuleSigner::SecretKey key = ModuleSigner::generate();
    std::vector<std::string> logged;
};

// Each case prepares a stored load.so, and sometimes the install folder too, then asks the loader
// which file it would run. The install's module is there throughout, so a refusal shows as a
// fallback to it, not as an error.
TEST_F(ModuleLoaderTest, AStoredModuleRunsOnlyWithAValidSignature) {
    const Bytes module = bytes("module bytes of an update");
    put(dir / "install/load.so", "the install's module");
    auto otherKey = ModuleSigner::generate();
    // make gets the path of the stored module, and fromStorage says whether that module should
    // win.
    struct Case {
        const char* what;
        std::function<void(const fsys::path& file)> make;
        bool fromStorage;
    } cases[] = {
        {"signed with the install's key", [&](const fsys::path& f) { signedModule(f, module, key); }, true},
        {"no signature", [&](const fsys::path& f) { put(f, module); }, false},
        {"signed by another key", [&](const fsys::path& f) { signedModule(f, module, otherKey); }, false},
        {"changed after signing",
         [&](const fsys::path& f) {
             signedModule(f, module, key);
             Bytes changed = module;
             // Flips the lowest bit of the fourth byte, turning the "u" of "module" into "t". Only
             // the module is written again, so the signature still belongs to the earlier bytes.
             changed[3] ^= 1;
             put(f, changed);
         },
         false},
        {"a cut signature",
         [&](const fsys::path& f) {
             signedModule(f, module, key);
             auto sig = rt::fs::readAll(f.string() + ".sig").value();
             // One byte short is enough for the file to be refused.
             sig.pop_back();
             put(f.string() + ".sig", sig);
         },
         false},
        {"no install key",
         [&](const fsys::path& f) {
             signedModule(f, module, key);
             // Without a public key nothing can be checked, so even a properly signed module is
             // refused. The loop writes the key again before the next case.
             rt::fs::remove(dir / "install/module.pub");
         },
         false},
        {"signed for another module's name",
         [&](const fsys::path& f) {
             put(f, module);
             // The bytes and the key are right, but the signature was made for the name main.so.
             // The name is part of what is signed, so one module cannot stand in for another.
             put(f.string() + ".sig", signatureOf("main.so", module, key));
         },
         false},
        {"a signature of the old bare form",
         [&](const fsys::path& f) {
             put(f, module);
             auto bare = signatureOf("load.so", module, key);
             // Keeps only the last SIGNATURE_BYTES of the file, which drops the stamp and the
             // version in front of them.
             put(f.string() + ".sig", Bytes(bare.end() - ModuleSignature::SIGNATURE_BYTES, bare.end()));
         },
         false},
        {"the version changed after signing",
         [&](const fsys::path& f) {
             signedModule(f, module, key, 3);
             auto sig = rt::fs::readAll(f.string() + ".sig").value();
             // This byte lies in the version field behind the stamp. The file no longer states the
             // version 3 that was signed, and the check fails because the version is signed too.
             sig[ModuleSignature::STAMP.size() + 7] = 9;
             put(f.string() + ".sig", sig);
         },
         false},
        {"a stamp changed by one byte",
         [&](const fsys::path& f) {
             signedModule(f, module, key);
             auto sig = rt::fs::readAll(f.string() + ".sig").value();
             // The stamp opens the file, so index 1 is its second byte.
             sig[1] ^= 1;
             put(f.string() + ".sig", sig);
         },
         false},
        {"older than the installed module",
         [&](const fsys::path& f) {
             signedModule(f, module, key, 4);
             // The install's module is now signed as version 5, so the stored version 4 is refused
             // although its own signature is valid.
             signedModule(dir / "install/load.so", bytes("the install's module"), key, 5);
         },
         false},
        {"as new as the installed module",
         [&](const fsys::path& f) {
             signedModule(f, module, key, 5);
             // Equal versions are accepted: 5 against 5 still runs the stored module.
             signedModule(dir / "install/load.so", bytes("the install's module"), key, 5);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the case before left behind: its stored files, an install signature that
        // would bring in a version to compare, and a removed public key.
        fsys::remove_all(dir / "storage");
        rt::fs::remove(dir / "install/load.so.sig");
        ModuleSigner::writePublicKey(dir / "install/module.pub", key);
        logged.clear();
        c.make(dir / "storage/load.so");
        auto found = ModuleLoader::find("load");
        // The search must succeed in every case, since the install's module is there to fall back
        // on.
        ASSERT_TRUE(found) << found.error();
        EXPECT_EQ(found.value().fromStorage, c.fromStorage);
        if (c.fromStorage) {
            EXPECT_EQ(found.value().path, dir / "storage/load.so");
            // The result carries the module's bytes as well as its path, so that opening it can
            // use the bytes that were checked.
            EXPECT_EQ(found.value().bytes, module);
            EXPECT_TRUE(logged.empty());
        } else {
            EXPECT_EQ(found.value().path, dir / "install/load.so");
            // A refusal is logged exactly once, and an accepted module logs nothing.
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_TRUE(logged[0].starts_with("refused load.so of the storage folder")) << logged[0];
        }
    }
}

TEST_F(ModuleLoaderTest, WithoutAnyModuleThereIsNothingToStart) {
    auto found = ModuleLoader::find("main");
    ASSERT_FALSE(found);
    EXPECT_EQ(found.kind(), rt::ErrorKind::Io);
    // load reports the same kind of error as the search it starts with.
    EXPECT_EQ(ModuleLoader::load("main").kind(), rt::ErrorKind::Io);
    EXPECT_TRUE(logged.empty());  // no stored module, nothing refused
}

TEST_F(ModuleLoaderTest, TheOpenerIsHandedTheChosenFile) {
    put(dir / "install/main.so", "install");
    std::vector<std::string> opened;
    // Takes the place of the real opening, so the text file "install" never reaches the dynamic
    // linker. It notes which file it was given and fails, and load passes that failure on.
    ModuleLoader::setOpener([&](const ModuleFile& m) -> rt::Result<ModuleLoader::Root> {
        opened.push_back(m.path.filename().string() + (m.fromStorage ? " storage" : " install"));
        return rt::Result<ModuleLoader::Root>::failure("not in a test");
    });
    EXPECT_FALSE(ModuleLoader::load("main"));
    // The opener refers to this test's local list, so it must be removed before the list goes
    // away.
    ModuleLoader::setOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"main.so install"});
}

// The one test that really loads modules, since a process cannot unload
// them: "first" from the install folder, then "second" from storage through
// its checked in-memory copy. Both contain SharedProbe; the first definition
// wins, so the second reads the value the first set, through the first's code.
TEST_F(ModuleLoaderTest, ModulesShareOneClassNamespaceAndTheFirstDefinitionWins) {
    // The folder of the built probe modules, given to the test at compile time.
    const fsys::path built = TOVAN_PROBE_MODULES;
    fsys::copy_file(built / "first.so", dir / "install/first.so");
    fsys::copy_file(built / "second.so", dir / "install/second.so");
    // second.so is in both folders. The install's copy has no signature and so no version to
    // compare, which lets the signed stored copy win.
    signedModule(dir / "storage/second.so", rt::fs::readAll(built / "second.so").value(), key);

    auto first = ModuleLoader::find("first");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first.value().fromStorage);
    auto firstHandle = ModuleLoader::open(first.value());
    ASSERT_TRUE(firstHandle) << firstHandle.error();
    // dlsym returns an untyped pointer, so the cast has to match the probe function's real
    // signature.
    auto set = reinterpret_cast<void (*)(int)>(dlsym(firstHandle.value(), "probeSet"));
    ASSERT_NE(set, nullptr);
    set(42);

    auto second = ModuleLoader::find("second");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second.value().fromStorage);
    // The file changes after the check; what loads is the checked copy.
    put(dir / "storage/second.so", "swapped after the check");
    auto secondHandle = ModuleLoader::open(second.value());
    ASSERT_TRUE(secondHandle) << secondHandle.error();
    auto get = reinterpret_cast<int (*)()>(dlsym(secondHandle.value(), "probeGet"));
    auto secondDefinedBy =
        reinterpret_cast<const char* (*)()>(dlsym(secondHandle.value(), "probeSecondDefinedBy"));
    ASSERT_NE(get, nullptr);
    ASSERT_NE(secondDefinedBy, nullptr);
    // The second module reads the 42 set through the first, which shows that both use one
    // variable. The name returned below shows whose code runs.
    EXPECT_EQ(get(), 42);
    EXPECT_STREQ(secondDefinedBy(), "first");

    // Neither probe module has the entry of a movie module.
    auto root = ModuleLoader::startModule(secondHandle.value());
    EXPECT_FALSE(root);
}

// Writes and reads back both key files, then takes a signature through its file form and checks it
// against the right module, another name and changed bytes.
TEST(ModuleSignatureTest, KeysAndSignaturesRoundTripThroughTheSignersFiles) {
    rt::FileTempFolder dir;
    auto key = ModuleSigner::generate();
    ASSERT_TRUE(ModuleSigner::writeSecretKey(dir / "dev.key", key));
    // A key is never replaced.
    EXPECT_FALSE(ModuleSigner::writeSecretKey(dir / "dev.key", ModuleSigner::generate()));
    auto read = ModuleSigner::readSecretKey(dir / "dev.key");
    ASSERT_TRUE(read);
    // Also shows that the refused second write left the first key in place.
    EXPECT_EQ(read.value(), key);
    // The secret key may be read and written by its owner only, mode 0600. The mask leaves out the
    // special bits.
    EXPECT_EQ(fsys::status(dir / "dev.key").permissions() & fsys::perms::all,
              fsys::perms::owner_read | fsys::perms::owner_write);

    ASSERT_TRUE(ModuleSigner::writePublicKey(dir / "module.pub", key));
    auto pub = ModuleSignature::readPublicKey(dir / "module.pub");
    ASSERT_TRUE(pub);
    Bytes body = bytes("a module");
    auto signature = ModuleSigner::sign("main.so", 7, body, key);
    auto file = ModuleSignature::parseFile(ModuleSignature::fileBytes(signature));
    ASSERT_TRUE(file);
    EXPECT_EQ(file.value().version, 7u);
    EXPECT_TRUE(ModuleSignature::verify("main.so", body, file.value(), pub.value()));
    // The same bytes and signature fail under another module's name.
    EXPECT_FALSE(ModuleSignature::verify("load.so", body, file.value(), pub.value()));
    // Even one added zero byte makes the signature invalid.
    body.push_back(0);
    EXPECT_FALSE(ModuleSignature::verify("main.so", body, file.value(), pub.value()));

    // Refused key texts: nothing at all, too few digits, characters that are not hex digits, and
    // more digits after a space.
    for (const char* bad : {"", "00", "zz00000000000000000000000000000000000000000000000000000000000000",
                            "0000000000000000000000000000000000000000000000000000000000000000 00"}) {
        EXPECT_FALSE(ModuleSignature::parsePublicKey(bad)) << bad;
    }
    // Blanks and line ends around the key text are accepted, so a text file that ends in a newline
    // can be read.
    EXPECT_TRUE(ModuleSignature::parsePublicKey(" " + ModuleSignature::keyText(pub.value()) + "\n"));
}

}  // namespace
