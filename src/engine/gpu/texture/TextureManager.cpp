/*
 * Turns a URL into a shared texture record and answers through the event hub under that same URL.
 * A request is answered at once from the failed or ready records, or it makes a new record that
 * reads its description, finds its image and obtains a GPU texture from the free pools or the
 * context. Images that have to be fetched pass through a queue driven by the display frame event,
 * which fetches one, decodes it and then turns to the next. The record that decodes an image owns
 * it; other records naming the image copy its texture handle and count their uses on it.
 */
#include "engine/gpu/texture/TextureManager.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/Qv3D.h"
#include "engine/gpu/texture/AtlasXml.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/util/FrameSound.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/PoolManager.h"
#include "engine/system/Debug.h"
#include "runtime/codec/Amf3.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Event.h"
#include "runtime/gpu/Context3D.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Png.h"

using rt::gpu::TextureContainer;
using rt::gpu::TextureFormat;

namespace {

// Together with std::equal_to<> this lets find() and contains() take a string_view without
// building a std::string.
struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Records = std::unordered_map<std::string, std::shared_ptr<TextureData>, Hash, std::equal_to<>>;
using Names = std::unordered_set<std::string, Hash, std::equal_to<>>;
// width -> height -> unused owning records, oldest first.
using Pool = std::map<int, std::map<int, std::deque<std::shared_ptr<TextureData>>>>;

// A requested record sits in loadingList until it moves to textureDataList or its URL goes to
// failedList. Nothing but reset() empties failedList and failedAssets, so a URL that failed once
// is answered null from then on.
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
    // True from the start of a pipeline step until its fetch is answered or its decode, including
    // an asynchronous upload, has ended. onEnterFrame() starts nothing meanwhile.
    bool isRuning = false;
    bool isAddDecodeEvent = false;
    // A kept image is decoding inside a request: that is no pipeline step,
    // and the step under way (a fetch, say) goes on.
    bool decodingKept = false;
    // What cannot be had: URLs answered null, images that failed.
    Names failedList;
    Names failedAssets;
    std::array<Pool, 3> pools;  // by TextureFormat
    // Descriptions and images whose files are kept, and the files kept.
    Names keepEncoded;
    std::unordered_map<std::string, std::shared_ptr<rt::ByteArray>, Hash, std::equal_to<>> encoded;
};

// Never destroyed: sprites held by other statics (the scene's view pools,
// the player's role) give their textures back while the program exits, and
// must find the cache still there whatever the order of static destructors.
State& state() {
    static State* s = new State;
    return *s;
}

// The entry goes only if it still holds this very record: a newer record may have been registered
// under the same URL and must stay.
void eraseIfSame(Records& records, const std::string& key, const TextureData* data) {
    if (auto it = records.find(key); it != records.end() && it->second.get() == data) records.erase(it);
}

std::string eventName(std::string_view prefix, std::string_view url) {
    return std::string(prefix).append(url);
}

// A power of two has a single bit set, which v - 1 clears: 64 & 63 is 0, while 96 & 95 is 64.
bool isPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

// A mask is [width, height, bytes]; anything else is no mask at all.
rt::Value readMask(const rt::Value& answer) {
    const std::shared_ptr<rt::ByteArray> bytes = answer.sharedBytes();
    if (!bytes) return rt::Value::null();
    // Parsed through a ByteArray of its own, not the object that other listeners of the same
    // answer hold.
    rt::ByteArray copy(bytes->view());
    auto value = rt::Amf3::read(copy);
    if (!value) return rt::Value::null();
    const rt::Value& mask = value.value();
    if (!mask.isArray() || mask.size() < 3 || !mask[0].isNumber() || !mask[1].isNumber() ||
        !mask[2].isBytes()) {
        return rt::Value::null();
    }
    return mask;
}

}  // namespace

// --- Requests ---

void TextureManager::loadTextureData(std::string_view url) {
    State& s = state();
    // One preparation serves all callers, since the answer goes out under the URL and reaches each
    // listener registered there. Callers must add their listener before calling: failed, cached
    // and kept textures are answered before this returns.
    if (s.loadingList.contains(url)) return;
    // Looked up by the caller's own text: a cached answer copies nothing.
    if (s.failedList.contains(url)) return answer(url, nullptr);
    if (auto it = s.textureDataList.find(url); it != s.textureDataList.end()) {
        // The copied pointer keeps the record alive should a listener cause its cache entry to be
        // erased during the answer.
        return answerReady(url, std::shared_ptr<TextureData>(it->second));
    }
    const std::string key(url);
    auto data = std::make_shared<TextureData>();
    data->setUrl(key);
    // The record is not in loadingList yet; fail() copes with that because its erasures do nothing
    // for a missing key.
    if (!isSafeUrl(key)) return fail(*data, "outside the assets");
    // Entered before loading starts, because loading may finish inside the call and erase the
    // entry again. Entered afterwards, a finished record would stay listed as loading and block
    // later requests for its URL.
    s.loadingList.emplace(key, data);
    // The ending is compared as written: "role.xml" matches from index 4, while "role.XML" would
    // be taken for an image.
    if (key.size() >= 4 && key.compare(key.size() - 4, 4, ".xml") == 0) {
        loadXml(*data);
    } else {
        data->assetUrl_ = key;
        loadData(*data);
    }
}

