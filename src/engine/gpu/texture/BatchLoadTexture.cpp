/*
 * Walks the list one URL at a time: request() listens for the URL and asks the cache, and
 * onTexture() takes the answer, counts a use on it, reports progress and requests the next.
 * currentComplete indexes both urls_ and records_, which start() makes equally long, while
 * waiting_ marks a request whose answer is still due.
 */
#include "engine/gpu/texture/BatchLoadTexture.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"

BatchLoadTexture::~BatchLoadTexture() {
    clear();
}

void BatchLoadTexture::add(const std::string& url) {
    if (std::find(urls_.begin(), urls_.end(), url) == urls_.end()) urls_.push_back(url);
}

void BatchLoadTexture::start() {
    if (urls_.empty() || waiting_) return;
    currentComplete = 0;
    records_.assign(urls_.size(), nullptr);
    request();
}

void BatchLoadTexture::request() {
    waiting_ = true;
    // A prepared texture answers inside this call, so several may complete
    // before it returns.
    const std::string url = urls_[size_t(currentComplete)];
    EventManager::addEventListener(url, rt::listener(this, &BatchLoadTexture::onTexture));
    TextureManager::loadTextureData(url);
}

void BatchLoadTexture::onTexture(const rt::Value& answer) {
    if (!waiting_ || size_t(currentComplete) >= urls_.size()) return;
    waiting_ = false;
    EventManager::removeEventListener(urls_[size_t(currentComplete)],
                                      rt::listener(this, &BatchLoadTexture::onTexture));
    if (auto data = answer.native<TextureData>()) {
        data->useStart();
        records_[size_t(currentComplete)] = std::move(data);
    }
    ++currentComplete;
    const int count = int(urls_.size());
    if (currentComplete >= count) {
        // The batch is idle before the event goes out; records_ stays filled for the listener to
        // read.
        currentComplete = 0;
        urls_.clear();
        dispatchEvent(EVENT, 1);
        return;
    }
    dispatchEvent(EVENT, double(currentComplete) / count);
    request();
}

void BatchLoadTexture::clear() {
    // Just the URL being waited for has a listener to take off.
    if (waiting_ && size_t(currentComplete) < urls_.size()) {
        EventManager::removeEventListener(urls_[size_t(currentComplete)],
                                          rt::listener(this, &BatchLoadTexture::onTexture));
    }
    waiting_ = false;
    for (const auto& data : records_) {
        if (data) data->useEnd();
    }
    records_.clear();
    urls_.clear();
    currentComplete = 0;
}
