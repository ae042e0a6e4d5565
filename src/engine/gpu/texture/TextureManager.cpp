#include "engine/gpu/texture/TextureManager.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/Qv3D.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/load/LoadManager.h"
#include "engine/system/Debug.h"
#include "runtime/gpu/Context3D.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

using rt::gpu::TextureFormat;

namespace {

constexpr std::string_view ENTER_FRAME = "enterFrame";

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Records = std::unordered_map<std::string, std::shared_ptr<TextureData>, Hash, std::equal_to<>>;
using Names = std::unordered_set<std::string, Hash, std::equal_to<>>;
// width -> height -> unused owning records, oldest first.
using Pool = std::map<int, std::map<int, std::deque<std::shared_ptr<TextureData>>>>;

struct State {
    Records textureDataList;   // URL asked for -> ready record
    Records textureList;       // image URL -> the record owning its GPU texture
    Records loadingList;       // URL asked for -> record being prepared
    Names textureLoadingList;  // image URLs queued or on their way
    std::unordered_map<std::string, rt::Value, Hash, std::equal_to<>> clickRectList;
    std::unordered_set<std::shared_ptr<TextureData>> texture2dDict;
    std::deque<std::string> needLoad;
    // Fetched bytes waiting for their decode step, and their image URL.
    std::shared_ptr<rt::ByteArray> needDecode;
    std::string loadingAssetUrl;
    bool isRuning = false;
    bool isAddDecodeEvent = false;
    // What cannot be had: URLs answered null, images that failed.
    Names failedList;
    Names failedAssets;
    std::array<Pool, 3> pools;  // by TextureFormat
};

State& state() {
    static State s;
    return s;
}

void eraseIfSame(Records& records, const std::string& key, const TextureData* data) {
    if (auto it = records.find(key); it != records.end() && it->second.get() == data) records.erase(it);
}

std::string eventName(std::string_view prefix, std::string_view url) {
    return std::string(prefix).append(url);
}

}  // namespace

// --- Requests ---

void TextureManager::loadTextureData(std::string_view url) {
    State& s = state();
    if (s.loadingList.contains(url)) return;
    const std::string key(url);
    if (s.failedList.contains(key)) return answer(key, nullptr);
    if (auto it = s.textureDataList.find(key); it != s.textureDataList.end()) {
        return answerReady(key, std::shared_ptr<TextureData>(it->second));
    }
    auto data = std::make_shared<TextureData>();
    data->setUrl(key);
    if (!isSafeUrl(key)) return fail(*data, "outside the assets");
    s.loadingList.emplace(key, data);
    if (key.size() >= 4 && key.compare(key.size() - 4, 4, ".xml") == 0) {
        data->loadXml();
    } else {
        data->assetUrl_ = key;
        data->loadData();
    }
}

void TextureManager::answer(std::string_view url, const std::shared_ptr<TextureData>& data) {
    EventManager::dispatchEvent(
        url, data ? rt::Value(std::static_pointer_cast<rt::Object>(data)) : rt::Value::null());
}

void TextureManager::answerReady(const std::string& url, const std::shared_ptr<TextureData>& data) {
    TextureData& owner = data->parentData_ ? *data->parentData_ : *data;
    const bool wasUnused = owner.useNum_ == 0;
    answer(url, data);
    if (wasUnused && owner.useNum_ > 0) takeOutOfPool(owner);
}

void TextureManager::fail(TextureData& data, std::string_view why) {
    State& s = state();
    rt::log("texture", data.fullUrl_ + ": " + std::string(why));
    std::shared_ptr<TextureData> keep = data.shared();
    eraseIfSame(s.loadingList, data.fullUrl_, &data);
    eraseIfSame(s.textureDataList, data.fullUrl_, &data);
    s.failedList.insert(data.fullUrl_);
    answer(data.fullUrl_, nullptr);
}

void TextureManager::failAsset(TextureData& data, std::string_view why) {
    State& s = state();
    std::shared_ptr<TextureData> keep = data.shared();
    s.failedAssets.insert(data.assetUrl_);
    s.textureLoadingList.erase(data.assetUrl_);
    eraseIfSame(s.textureList, data.assetUrl_, &data);
    endStep();
    fail(data, why);
    EventManager::dispatchEvent(eventName(COPY_ASSET_EVENT, data.assetUrl_), rt::Value::null());
}