void TextureManager::answer(std::string_view url, const std::shared_ptr<TextureData>& data) {
    EventManager::dispatchEvent(
        url, data ? rt::Value(std::static_pointer_cast<rt::Object>(data)) : rt::Value::null());
}

std::shared_ptr<TextureData> TextureManager::readyTextureData(std::string_view url) {
    const Records& ready = state().textureDataList;
    auto it = ready.find(url);
    return it == ready.end() ? nullptr : it->second;
}

void TextureManager::keepEncoded(std::string_view url) {
    state().keepEncoded.emplace(url);
}

std::shared_ptr<rt::ByteArray> TextureManager::keptFile(const std::string& path) {
    const auto& files = state().encoded;
    auto it = files.find(path);
    return it == files.end() ? nullptr : it->second;
}

void TextureManager::keepFile(const std::string& path, const std::shared_ptr<rt::ByteArray>& bytes) {
    State& s = state();
    // Files are stored just for paths marked by keepEncoded(), or for images that onXml() marks
    // because their description is.
    if (bytes && s.keepEncoded.contains(path)) s.encoded[path] = bytes;
}

void TextureManager::answerReady(std::string_view url, const std::shared_ptr<TextureData>& data) {
    // A sharing record counts its uses on the owner as well, so the owner's count tells whether
    // the image is in use.
    TextureData& owner = data->parentData_ ? *data->parentData_ : *data;
    const bool wasUnused = owner.useNum_ == 0;
    answer(url, data);
    if (wasUnused && owner.useNum_ > 0) takeOutOfPool(owner);
}

// Ends one record's preparation with a null answer. The URL joins failedList before the answer, so
// a listener that asks again at once gets null instead of starting a new load. The local pointer
// holds the record while the lists let go of it, since its URL is still needed for the answer.
void TextureManager::fail(TextureData& data, std::string_view why) {
    State& s = state();
    rt::log("texture", data.fullUrl_ + ": " + std::string(why));
    std::shared_ptr<TextureData> keep = data.shared();
    eraseIfSame(s.loadingList, data.fullUrl_, &data);
    eraseIfSame(s.textureDataList, data.fullUrl_, &data);
    s.failedList.insert(data.fullUrl_);
    answer(data.fullUrl_, nullptr);
}

// Fails an image for its owner and for the records waiting to share it. The image is marked as
// failed before any listener runs, so a request made from one of them fails in loadData() instead
// of waiting. The step is ended so that the queue moves on, and the last event makes each waiting
// record fail through onCopyAsset().
void TextureManager::failAsset(TextureData& data, std::string_view why) {
    State& s = state();
    std::shared_ptr<TextureData> keep = data.shared();
    s.failedAssets.insert(data.assetUrl_);
    s.textureLoadingList.erase(data.assetUrl_);
    s.encoded.erase(data.assetUrl_);
    eraseIfSame(s.textureList, data.assetUrl_, &data);
    endStep();
    fail(data, why);
    EventManager::dispatchEvent(eventName(COPY_ASSET_EVENT, data.assetUrl_), rt::Value::null());
}

