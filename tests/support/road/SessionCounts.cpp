/*
 * Polls counters that the engine, the game and the runtime keep themselves, and gathers them into
 * one plain struct. read() fills the struct, while names() and values() turn it into a table's
 * header and row, matched by position alone. A new count therefore needs its entry at the same
 * place in both lists.
 */
#include "support/road/SessionCounts.h"

#include <fstream>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/manager/UiLoader.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/gpu/Context3D.h"
#include "runtime/loop/RunLoop.h"

namespace tovan::test {

namespace {

size_t processResidentKb() {
    // The kernel reports this figure in kB. Where the file can't be opened, the loop never runs
    // and the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Searching back from position 0 makes this a prefix test. For "VmRSS:   2048 kB", stoul
        // skips the blanks after the label and stops at the unit, giving 2048.
        if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6));
    }
    return 0;
}

}  // namespace

SessionCounts SessionCounts::read() {
    SessionCounts c;
    c.listeners = EventManager::listenerCount();
    c.eventTypes = EventManager::typeCount();
    c.displayObjects = rt::DisplayObject::liveCount();
    c.gpuNodes = DisplayObject3D::liveCount();
    // With no GPU context, both texture figures keep their default of 0.
    if (const auto& context = DisplayObject3D::context3D) {
        c.textures = context->textureCount();
        c.textureBytes = context->textureBytes();
    }
    c.cachedTextures = TextureManager::cachedTextures();
    c.skins = UiLoader::entryCount();
    c.icons = IconLoad::iconList.size();
    const rt::RunLoop& loop = rt::RunLoop::instance();
    c.timers = loop.scheduledCount();
    c.frameHandlers = loop.frameHandlerCount();
    c.busyWaits = BusyReply::openCount();
    c.replyWaits = ReplyWait::openCount();
    c.storeEntries = DataManager::storeEntries();
    c.storeLoaded = DataManager::storeValuesLoaded();
    c.residentKb = processResidentKb();
    return c;
}

const std::vector<std::string>& SessionCounts::names() {
    static const std::vector<std::string> all = {"listeners",  "eventTypes", "displayObjects", "gpuNodes",
                                                 "textures",   "textureKB",  "cachedTex",      "skins",
                                                 "icons",      "timers",     "frameHandlers",  "busyWaits",
                                                 "replyWaits", "storeKeys",  "storeLoaded",    "residentMB"};
    return all;
}

std::vector<double> SessionCounts::values() const {
    // Dividing by 1024.0 keeps fractions: 1536 texture bytes become 1.5 KB, and 2560 resident kB
    // become 2.5 MB.
    return {double(listeners),  double(eventTypes),    double(displayObjects), double(gpuNodes),
            double(textures),   textureBytes / 1024.0, double(cachedTextures), double(skins),
            double(icons),      double(timers),        double(frameHandlers),  double(busyWaits),
            double(replyWaits), double(storeEntries),  double(storeLoaded),    residentKb / 1024.0};
}

}  // namespace tovan::test
