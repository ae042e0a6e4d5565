#include "game/view/ui/base/IconLoad.h"

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/GcManager.h"
#include "game/Config.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Event.h"
#include "runtime/display/Loader.h"
#include "runtime/value/ByteArray.h"

std::string IconLoad::getUrl(int id) {
    return Config::ASSET_URL + std::string(UiConfig::ICON_FILE) + std::to_string(id) + Config::ICON_TYPE;
}

std::string IconLoad::getPartnerUrl(int id) {
    return UiConfig::FIGHT_ICON_URL + std::to_string(id) + Config::ICON_TYPE;
}

void IconLoad::loadData(std::string_view path) {
    // The memory release reaches the cache through this hook; set on first
    // use, so it is there whenever there is something to release.
    if (!GcManager::iconGc) GcManager::iconGc = rt::Task::function(&IconLoad::gc);
    std::string key(path);
    if (auto cached = iconList.find(key); cached != iconList.end()) {
        EventManager::dispatchEvent(eventOf(key), rt::Value(cached->second));
        return;
    }
    if (loadingList.count(key)) return;
    loadingList[key] = true;
    needLoad.push_back(std::move(key));
    loadNext();
}

void IconLoad::gc() {
    iconList.clear();
    loadingList.clear();
    // Urls still waiting or loading keep their mark: they are answered when
    // their turn comes, and a second request must not queue them twice.
    for (const auto& waiting : needLoad) loadingList[waiting] = true;
    if (isRuning) loadingList[url] = true;
}

void IconLoad::reset() {
    if (isRuning)
        EventManager::removeEventListener(LoadManager::eventOf(url), rt::listener(&IconLoad::onBytes));
    if (loader_) loader_->unload();
    iconList.clear();
    loadingList.clear();
    needLoad.clear();
    url.clear();
    isRuning = false;
}

void IconLoad::loadNext() {
    if (isRuning || needLoad.empty()) return;
    url = std::move(needLoad.front());
    needLoad.pop_front();
    isRuning = true;
    // An archive answers before load returns, so the listener comes first.
    EventManager::addEventListener(LoadManager::eventOf(url), rt::listener(&IconLoad::onBytes));
    LoadManager::load(url);
}

void IconLoad::onBytes(const rt::Value& bytes) {
    EventManager::removeEventListener(LoadManager::eventOf(url), rt::listener(&IconLoad::onBytes));
    rt::ByteArray* data = bytes.asBytes();
    if (!data) {
        finish(nullptr);
        return;
    }
    loader().loadBytes(data->view());
}

void IconLoad::onDecoded(rt::Event& /*event*/) {
    auto picture = std::dynamic_pointer_cast<rt::Bitmap>(loader().content());
    std::shared_ptr<rt::BitmapData> bitmap = picture ? picture->bitmapData() : nullptr;
    // The decoder lets go of its display object; the pixels stay with the cache.
    loader().unload();
    finish(std::move(bitmap));
}

void IconLoad::onDecodeError(rt::Event& /*event*/) {
    finish(nullptr);
}

void IconLoad::finish(std::shared_ptr<rt::BitmapData> bitmap) {
    if (!bitmap) bitmap = std::make_shared<rt::BitmapData>(1, 1, false, 0xFFFFFFFF);
    // The running flag goes first, so a listener that asks for a new url
    // starts it at once rather than queueing behind a load that is over.
    std::string done = std::move(url);
    url.clear();
    isRuning = false;
    iconList[done] = bitmap;
    EventManager::dispatchEvent(eventOf(done), rt::Value(bitmap));
    loadNext();
}

rt::Loader& IconLoad::loader() {
    if (!loader_) {
        loader_ = std::make_shared<rt::Loader>();
        auto& info = *loader_->contentLoaderInfo();
        info.addEventListener(rt::Event::COMPLETE, rt::EventListener::function(&IconLoad::onDecoded));
        info.addEventListener(rt::Event::IO_ERROR, rt::EventListener::function(&IconLoad::onDecodeError));
    }
    return *loader_;
}