bool TextureManager::isSafeUrl(std::string_view url) {
    if (url.empty() || url.front() == '/' || url.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound includes url.size() so that a trailing slash is seen: in "fight/" the first
    // segment ends at 5, start becomes 6, the length, and the empty last segment refuses the URL.
    // "a//b" and "a/../b" are refused as well.
    while (start <= url.size()) {
        const size_t end = std::min(url.find('/', start), url.size());
        const std::string_view segment = url.substr(start, end - start);
        if (segment.empty() || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// --- The records' hub callbacks ---

// A record's callback for one of its loading steps: made once, tied to the
// record's life (skipped once it is gone, holding it while it runs) and kept
// on the record, so the same callback can be removed again.
const rt::Callback& TextureManager::callbackOf(TextureData& data, rt::Callback& slot,
                                               void (*step)(TextureData&, const rt::Value&)) {
    if (!slot) {
        TextureData* record = &data;
        slot = rt::listener(record, [record, step](const rt::Value& v) { step(*record, v); });
    }
    return slot;
}

const rt::Task& TextureManager::uploadedCallbackOf(TextureData& data) {
    if (!data.onUploaded_) {
        TextureData* record = &data;
        data.onUploaded_ = rt::listener(record, [record] { onUploaded(*record); });
    }
    return data.onUploaded_;
}

// --- A record's description ---

void TextureManager::loadXml(TextureData& data) {
    // A kept description is read inside this call. If its image is kept too and can be decoded
    // now, the caller has its answer before loadTextureData() returns.
    if (auto kept = keptFile(data.fullUrl_)) return onXml(data, rt::Value(kept));
    EventManager::addEventListener(LoadManager::eventOf(data.fullUrl_),
                                   callbackOf(data, data.onXml_, &TextureManager::onXml));
    LoadManager::load(data.fullUrl_);
}

void TextureManager::onXml(TextureData& data, const rt::Value& answer) {
    // Each loading step first takes its listener off, using the callback object it was added with,
    // so that a later load of the same URL does not run the step again.
    EventManager::removeEventListener(LoadManager::eventOf(data.fullUrl_),
                                      callbackOf(data, data.onXml_, &TextureManager::onXml));
    const std::shared_ptr<rt::ByteArray> bytes = answer.sharedBytes();
    if (!bytes) return fail(data, "description cannot be fetched");
    auto atlas = AtlasXml::read(bytes->view());
    if (!atlas) return fail(data, atlas.error());
    data.atlas_ = std::make_shared<const AtlasXml>(std::move(atlas).value());
    // The image is named relative to the description's folder: "fight/role1.xml" naming
    // "role1.png" passes "fight/role1.png" to urlHandle.
    data.assetUrl_ = LoadManager::urlHandle(data.url_ + data.atlas_->imagePath);
    // The name comes from the file's content, so the check made on the requested URL does not
    // cover it.
    if (!isSafeUrl(data.assetUrl_)) return fail(data, "image outside the assets");
    // Keeping a description also marks its image, so that the next request needs neither file
    // fetched.
    if (state().keepEncoded.contains(data.fullUrl_)) {
        keepFile(data.fullUrl_, bytes);
        state().keepEncoded.insert(data.assetUrl_);
    }
    // Kept: the answer to the image may come inside loadData and hand this
    // record to callers that release it again.
    std::shared_ptr<TextureData> keep = data.shared();
    loadData(data);
    // Readiness does not wait for the mask: the record may be answered and drawn while clickRect_
    // is still null.
    if (data.atlas_->click.empty()) return;
    data.clickUrl_ = data.url_ + data.atlas_->click;
    data.clickRectRate_ = data.atlas_->clickRate;
    if (isSafeUrl(data.clickUrl_)) loadClick(data);
}

// --- A record's image ---

void TextureManager::loadData(TextureData& data) {
    // The order of these tests gives an image one owner. A failed image is refused, a ready one is
    // shared, and one on its way is waited for through the copy event. Only when none of these
    // holds does this record become the one that decodes.
    if (isAssetFailed(data.assetUrl_)) return fail(data, "image cannot be had");
    if (auto owner = readyOwner(data.assetUrl_)) return copyTexture(data, owner);
    if (isAssetLoading(data.assetUrl_)) {
        EventManager::addEventListener(eventName(COPY_ASSET_EVENT, data.assetUrl_),
                                       callbackOf(data, data.onCopyAsset_, &TextureManager::onCopyAsset));
        return;
    }
    // While the context is not ready even a kept file takes the queue, which holds the decode back
    // until canDecode() is true.
    if (auto kept = keptFile(data.assetUrl_); kept && canDecode()) return decodeKept(data, kept);
    EventManager::addEventListener(eventName(TEXTURE_DECODE_EVENT, data.assetUrl_),
                                   callbackOf(data, data.onDecode_, &TextureManager::onDecode));
    toNeedLoadAsset(data.assetUrl_);
}

// Decoding makes GPU textures: it needs a working context in the foreground.
bool TextureManager::canDecode() {
    return Qv3D::isContextReady && Qv3D::isActivate;
}

void TextureManager::decodeKept(TextureData& data, const std::shared_ptr<rt::ByteArray>& bytes) {
    State& s = state();
    // Registered as the pipeline's decode would find it, so that success
    // and failure leave the same bookkeeping.
    s.textureLoadingList.insert(data.assetUrl_);
    // The former value is put back rather than false, because an answer sent during the decode may
    // request another kept image and nest this call.
    const bool outer = std::exchange(s.decodingKept, true);
    decode(data, bytes->view());
    s.decodingKept = outer;
}

void TextureManager::onDecode(TextureData& data, const rt::Value& answer) {
    EventManager::removeEventListener(eventName(TEXTURE_DECODE_EVENT, data.assetUrl_),
                                      callbackOf(data, data.onDecode_, &TextureManager::onDecode));
    const std::shared_ptr<rt::ByteArray> bytes = answer.sharedBytes();
    if (!bytes) return failAsset(data, "image cannot be fetched");
    // Kept before the decode; if that fails, failAsset() removes the file again.
    keepFile(data.assetUrl_, bytes);
    decode(data, bytes->view());
}

void TextureManager::decode(TextureData& data, std::span<const uint8_t> bytes) {
    if (TextureContainer::hasSignature(bytes)) {
        decodeContainer(data, bytes);
    } else {
        decodeImage(data, bytes);
    }
}

void TextureManager::decodeContainer(TextureData& data, std::span<const uint8_t> bytes) {
    // Checked before bytes 6 to 8 are read below.
    if (bytes.size() < TextureContainer::HEADER_SIZE) return failAsset(data, "short container");
    TextureFormat format;
    switch (bytes[6]) {
        case 0:
        case 1:
            format = TextureFormat::Bgra;
            break;
        case 2:
        case 3:
            format = TextureFormat::Compressed;
            break;
        case 4:
        case 5:
            format = TextureFormat::CompressedAlpha;
            break;
        default:
            return failAsset(data, "invalid format " + std::to_string(bytes[6]) + " in " + data.assetUrl_);
    }
    // Checked before the shift, since shifting an int by its width or more is undefined.
    if (bytes[7] > TextureContainer::MAX_LOG2_SIZE || bytes[8] > TextureContainer::MAX_LOG2_SIZE) {
        return failAsset(data, "container larger than a texture can be");
    }
    // The bytes hold exponents: 9 and 8 give a texture 512 wide and 256 high.
    const int width = 1 << bytes[7], height = 1 << bytes[8];
    auto texture = getTexture(format, width, height);
    if (!texture) return failAsset(data, "no GPU texture");
    data.format_ = format;
    data.textureWidth_ = width;
    data.textureHeight_ = height;
    // A kept file decodes for a caller that waits inside its request.
    if (!isAsync || state().decodingKept) {
        if (auto status = texture->uploadCompressed(bytes); !status) {
            return failAsset(data, status.error());
        }
        data.texture_ = std::move(texture);
        onUploaded(data);
        return;
    }
    // Marks the step as still open after this function returns; onUploaded() closes it.
    // dropTexture() and reLoadAll() use the flag to find uploads that a lost context cut short, so
    // it is withdrawn when the upload does not start.
    data.isAsyncLoading_ = true;
    if (auto status = texture->uploadCompressedAsync(bytes, uploadedCallbackOf(data)); !status) {
        data.isAsyncLoading_ = false;
        return failAsset(data, status.error());
    }
    data.texture_ = std::move(texture);
}

void TextureManager::decodeImage(TextureData& data, std::span<const uint8_t> bytes) {
    const int limit = rt::gpu::Context3D::MAX_TEXTURE_SIZE;
    // The cap on the pixel count is computed in 64 bits so that the product cannot overflow an
    // int. It does not bound the sides: an image twice the limit wide and half the limit high just
    // fits it, which is why both sides are checked below.
    auto image = rt::Png::decode(bytes, int64_t(limit) * limit);
    if (!image) return failAsset(data, "image cannot be decoded: " + image.error());
    const rt::Image& bitmap = image.value();
    if (!isPowerOfTwo(bitmap.width) || !isPowerOfTwo(bitmap.height) || bitmap.width > limit ||
        bitmap.height > limit) {
        return failAsset(data, "image sides are not powers of two");
    }
    auto texture = getTexture(TextureFormat::Bgra, bitmap.width, bitmap.height);
    if (!texture) return failAsset(data, "no GPU texture");
    if (auto status = texture->uploadFromBgra(bitmap.bgra, bitmap.width, bitmap.height); !status) {
        return failAsset(data, status.error());
    }
    data.format_ = TextureFormat::Bgra;
    data.textureWidth_ = bitmap.width;
    data.textureHeight_ = bitmap.height;
    data.texture_ = std::move(texture);
    // The decoded pixels go with `image`: a reload fetches the file again.
    onUploaded(data);
}

void TextureManager::onUploaded(TextureData& data) {
    data.isAsyncLoading_ = false;
    // The frames are built before the record is published, so listeners can read them during the
    // answer. On a first load canUse_ is still false while those listeners run and turns true at
    // the end.
    parseAtlasXml(data);
    std::shared_ptr<TextureData> keep = data.shared();
    toTextureDataList(data.fullUrl_, data.assetUrl_, keep);
    endStep();
    data.canUse_ = true;
}

// --- Sharing an image with its owner ---

void TextureManager::onCopyAsset(TextureData& data, const rt::Value& owner) {
    EventManager::removeEventListener(eventName(COPY_ASSET_EVENT, data.assetUrl_),
                                      callbackOf(data, data.onCopyAsset_, &TextureManager::onCopyAsset));
    // The owner announces itself once its texture is ready; a null answer means the image failed,
    // and this record fails with it.
    if (auto ready = owner.native<TextureData>()) return copyTexture(data, ready);
    fail(data, "image cannot be had");
}

// Makes the record a sharer of the owner's GPU texture. It serves first loads and reloads alike;
// in a reload the owner is usually the same, and then the use counts and the list of children are
// left alone.
void TextureManager::copyTexture(TextureData& data, const std::shared_ptr<TextureData>& owner) {
    EventManager::removeEventListener(eventName(COPY_ASSET_EVENT, data.assetUrl_),
                                      callbackOf(data, data.onCopyAsset_, &TextureManager::onCopyAsset));
    std::shared_ptr<TextureData> keep = data.shared();
    if (owner.get() == &data) return fail(data, "image shared with itself");
    if (data.parentData_ != owner) {
        // Uses already counted move to the new owner, so its count stays
        // the sum of every use of its image.
        for (int i = 0; i < data.useNum_; ++i) owner->useStart();
        // With 3 uses on the record, the new owner has gained 3 before the old one loses 3. The
        // local pointer holds the old owner while its count falls, possibly to 0 and into the free
        // pool.
        std::shared_ptr<TextureData> old = std::exchange(data.parentData_, owner);
        for (int i = 0; old && i < data.useNum_; ++i) old->useEnd();
        // Held weakly, so an owner does not keep its sharers alive; getTexture() uses the list to
        // take the texture from them too.
        owner->childs_.push_back(keep);
    }
    data.bitmap_ = owner->bitmap_;
    data.textureWidth_ = owner->textureWidth_;
    data.textureHeight_ = owner->textureHeight_;
    data.format_ = owner->format_;
    data.texture_ = owner->texture_;
    // Frames remain the record's own, because two descriptions can cut the same image differently.
    parseAtlasXml(data);
    toTextureDataListNoAsset(data.fullUrl_, keep);
    data.canUse_ = true;
}

// --- Frames ---

void TextureManager::parseAtlasXml(TextureData& data) {
    // A record that has frames gets them recalculated, so the sound loader below runs when frames
    // are built and not when they are reloaded.
    if (!data.frames_.empty()) return resizeFrames(data);
    const int sceneWidth = DisplayObject3D::width, sceneHeight = DisplayObject3D::height;
    if (data.atlas_) {
        data.frames_ = data.atlas_->frames(data.textureWidth_, data.textureHeight_, sceneWidth, sceneHeight,
                                           [](const std::string& sound) { FrameSound::load(sound); });
        return;
    }
    std::shared_ptr<Frame> frame = PoolManager::get<Frame>();
    frame->setWholeImage(data.textureWidth_, data.textureHeight_, sceneWidth, sceneHeight);
    data.frames_ = {std::move(frame)};
}

void TextureManager::resizeFrames(TextureData& data) {
    const int sceneWidth = DisplayObject3D::width, sceneHeight = DisplayObject3D::height;
    if (data.atlas_) {
        AtlasXml::resizeFrames(data.frames_, data.textureWidth_, data.textureHeight_, sceneWidth,
                               sceneHeight);
    } else if (!data.frames_.empty()) {
        data.frames_.front()->setWholeImage(data.textureWidth_, data.textureHeight_, sceneWidth, sceneHeight);
    }
}

// --- Click masks ---

void TextureManager::loadClick(TextureData& data) {
    // The pointer tells "known to have no mask", a stored null value, from "not asked yet", a null
    // pointer. Only the latter leads to a fetch.
    if (const rt::Value* mask = cachedClick(data.clickUrl_)) {
        data.clickRect_ = *mask;
        return;
    }
    // Another record is fetching this mask; toClickList() passes the result on through the copy
    // event.
    if (LoadManager::isLoading(data.clickUrl_)) {
        EventManager::addEventListener(eventName(COPY_CLICK_EVENT, data.clickUrl_),
                                       callbackOf(data, data.onCopyClick_, &TextureManager::onCopyClick));
        return;
    }
    EventManager::addEventListener(LoadManager::eventOf(data.clickUrl_),
                                   callbackOf(data, data.onClickLoaded_, &TextureManager::onClickLoaded));
    LoadManager::load(data.clickUrl_);
}

void TextureManager::onClickLoaded(TextureData& data, const rt::Value& answer) {
    EventManager::removeEventListener(LoadManager::eventOf(data.clickUrl_),
                                      callbackOf(data, data.onClickLoaded_, &TextureManager::onClickLoaded));
    data.clickRect_ = readMask(answer);
    toClickList(data.clickUrl_, data.clickRect_);
}

void TextureManager::onCopyClick(TextureData& data, const rt::Value& mask) {
    EventManager::removeEventListener(eventName(COPY_CLICK_EVENT, data.clickUrl_),
                                      callbackOf(data, data.onCopyClick_, &TextureManager::onCopyClick));
    // An unreadable mask arrives here as null and leaves the record without one.
    data.clickRect_ = mask.isArray() ? mask : rt::Value::null();
}

// --- Drawn textures ---

void TextureManager::uploadBitmap(TextureData& data) {
    // Serves both the first drawing and a reload, with the record's bitmap as the source. Each
    // early return leaves canUse_ as it was, false for a new or dropped texture, so nothing is
    // drawn.
    if (!data.bitmap_ || data.bitmap_->empty()) return;
    data.texture_ = getTexture(TextureFormat::Bgra, data.textureWidth_, data.textureHeight_);
    if (!data.texture_) return;
    // The bitmap keeps premultiplied colour; the renderer blends straight alpha.
    const int count = data.bitmap_->width() * data.bitmap_->height();
    std::vector<uint8_t> bgra(size_t(count) * 4);
    const uint32_t* pixels = data.bitmap_->pixels();
    for (int i = 0; i < count; ++i) {
        const uint32_t p = rt::BitmapData::unpremultiply(pixels[i]);
        uint8_t* out = bgra.data() + size_t(i) * 4;
        // Writes blue, green, red, alpha: the pixel 0x80FF4020 becomes the bytes 20 40 FF 80.
        out[0] = uint8_t(p), out[1] = uint8_t(p >> 8), out[2] = uint8_t(p >> 16), out[3] = uint8_t(p >> 24);
    }
    if (!data.texture_->uploadFromBgra(bgra, data.textureWidth_, data.textureHeight_)) {
        data.texture_.reset();
        return;
    }
    data.canUse_ = true;
}

// --- After a lost context ---

void TextureManager::dropTexture(TextureData& data) {
    data.canUse_ = false;
    // The cancelled upload will not reach onUploaded(), so the step it belonged to is ended here;
    // otherwise isRuning would stay true and the queue would stand still.
    if (data.texture_ && data.isAsyncLoading_) {
        data.texture_->cancelReady();
        data.isAsyncLoading_ = false;
        endStep();
    }
    data.texture_.reset();
}

void TextureManager::reLoad(TextureData& data) {
    dropTexture(data);
    // Tested before the bitmap, because a sharer also copies its owner's bitmap_ but must get its
    // texture from the owner.
    if (data.parentData_) {
        // In reLoadAll() the list of owners has just been cleared, so a sharer normally waits here
        // until its owner has been decoded again.
        if (auto owner = readyOwner(data.assetUrl_)) return copyTexture(data, owner);
        EventManager::addEventListener(eventName(COPY_ASSET_EVENT, data.assetUrl_),
                                       callbackOf(data, data.onCopyAsset_, &TextureManager::onCopyAsset));
        return;
    }
    if (data.bitmap_) return uploadBitmap(data);
    if (!data.assetUrl_.empty()) requeue(data);
}

void TextureManager::requeue(TextureData& data) {
    // Finds nothing left to drop when reLoad() calls, but reLoadAll() also comes here directly
    // with uploads still under way.
    dropTexture(data);
    EventManager::addEventListener(eventName(TEXTURE_DECODE_EVENT, data.assetUrl_),
                                   callbackOf(data, data.onDecode_, &TextureManager::onDecode));
    toNeedLoadAsset(data.assetUrl_);
}

// --- The pipeline: one fetch or one decode per display frame ---

void TextureManager::toNeedLoadAsset(const std::string& assetUrl) {
    State& s = state();
    // From here on other records naming this image wait for it in loadData() instead of queueing
    // their own fetch.
    s.textureLoadingList.insert(assetUrl);
    if (std::find(s.needLoad.begin(), s.needLoad.end(), assetUrl) == s.needLoad.end()) {
        s.needLoad.push_back(assetUrl);
    }
    // The frame listener exists just while there is work; onEnterFrame() takes it off once the
    // queue is empty.
    if (!s.isAddDecodeEvent) {
        s.isAddDecodeEvent = true;
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&TextureManager::onEnterFrame));
    }
}

void TextureManager::onEnterFrame(const rt::Value&) {
    State& s = state();
    if (s.isRuning) return;
    // Decoding comes before the next fetch, so the bytes of at most one image wait here. For
    // images A and B the steps are fetch A, decode A, fetch B, decode B, each started by a
    // separate frame event.
    if (s.needDecode) {
        // Without a usable context the bytes stay where they are, and no further image is fetched.
        if (!canDecode()) return;
        s.isRuning = true;
        // The local pointer holds the bytes throughout the dispatch, with the waiting slot already
        // empty.
        std::shared_ptr<rt::ByteArray> bytes = std::move(s.needDecode);
        s.needDecode.reset();
        const std::string url = s.loadingAssetUrl;
        // With no listener there is no decode to end the step, so it is ended here.
        if (EventManager::dispatchEvent(eventName(TEXTURE_DECODE_EVENT, url), rt::Value(bytes)) == 0)
            endStep();
        return;
    }
    if (!s.needLoad.empty()) {
        s.isRuning = true;
        // Stays set until the next fetch: onAssetLoaded() and the decode step both read it to know
        // whose bytes they have.
        s.loadingAssetUrl = std::move(s.needLoad.front());
        s.needLoad.pop_front();
        const std::string url = s.loadingAssetUrl;
        EventManager::addEventListener(LoadManager::eventOf(url),
                                       rt::listener(&TextureManager::onAssetLoaded));
        LoadManager::load(url);
        return;
    }
    s.isAddDecodeEvent = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&TextureManager::onEnterFrame));
}