bool TextureManager::isSafeUrl(std::string_view url) {
    if (url.empty() || url.front() == '/' || url.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= url.size()) {
        const size_t end = std::min(url.find('/', start), url.size());
        const std::string_view segment = url.substr(start, end - start);
        if (segment.empty() || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// --- The pipeline: one fetch or one decode per display frame ---

void TextureManager::toNeedLoadAsset(const std::string& assetUrl) {
    State& s = state();
    s.textureLoadingList.insert(assetUrl);
    if (std::find(s.needLoad.begin(), s.needLoad.end(), assetUrl) == s.needLoad.end()) {
        s.needLoad.push_back(assetUrl);
    }
    if (!s.isAddDecodeEvent) {
        s.isAddDecodeEvent = true;
        EventManager::addEventListener(ENTER_FRAME, rt::listener(&TextureManager::onEnterFrame));
    }
}

void TextureManager::onEnterFrame(const rt::Value&) {
    State& s = state();
    if (s.isRuning) return;
    if (s.needDecode) {
        // Decoding makes GPU textures: it waits for a working context in the
        // foreground.
        if (!Qv3D::isContextReady || !Qv3D::isActivate) return;
        s.isRuning = true;
        std::shared_ptr<rt::ByteArray> bytes = std::move(s.needDecode);
        s.needDecode.reset();
        const std::string url = s.loadingAssetUrl;
        if (EventManager::dispatchEvent(eventName(TEXTURE_DECODE_EVENT, url), rt::Value(bytes)) == 0)
            endStep();
        return;
    }
    if (!s.needLoad.empty()) {
        s.isRuning = true;
        s.loadingAssetUrl = std::move(s.needLoad.front());
        s.needLoad.pop_front();
        const std::string url = s.loadingAssetUrl;
        EventManager::addEventListener(LoadManager::eventOf(url),
                                       rt::listener(&TextureManager::onAssetLoaded));
        LoadManager::load(url);
        return;
    }
    s.isAddDecodeEvent = false;
    EventManager::removeEventListener(ENTER_FRAME, rt::listener(&TextureManager::onEnterFrame));
}

void TextureManager::onAssetLoaded(const rt::Value& answer) {
    State& s = state();
    const std::string url = s.loadingAssetUrl;
    EventManager::removeEventListener(LoadManager::eventOf(url),
                                      rt::listener(&TextureManager::onAssetLoaded));
    s.isRuning = false;
    if (auto bytes = answer.sharedBytes()) {
        s.needDecode = std::move(bytes);
        return;
    }
    // The owner hears the failure as an answer without bytes and fails
    // every record waiting for the image with it.
    if (EventManager::dispatchEvent(eventName(TEXTURE_DECODE_EVENT, url), rt::Value::null()) == 0) {
        s.failedAssets.insert(url);
        s.textureLoadingList.erase(url);
        EventManager::dispatchEvent(eventName(COPY_ASSET_EVENT, url), rt::Value::null());
    }
}

void TextureManager::endStep() {
    state().isRuning = false;
}

// --- Registries ---

std::shared_ptr<TextureData> TextureManager::readyOwner(const std::string& assetUrl) {
    const Records& owners = state().textureList;
    auto it = owners.find(assetUrl);
    return it == owners.end() ? nullptr : it->second;
}

bool TextureManager::isAssetLoading(const std::string& assetUrl) {
    return state().textureLoadingList.contains(assetUrl);
}

bool TextureManager::isAssetFailed(const std::string& assetUrl) {
    return state().failedAssets.contains(assetUrl);
}

void TextureManager::toTextureDataList(const std::string& url, const std::string& assetUrl,
                                       const std::shared_ptr<TextureData>& data) {
    State& s = state();
    s.textureDataList[url] = data;
    s.textureList[assetUrl] = data;
    eraseIfSame(s.loadingList, url, data.get());
    s.textureLoadingList.erase(assetUrl);
    // Callers take their references in the answer.
    answer(url, data);
    if (data->useNum_ == 0) addNoUseTexture(*data);
    EventManager::dispatchEvent(eventName(COPY_ASSET_EVENT, assetUrl),
                                rt::Value(std::static_pointer_cast<rt::Object>(data)));
}

void TextureManager::toTextureDataListNoAsset(const std::string& url,
                                              const std::shared_ptr<TextureData>& data) {
    State& s = state();
    s.textureDataList[url] = data;
    eraseIfSame(s.loadingList, url, data.get());
    answerReady(url, data);
}

const rt::Value* TextureManager::cachedClick(const std::string& clickUrl) {
    auto& masks = state().clickRectList;
    auto it = masks.find(clickUrl);
    return it == masks.end() ? nullptr : &it->second;
}

void TextureManager::toClickList(const std::string& clickUrl, const rt::Value& mask) {
    // A mask that cannot be read is remembered as none, so it is not fetched again.
    state().clickRectList[clickUrl] = mask;
    EventManager::dispatchEvent(eventName(COPY_CLICK_EVENT, clickUrl), mask);
}

void TextureManager::addDrawn(const std::shared_ptr<TextureData>& data) {
    state().texture2dDict.insert(data);
}

// --- Free pools ---

void TextureManager::addNoUseTexture(TextureData& data) {
    State& s = state();
    std::shared_ptr<TextureData> keep = data.shared();
    s.texture2dDict.erase(keep);
    if (data.useNum_ != 0 || !data.texture_ || data.inPool_) return;
    s.pools[size_t(data.format_)][data.textureWidth_][data.textureHeight_].push_back(keep);
    data.inPool_ = true;
}

void TextureManager::takeOutOfPool(TextureData& data) {
    if (!data.inPool_) return;
    data.inPool_ = false;
    auto& list = state().pools[size_t(data.format_)][data.textureWidth_][data.textureHeight_];
    auto it = std::find_if(list.begin(), list.end(), [&data](const auto& r) { return r.get() == &data; });
    if (it != list.end()) list.erase(it);
}

std::shared_ptr<rt::gpu::Texture> TextureManager::getTexture(TextureFormat format, int width, int height) {
    State& s = state();
    auto& list = s.pools[size_t(format)][width][height];
    while (!list.empty()) {
        std::shared_ptr<TextureData> old = std::move(list.front());
        list.pop_front();
        old->inPool_ = false;
        // The old texture and every record sharing it lose the memory and
        // are forgotten: asked for again, they load anew.
        std::shared_ptr<rt::gpu::Texture> texture = std::move(old->texture_);
        old->texture_.reset();
        old->canUse_ = false;
        eraseIfSame(s.textureDataList, old->fullUrl_, old.get());
        eraseIfSame(s.textureList, old->assetUrl_, old.get());
        for (const auto& weak : old->childs_) {
            if (auto child = weak.lock()) {
                eraseIfSame(s.textureDataList, child->fullUrl_, child.get());
                child->texture_.reset();
                child->canUse_ = false;
            }
        }
        // A texture of a lost context cannot be used again.
        if (texture && texture->valid()) return texture;
    }
    const auto& context = DisplayObject3D::context3D;
    if (!context) return nullptr;
    auto made = context->createTexture(width, height, format);
    if (!made) {
        rt::log("texture", "no GPU texture: " + made.error());
        return nullptr;
    }
    return std::move(made).value();
}

// --- Forgetting, reloading, resizing ---

void TextureManager::gc() {
    State& s = state();
    for (Pool& pool : s.pools) {
        for (auto& [width, heights] : pool) {
            for (auto& [height, list] : heights) {
                for (const auto& data : list) {
                    data->inPool_ = false;
                    data->texture_.reset();
                    data->canUse_ = false;
                }
            }
        }
        pool.clear();
    }
    s.textureList.clear();
    for (auto it = s.textureDataList.begin(); it != s.textureDataList.end();) {
        if (it->second->useNum_ > 0) {
            ++it;
            continue;
        }
        it->second->texture_.reset();
        it->second->canUse_ = false;
        it = s.textureDataList.erase(it);
    }
}

void TextureManager::reLoadAll() {
    State& s = state();
    EventManager::dispatchEvent(RE_LOAD_EVENT, true);
    gc();
    std::vector<std::shared_ptr<TextureData>> records;
    for (const auto& [url, data] : s.textureDataList) records.push_back(data);
    for (const auto& data : s.texture2dDict) records.push_back(data);
    for (const auto& data : records) data->reLoad();
    // Uploads under way died with the old context; their images go back in
    // the queue.
    records.clear();
    for (const auto& [url, data] : s.loadingList) {
        if (data->isAsyncLoading_) records.push_back(data);
    }
    for (const auto& data : records) data->requeue();
}

void TextureManager::resize() {
    State& s = state();
    for (const auto& [url, data] : s.textureDataList) data->resizeFrames();
    for (const auto& data : s.texture2dDict) data->resizeFrames();
}

void TextureManager::traceAllUse(int minimum, bool isAssetUrl, const std::vector<std::string>& gl) {
    int listed = 0;
    for (const auto& [key, data] : state().textureDataList) {
        if (data->parentData_ || data->useNum_ < minimum) continue;
        const std::string& url = isAssetUrl ? data->assetUrl_ : data->fullUrl_;
        if (std::any_of(gl.begin(), gl.end(),
                        [&url](const std::string& t) { return url.find(t) != url.npos; })) {
            continue;
        }
        const std::string line = data->useNum_ < 0 ? "useNum错误, 全地址:" + data->fullUrl_
                                                   : std::to_string(data->useNum_) + "\t" +
                                                         (isAssetUrl ? "素材地址:" : "全地址:") + "\t" + url;
        Debug::trace(line);
        rt::log("texture", line);
        ++listed;
    }
    rt::log("texture", "共:" + std::to_string(listed) + "个素材");
}

// --- Diagnostics ---

bool TextureManager::isReady(std::string_view url) {
    return state().textureDataList.contains(url);
}

bool TextureManager::isPreparing(std::string_view url) {
    return state().loadingList.contains(url);
}

size_t TextureManager::poolSize() {
    size_t n = 0;
    for (const Pool& pool : state().pools) {
        for (const auto& [width, heights] : pool) {
            for (const auto& [height, list] : heights) n += list.size();
        }
    }
    return n;
}

size_t TextureManager::queuedImages() {
    return state().needLoad.size();
}

bool TextureManager::isRuning() {
    return state().isRuning;
}

void TextureManager::reset() {
    State& s = state();
    if (s.isAddDecodeEvent) {
        EventManager::removeEventListener(ENTER_FRAME, rt::listener(&TextureManager::onEnterFrame));
    }
    if (!s.loadingAssetUrl.empty()) {
        EventManager::removeEventListener(LoadManager::eventOf(s.loadingAssetUrl),
                                          rt::listener(&TextureManager::onAssetLoaded));
    }
    s = State{};
    isAsync = true;
}
