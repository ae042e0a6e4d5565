#include "support/road/Road.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

#include "boot/ModuleLoader.h"
#include "boot/TovanANEHelper.h"
#include "boot/TovanKimbo.h"
#include "boot/TovanLoad.h"
#include "boot/TovanMain.h"
#include "boot/VersionManager.h"
#include "boot/platform/LocalExtensions.h"
#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/LoadManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/Settings.h"
#include "game/Main.h"
#include "game/data/map/MapRoleData.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/manager/BuildingManager.h"
#include "game/view/game/manager/GodManager.h"
#include "game/view/game/manager/PlayerManager.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/app/Application.h"
#include "runtime/codec/Json.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Random.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "support/GlDriverLeaks.h"
#include "support/Snapshot.h"
#include "support/world/ViewWorld.h"

namespace tovan::test {

namespace {

constexpr uint64_t ROAD_SEED = 20261228;

namespace fsys = std::filesystem;

std::vector<uint8_t> bytesOf(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

devserver::Scenario::Route route(std::string path, std::vector<uint8_t> body, std::string type) {
    devserver::Scenario::Route r;
    r.path = std::move(path);
    r.body = std::move(body);
    r.contentType = std::move(type);
    return r;
}

// On show: on the stage, and it and every parent visible.
bool onShow(const rt::DisplayObject& object) {
    for (const rt::DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible()) return false;
    }
    return object.stage() != nullptr;
}

// The first child of that name on show, walking children from the top.
std::shared_ptr<rt::DisplayObject> childOnShow(const rt::DisplayObjectContainer& parent,
                                               std::string_view name) {
    for (int i = parent.numChildren(); i-- > 0;) {
        auto child = parent.getChildAt(i);
        if (child && child->name() == name && child->visible()) return child;
    }
    return nullptr;
}

// Depth first: the named part anywhere below, on show.
std::shared_ptr<rt::DisplayObject> below(const rt::DisplayObjectContainer& parent, std::string_view name) {
    if (auto direct = childOnShow(parent, name)) return direct;
    for (int i = parent.numChildren(); i-- > 0;) {
        auto child = parent.getChildAt(i);
        auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child);
        if (!container || !child->visible()) continue;
        if (auto found = below(*container, name)) return found;
    }
    return nullptr;
}

}  // namespace