void TextureManager::onAssetLoaded(const rt::Value& answer) {
    State& s = state();
    const std::string url = s.loadingAssetUrl;
    EventManager::removeEventListener(LoadManager::eventOf(url),
                                      rt::listener(&TextureManager::onAssetLoaded));
    s.isRuning = false;
    if (auto bytes = answer.sharedBytes()) {
        // Only stored here; the decode starts from a later frame event, now that isRuning is
        // false.
        s.needDecode = std::move(bytes);
        return;
    }
    // The owner hears the failure as an answer without bytes and fails
    // every record waiting for the image with it.
    if (EventManager::dispatchEvent(eventName(TEXTURE_DECODE_EVENT, url), rt::Value::null()) == 0) {
        // No record is listening for the decode, so the bookkeeping that failAsset() would do for
        // the image is done here.
        s.failedAssets.insert(url);
        s.textureLoadingList.erase(url);
        EventManager::dispatchEvent(eventName(COPY_ASSET_EVENT, url), rt::Value::null());
    }
}

void TextureManager::endStep() {
    State& s = state();
    if (!s.decodingKept) s.isRuning = false;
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
    // The lists are settled before any listener runs, so one that asks for the URL again finds it
    // ready and one that names the same image finds its owner.
    s.textureDataList[url] = data;
    s.textureList[assetUrl] = data;
    eraseIfSame(s.loadingList, url, data.get());
    s.textureLoadingList.erase(assetUrl);
    // Callers take their references in the answer.
    answer(url, data);
    // If no listener counted a use, the texture is free for others at once, though the record can
    // still be found and revived until its memory is taken.
    if (data->useNum_ == 0) addNoUseTexture(*data);
    // Told last, when the owner has its texture and frames; a sharer's first use also brings the
    // owner back out of the pool.
    EventManager::dispatchEvent(eventName(COPY_ASSET_EVENT, assetUrl),
                                rt::Value(std::static_pointer_cast<rt::Object>(data)));
}

