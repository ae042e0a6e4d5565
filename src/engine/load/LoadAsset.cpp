#include "engine/load/LoadAsset.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/load/HttpLoad.h"
#include "engine/system/Settings.h"
#include "engine/util/NumToString.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"

namespace {

std::string bytesText(double n) {
    return NumToString::bytesToString(static_cast<uint32_t>(n));
}

}  // namespace

LoadAsset::LoadAsset(std::shared_ptr<LoadAssetHost> host) : host_(std::move(host)) {}

LoadAsset::~LoadAsset() {
    stopListening();
}

void LoadAsset::init() {
    if (const auto& url = Settings::get("LoadAsset", "ASSET_LZMA_URL"); url.isString()) {
        ASSET_LZMA_URL = url.toString();
    }
    if (const auto& url = Settings::get("LoadAsset", "NO_MUST_LZMA_URL"); url.isString()) {
        NO_MUST_LZMA_URL = url.toString();
    }
}

void LoadAsset::start() {
    host_->show();
    host_->setProgress(0, host_->getMsg(MSG_MEASURING));
    stopListening();
    list_ = std::make_shared<HttpLoad>();
    list_->addEventListener(HttpLoad::ALL_SIZE_EVENT, rt::listener(this, &LoadAsset::onAllSize));
    list_->addEventListener(HttpLoad::PROGRESS_EVENT, rt::listener(this, &LoadAsset::onProgress));
    list_->addEventListener(HttpLoad::ERROR_EVENT, rt::listener(this, &LoadAsset::onError));
    list_->addEventListener(HttpLoad::COMPLETE_EVENT, rt::listener(this, &LoadAsset::onComplete));
    const auto& storage = rt::Folders::storage();
    for (size_t i = 0; i < ASSET_SIZE.size(); ++i) {
        std::string file = partName(static_cast<int>(i + 1));
        list_->add(ASSET_LZMA_URL + file, storage / TO_ASSET_URL / file, ASSET_SIZE[i]);
    }
    for (size_t i = 0; i < NO_MUST_SIZE.size(); ++i) {
        std::string file = partName(static_cast<int>(i + 1));
        list_->add(NO_MUST_LZMA_URL + file, storage / TO_NO_MUST_URL / file, NO_MUST_SIZE[i]);
    }
    list_->start();
}

void LoadAsset::clear() {
    const auto& storage = rt::Folders::storage();
    for (size_t i = 1; i <= ASSET_SIZE.size(); ++i) {
        rt::fs::remove(storage / TO_ASSET_URL / partName(static_cast<int>(i)));
    }
    for (size_t i = 1; i <= NO_MUST_SIZE.size(); ++i) {
        rt::fs::remove(storage / TO_NO_MUST_URL / partName(static_cast<int>(i)));
    }
}

void LoadAsset::onAllSize(const rt::Value& total) {
    host_->setProgress(0, host_->getMsg(MSG_LOADING) + "...0/" + bytesText(total.toNumber()));
}

void LoadAsset::onProgress(const rt::Value& doneAndTotal) {
    double done = doneAndTotal[0].toNumber();
    double total = doneAndTotal[1].toNumber();
    host_->setProgress(total > 0 ? done / total : 0,
                       host_->getMsg(MSG_LOADING) + "..." + bytesText(done) + "/" + bytesText(total));
}

void LoadAsset::onError(const rt::Value&) {
    // The screen keeps this text: the player is asked to restart, and the
    // parts already complete are not fetched again then.
    host_->setTxt(host_->getMsg(MSG_ERROR));
}

void LoadAsset::onComplete(const rt::Value&) {
    stopListening();
    host_->writeUpdateInfo();
    host_->hide();
    EventManager::dispatchEvent(UPDATE_OVER_EVENT, true);
}

void LoadAsset::stopListening() {
    if (!list_) return;
    list_->removeEventListener(HttpLoad::ALL_SIZE_EVENT, rt::listener(this, &LoadAsset::onAllSize));
    list_->removeEventListener(HttpLoad::PROGRESS_EVENT, rt::listener(this, &LoadAsset::onProgress));
    list_->removeEventListener(HttpLoad::ERROR_EVENT, rt::listener(this, &LoadAsset::onError));
    list_->removeEventListener(HttpLoad::COMPLETE_EVENT, rt::listener(this, &LoadAsset::onComplete));
}
