#include "support/world/EngineWorld.h"

#include <optional>

#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/group/Sprite3DGroup.h"
#include "engine/touch/Touch.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/text/FontSetup.h"

void EngineWorld::reset() {
    // On no stage: it forgets the last one and the press it followed, whose
    // event may hold that stage (its hub listener goes with the hub below).
    Touch::init(nullptr);
    SoftKeyboardManager::reset();
    DragIcon::reset();
    Message::reset();
    QvTween::reset();
    Debug::reset();
    UiLoader::reset();
    LoadManager::reset();
    TextureManager::reset();
    // A group whose description is cached sets itself up at once, not after
    // its load: its tweens would start frames earlier than in a new process.
    Sprite3DGroup::clearCache();
    Sprite3D::PRESENT_OVER.clear();
    DisplayObject3D::resetRenderer();
    TimeManager::reset();
    GcManager::iconGc = {};
    PlatformManager::reset();
    QvConfig::reset();
    StaticPath::reset();
    StageManager::stage.reset();
    StageManager::width = 960;
    StageManager::height = 640;
    rt::ClassRegistry::instance().clear();
    useScratchFolders();
    // The text engine reads its fonts once, at its first use: every case
    // asks for the bundled ones, or the case that happens to draw the first
    // text would choose the fonts of all that follow it.
    rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
    rt::setLogSink({});
    EventManager::reset();
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
}

void EngineWorld::useScratchFolders() {
    // One folder at a time: making the next removes the last, with what
    // the case before stored in it.
    static std::optional<rt::FileTempFolder> scratch;
    scratch.emplace();
    rt::Folders::init();
    rt::Folders::setStorage(scratch->path() / "storage");
    rt::Folders::setDocuments(scratch->path() / "documents");
}