void TextureManager::toTextureDataListNoAsset(const std::string& url,
                                              const std::shared_ptr<TextureData>& data) {
    State& s = state();
    // The image list is left alone, since it names the owner and this record is a sharer.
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
    // This set holds a drawn record while it is in use; addNoUseTexture() removes it when its
    // count reaches 0.
    state().texture2dDict.insert(data);
}

// --- Free pools ---

void TextureManager::addNoUseTexture(TextureData& data) {
    State& s = state();
    // Holds the record for the rest of the function, since the set may have had the last other
    // reference to it.
    std::shared_ptr<TextureData> keep = data.shared();
    s.texture2dDict.erase(keep);
    // A record without a texture has no memory to offer, and inPool_ prevents a second entry for
    // one already there.
    if (data.useNum_ != 0 || !data.texture_ || data.inPool_) return;
    s.pools[size_t(data.format_)][data.textureWidth_][data.textureHeight_].push_back(keep);
    data.inPool_ = true;
}

void TextureManager::takeOutOfPool(TextureData& data) {
    if (!data.inPool_) return;
    data.inPool_ = false;
    // The list is found through the record's own format and sides, so these must not change while
    // it is in the pool.
    auto& list = state().pools[size_t(data.format_)][data.textureWidth_][data.textureHeight_];
    auto it = std::find_if(list.begin(), list.end(), [&data](const auto& r) { return r.get() == &data; });
    if (it != list.end()) list.erase(it);
}