Road::Road() {
    // The world a new process has, whatever the road before left: a road
    // is one case among others in its program.
    ViewWorld::reset();
    // The client's chance (an NPC's facing, a guid) repeats from road to
    // road, so a picture shows the same scene every run.
    rt::Random::setSeed(ROAD_SEED);
    rt::setLogSink([this](std::string_view tag, std::string_view message) {
        log_.push_back("[" + std::string(tag) + "] " + std::string(message));
    });
    resetStatics();
    storage_ = dir_ / "storage";
    // The install as the run command lays it: the sources' assets with the
    // demo's install art (the splash's logo and the start background).
    const fsys::path install = dir_ / "install";
    std::error_code ec;
    fsys::copy(fsys::path(TOVAN_SOURCE_DIR) / "assets", install, fsys::copy_options::recursive, ec);
    EXPECT_FALSE(ec) << "the install: " << ec.message();
    fsys::copy(fsys::path(TOVAN_DEMO_DIR) / "install", install,
               fsys::copy_options::recursive | fsys::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << "the demo's install art: " << ec.message();
    rt::Folders::setInstall(install);
    rt::Folders::setStorage(storage_);
    rt::Folders::setDocuments(dir_ / "documents");
    rt::fs::makeFolders(storage_);
    // The modules are the test program itself: the stub finds the files of
    // its install and the opener hands it the loader and the game it holds.
    const fsys::path modules = dir_ / "modules";
    rt::fs::writeAtomic(modules / "load.so", bytesOf("the loader"));
    rt::fs::writeAtomic(modules / "main.so", bytesOf("the game"));
    ModuleLoader::setInstallFolder(modules);
    ModuleLoader::setOpener([](const ModuleFile& module) -> rt::Result<ModuleLoader::Root> {
        if (module.path.stem() == "load")
            return rt::Result<ModuleLoader::Root>::success(std::make_shared<TovanLoad>());
        return rt::Result<ModuleLoader::Root>::success(std::make_shared<TovanKimbo>());
    });

    EXPECT_TRUE(server_.start());
    serveDemoWorld();
    serveDemoUpdate();

    rt::ApplicationOptions options;
    options.window.width = WIDTH;
    options.window.height = HEIGHT;
    options.window.offscreen = true;
    auto opened = rt::Application::open(options);
    EXPECT_TRUE(opened) << (opened ? "" : opened.error());
    if (opened) app_ = std::move(opened).value();
    // The GL driver's own allocations stay nameable for the leak checker,
    // and the libraries of the update's download stay loaded for it.
    pinDriverLibraries();
    pinCurl();
    LocalExtensions::install();
}

Road::~Road() {
    if (failOnUnanswered_) {
        for (const std::string& request : unansweredRequests())
            ADD_FAILURE() << "the scripted server has no rule for the request " << request
                          << "; the client waited on it unanswered (add a rule to the demo world, or "
                             "road.allowUnanswered(\"id/type\") where the road means it)";
    }
    // The window's stage goes with the road: one that something still holds
    // (a cycle through its children) would go on hearing the frame
    // broadcast, and the next road's client would run each frame twice.
    std::weak_ptr<rt::Object> stage;
    if (app_) stage = app_->stage().shared_from_this();
    stub_.reset();
    app_.reset();
    ModuleLoader::setOpener({});
    ModuleLoader::setInstallFolder({});
    resetStatics();
    ViewWorld::reset();
    if (!stage.expired())
        ADD_FAILURE() << "the road's stage outlived it: something of the client still holds it";
}

// The client's statics that hold screens, textures and GPU nodes go before
// the process ends: their destructors would otherwise run in any order at exit.
void Road::resetStatics() {
    BigProgress::reset();
    SmallLoading::reset();
    GameLayer::resetInstance();
    // The world scene's views live in their managers' pools; they hold
    // textures, so they go before the texture cache.
    MapRoleData::clearData();
    PlayerManager::init();
    WildNpcManager::init();
    GodManager::animals = {};
    BuildingManager::POOL.clear();
    MainRole::instance.reset();
    EventManager::reset();
    QvConfig::reset();
    VersionManager::reset();
    TovanANEHelper::clear();
    LoadManager::reset();
    Main::reset();
    ViewManager::reset();
    Settings::setFile({});
    rt::ClassRegistry::instance().clear();
    TextureManager::reset();
}

// The demo world's list and game servers answer on the road's one server,
// and the client's settings point the list server there.
void Road::serveDemoWorld() {
    auto demo = devserver::Scenario::load(fsys::path(TOVAN_SOURCE_DIR) / "tools/devserver/demo/demo.json");
    EXPECT_TRUE(demo) << (demo ? "" : demo.error());
    // The road's one server stands first for the list server, which pushes
    // nothing on a connection; the game server's pushes belong to a role's
    // login and would reach the login screens before their tables.
    if (demo) {
        scenario_.rules = demo.value().rules;
        rolePushes_ = demo.value().onConnect;
    }
    writeSettings();
}

void Road::useAccountForm() {
    accountForm_ = true;
    writeSettings();
}

void Road::writeSettings() {
    auto installed = rt::fs::readAll(fsys::path(TOVAN_SOURCE_DIR) / "assets/settings.json");
    auto settings = installed ? rt::Json::parse(installed.value()) : rt::Result<rt::Value>::failure("unread");
    rt::Value values = settings ? settings.value() : rt::Value::object();
    if (!values["AndroidConfig"].isObject()) values.set("AndroidConfig", rt::Value::object());
    values["AndroidConfig"].set("listServerPorts", rt::Value::array({server_.tcpPort()}));
    if (accountForm_) {
        if (!values["PlatformKimbo"].isObject()) values.set("PlatformKimbo", rt::Value::object());
        values["PlatformKimbo"].set("accountLogin", true);
    }
    for (const auto& [section, key, value] : settings_) {
        if (!values[section].isObject()) values.set(section, rt::Value::object());
        values[section].set(key, value);
    }
    const fsys::path file = storage_ / "road-settings.json";
    rt::fs::writeAtomic(file, bytesOf(rt::Json::stringify(values)));
    Settings::setFile(file);
}

void Road::setting(const std::string& section, const std::string& key, const rt::Value& value) {
    settings_.emplace_back(section, key, value);
    writeSettings();
}

void Road::useEdition(int language) {
    language_ = language;
    writeGameConfig();
}

bool Road::sendPushesAfter(uint16_t id, uint16_t type, std::string_view payloadJson) {
    const std::span<const uint8_t> payload(reinterpret_cast<const uint8_t*>(payloadJson.data()),
                                           payloadJson.size());
    for (auto& rule : scenario_.rules) {
        if (!rule.matches(id, type, payload)) continue;
        rule.reply.insert(rule.reply.end(), rolePushes_.begin(), rolePushes_.end());
        return true;
    }
    return false;
}

// The demo world's update: the version document names this install's
// version, the update document one pack, the one artgen made.
void Road::serveDemoUpdate() {
    auto pack = rt::fs::readAll(fsys::path(TOVAN_DEMO_DIR) / "update/2.pack");
    EXPECT_TRUE(pack) << "the demo update pack is missing; build the demo_art target";
    scenario_.routes.push_back(route("/version.xml", bytesOf("<v><version>1</version></v>"), "text/xml"));
    if (pack)
        scenario_.routes.push_back(route("/2.pack", std::move(pack).value(), "application/octet-stream"));
    serveUpdateDocument(false);
    writeGameConfig();
}

void Road::writeGameConfig() {
    // The install's configuration points at port 8080; the road's server is
    // wherever the system put it, so the storage copy (read first) says so.
    auto config = rt::fs::readAll(fsys::path(TOVAN_SOURCE_DIR) / "assets/gameConfig.xml");
    std::string text = config ? std::string(config.value().begin(), config.value().end()) : std::string();
    const std::string installed = "http://127.0.0.1:8080/";
    for (size_t at = text.find(installed); at != std::string::npos; at = text.find(installed, at)) {
        text.replace(at, installed.size(), server_.httpUrl("/"));
    }
    const std::string simplified = "language=\"1\"";
    if (const size_t at = text.find(simplified); at != std::string::npos && language_ != 1)
        text.replace(at, simplified.size(), "language=\"" + std::to_string(language_) + "\"");
    rt::fs::writeAtomic(storage_ / "gameConfig.xml", bytesOf(text));
}

// The update document: pack 2, and the story's pack 3 after it.
void Road::serveUpdateDocument(bool story) {
    std::string updates;
    for (int version = 2; version <= (story ? 3 : 2); ++version) {
        const std::string name = std::to_string(version) + ".pack";
        std::error_code ec;
        const auto size = fsys::file_size(fsys::path(TOVAN_DEMO_DIR) / "update" / name, ec);
        updates += "<update version=\"" + std::to_string(version) + "\" zipPath=\"" +
                   server_.httpUrl("/" + name) + "\" size=\"" + std::to_string(ec ? 0 : size) + "\"/>";
    }
    std::erase_if(scenario_.routes, [](const auto& r) { return r.path == "/update.xml"; });
    scenario_.routes.push_back(route("/update.xml",
                                     bytesOf("<update><version max=\"" + std::string(story ? "3" : "2") +
                                             "\">" + updates + "</version></update>"),
                                     "text/xml"));
}

void Road::playStory() {
    auto pack = rt::fs::readAll(fsys::path(TOVAN_DEMO_DIR) / "update/3.pack");
    EXPECT_TRUE(pack) << "the story pack is missing; build the demo_art target";
    if (pack)
        scenario_.routes.push_back(route("/3.pack", std::move(pack).value(), "application/octet-stream"));
    serveUpdateDocument(true);
}

std::vector<std::string> Road::unansweredRequests() const {
    std::vector<std::string> left = server_.unanswered();
    std::erase_if(left, [this](const std::string& request) {
        const std::string idType = request.substr(0, request.find(' '));
        return std::find(allowedUnanswered_.begin(), allowedUnanswered_.end(), idType) !=
               allowedUnanswered_.end();
    });
    return left;
}

void Road::start() {
    server_.setScenario(scenario_);
    stub_ = std::make_shared<TovanMain>();
    app_->stage().addChild(stub_);
}

void Road::pump() {
    rt::RunLoop::instance().runUntil([] { return false; }, 200);
}

bool Road::runUntil(const std::function<bool()>& done, double maxMs) {
    for (double t = 0; t <= maxMs; t += FRAME_MS) {
        pump();
        if (done()) return true;
        rt::RunLoop::instance().runFrames(1);
    }
    pump();
    return done();
}

void Road::runFor(double ms) {
    runUntil([] { return false; }, ms);
}

rt::Stage& Road::stage() {
    return app_->stage();
}

std::shared_ptr<rt::DisplayObject> Road::find(std::string_view path) const {
    std::shared_ptr<rt::DisplayObject> at;
    const rt::DisplayObjectContainer* parent = &app_->stage();
    while (parent) {
        const size_t dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        // The first name may lie anywhere below the stage; later ones are
        // the named part's own children.
        at = at ? childOnShow(*parent, name) : below(*parent, name);
        if (!at) return nullptr;
        if (dot == std::string_view::npos) return onShow(*at) ? at : nullptr;
        path = path.substr(dot + 1);
        parent = dynamic_cast<const rt::DisplayObjectContainer*>(at.get());
    }
    return nullptr;
}

bool Road::tap(std::string_view path) {
    auto part = find(path);
    if (!part) return false;
    const rt::Rectangle box = part->getBounds(&app_->stage());
    const double x = box.x + box.width / 2, y = box.y + box.height / 2;
    stage().injectPointer(rt::PointerPhase::Down, x, y);
    pump();
    stage().injectPointer(rt::PointerPhase::Up, x, y);
    pump();
    return true;
}

bool Road::type(std::string_view path, std::string_view text) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(find(path));
    if (!field || !stage().setFocus(field.get())) return false;
    return stage().injectText(text);
}