std::shared_ptr<rt::gpu::Texture> TextureManager::getTexture(TextureFormat format, int width, int height) {
    State& s = state();
    auto& list = s.pools[size_t(format)][width][height];
    // Takes the texture unused for longest, and only from an exact match: one of 512 by 256 does
    // not serve a request for 256 by 512. Records whose texture is no longer valid are dropped on
    // the way, and a new texture is made when the list runs out.
    while (!list.empty()) {
        // Holds the record while its entries in the cache are erased below.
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
            // Sharers are unused as well, because their uses are part of the owner's count, which
            // is 0 in the pool.
            if (auto child = weak.lock()) {
                eraseIfSame(s.textureDataList, child->fullUrl_, child.get());
                child->texture_.reset();
                child->canUse_ = false;
            }
        }
        // A texture of a lost context cannot be used again.
        if (texture && texture->valid()) return texture;
    }
    // With no context the result is null, which an image's decode turns into a failure and
    // uploadBitmap() into an undrawn texture.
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
    // Releases what nobody uses: first the textures waiting in the pools, then the cached records
    // without uses, sharers included. Records in use keep both their entry and their texture.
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
    // Owners still in use are forgotten here too; they are entered again when their image is next
    // decoded, through toTextureDataList().
    s.textureList.clear();
    for (auto it = s.textureDataList.begin(); it != s.textureDataList.end();) {
        if (it->second->useNum_ > 0) {
            ++it;
            continue;
        }
        it->second->texture_.reset();
        it->second->canUse_ = false;
        // erase() returns the next entry, so the walk goes on without touching the removed one.
        it = s.textureDataList.erase(it);
    }
}

void TextureManager::reLoadAll() {
    State& s = state();
    EventManager::dispatchEvent(RE_LOAD_EVENT, true);
    // Clears the unused records first, so that only textures in use are loaded again.
    gc();
    std::vector<std::shared_ptr<TextureData>> records;
    // Collected before any reload, because reLoad() can answer listeners and take pooled textures,
    // both of which may change the lists being walked.
    for (const auto& [url, data] : s.textureDataList) records.push_back(data);
    for (const auto& data : s.texture2dDict) records.push_back(data);
    for (const auto& data : records) reLoad(*data);
    // Uploads under way died with the old context; their images go back in
    // the queue.
    records.clear();
    for (const auto& [url, data] : s.loadingList) {
        // Other records in loadingList have no upload to lose; their fetch or place in the queue
        // carries on.
        if (data->isAsyncLoading_) records.push_back(data);
    }
    for (const auto& data : records) requeue(*data);
}

void TextureManager::resize() {
    State& s = state();
    // The scale depends on the scene size, so existing frames are recalculated in place. Records
    // still loading need nothing, as they read the scene size when their frames are built.
    for (const auto& [url, data] : s.textureDataList) resizeFrames(*data);
    for (const auto& data : s.texture2dDict) resizeFrames(*data);
}

void TextureManager::traceAllUse(int minimum, bool isAssetUrl, const std::vector<std::string>& gl) {
    int listed = 0;
    for (const auto& [key, data] : state().textureDataList) {
        // Sharers are left out because the owner's line already includes their uses. With a
        // minimum of 1 only textures in use are listed; a negative count shows up only if the
        // minimum is negative too.
        if (data->parentData_ || data->useNum_ < minimum) continue;
        const std::string& url = isAssetUrl ? data->assetUrl_ : data->fullUrl_;
        // A URL containing one of the given texts is left out: "fight/" hides "fight/role1.xml".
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
            // Lists emptied by reuse stay in the maps and add 0.
            for (const auto& [height, list] : heights) n += list.size();
        }
    }
    return n;
}

size_t TextureManager::cachedTextures() {
    // Counts records rather than GPU textures: two descriptions sharing one image count as 2.
    return state().textureDataList.size();
}

size_t TextureManager::cachedMasks() {
    return state().clickRectList.size();
}

size_t TextureManager::queuedImages() {
    // The image being fetched has already left the queue and is not counted.
    return state().needLoad.size();
}

size_t TextureManager::keptEncodedBytes() {
    size_t n = 0;
    for (const auto& [path, bytes] : state().encoded) n += bytes->length();
    return n;
}

bool TextureManager::isRuning() {
    return state().isRuning;
}

void TextureManager::reset() {
    State& s = state();
    // The listeners are taken off first, because the flag and the URL that identify them are wiped
    // by the assignment below.
    if (s.isAddDecodeEvent) {
        EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                          rt::listener(&TextureManager::onEnterFrame));
    }
    if (!s.loadingAssetUrl.empty()) {
        EventManager::removeEventListener(LoadManager::eventOf(s.loadingAssetUrl),
                                          rt::listener(&TextureManager::onAssetLoaded));
    }
    // The object is overwritten in place, so references obtained from state() remain valid.
    // Records still held elsewhere live on but are no longer known to the cache.
    s = State{};
    isAsync = true;
}