rt::Result<rt::Image> Road::snapshot() {
    rt::Result<rt::Image> shot = rt::Result<rt::Image>::failure("no frame was shown");
    app_->requestSnapshot([&shot](const rt::Result<rt::Image>& image) { shot = image; });
    pump();
    rt::RunLoop::instance().runFrames(1);
    return shot;
}

rt::Image Road::quarter(const rt::Image& image) {
    rt::Image out;
    out.width = image.width / 4;
    out.height = image.height / 4;
    out.bgra.resize(size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 4; ++dy) {
                    const uint8_t* row = image.bgra.data() + (size_t(y * 4 + dy) * image.width + x * 4) * 4;
                    for (int dx = 0; dx < 4; ++dx) sum += row[dx * 4 + c];
                }
                out.bgra[(size_t(y) * out.width + x) * 4 + c] = uint8_t((sum + 8) / 16);
            }
        }
    }
    return out;
}

::testing::AssertionResult Road::matches(const std::string& name) {
    auto shot = snapshot();
    if (!shot) return ::testing::AssertionFailure() << "snapshot \"" << name << "\": " << shot.error();
    std::error_code ec;
    fsys::create_directories(snapshot_detail::outputFolder() / "road", ec);
    // A quarter hides an overlap or a cut title; a person who looks at the
    // steps asks for them whole.
    if (const char* full = std::getenv("TOVAN_FULL_SNAPSHOTS"); full && std::string_view(full) == "1") {
        rt::fs::writeAtomic(snapshot_detail::outputFolder() / "road" / (name + ".full.png"),
                            rt::Png::encode(shot.value()));
    }
    return matchesSnapshot(quarter(shot.value()), "road/" + name);
}

}  // namespace tovan::test
