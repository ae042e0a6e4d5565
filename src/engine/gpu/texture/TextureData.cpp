#include "engine/gpu/texture/TextureData.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/texture/AtlasXml.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/gpu/util/FrameSound.h"
#include "engine/gpu/util/Util3D.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/PoolManager.h"
#include "runtime/codec/Amf3.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/gpu/Context3D.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Png.h"

using rt::gpu::TextureContainer;
using rt::gpu::TextureFormat;

namespace {

std::string eventName(std::string_view prefix, std::string_view url) {
    return std::string(prefix).append(url);
}

bool isPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

// Side of a drawn texture: the power of two that holds the object, within
// what every GPU takes (a larger object is cut at the edge).
int drawnSide(double extent) {
    const int limit = rt::gpu::Context3D::MAX_TEXTURE_SIZE;
    const uint32_t whole = extent >= 1 ? uint32_t(std::min(extent, double(limit))) : 1;
    return int(std::min<uint32_t>(Util3D::nextPowerOfTwo(whole), uint32_t(limit)));
}

const rt::XmlNode& emptyNode() {
    static const rt::XmlNode node;
    return node;
}

// A mask is [width, height, bytes]; anything else is no mask at all.
rt::Value readMask(const rt::Value& answer) {
    const std::shared_ptr<rt::ByteArray> bytes = answer.sharedBytes();
    if (!bytes) return rt::Value::null();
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

TextureData::TextureData() = default;
TextureData::~TextureData() = default;

std::shared_ptr<TextureData> TextureData::shared() {
    return std::static_pointer_cast<TextureData>(shared_from_this());
}

const rt::XmlNode& TextureData::xml() const {
    return atlas_ ? atlas_->root : emptyNode();
}

void TextureData::setUrl(const std::string& url) {
    fullUrl_ = url;
    const size_t slash = url.rfind('/');
    url_ = slash == std::string::npos ? std::string() : url.substr(0, slash + 1);
    urlName_ = slash == std::string::npos ? url : url.substr(slash + 1);
}

// --- Counting ---

void TextureData::useStart() {
    ++useNum_;
    if (parentData_) {
        parentData_->useStart();
        return;
    }
    // In use again: its memory must not go to another texture.
    if (useNum_ > 0 && inPool_) TextureManager::takeOutOfPool(*this);
}

void TextureData::useEnd() {
    --useNum_;
    if (parentData_) {
        parentData_->useEnd();
        return;
    }
    if (useNum_ != 0) return;
    // A drawn image is not kept once nobody shows it; it is never asked for
    // by URL again.
    if (drawn_) bitmap_.reset();
    TextureManager::addNoUseTexture(*this);
}

// --- Description ---

void TextureData::loadXml() {
    EventManager::addEventListener(LoadManager::eventOf(fullUrl_), rt::listener(this, &TextureData::onXml));
    LoadManager::load(fullUrl_);
}

void TextureData::onXml(const rt::Value& answer) {
    EventManager::removeEventListener(LoadManager::eventOf(fullUrl_),
                                      rt::listener(this, &TextureData::onXml));
    const rt::ByteArray* bytes = answer.asBytes();
    if (!bytes) return TextureManager::fail(*this, "description cannot be fetched");
    auto atlas = AtlasXml::read(bytes->view());
    if (!atlas) return TextureManager::fail(*this, atlas.error());
    atlas_ = std::make_shared<const AtlasXml>(std::move(atlas).value());
    assetUrl_ = LoadManager::urlHandle(url_ + atlas_->imagePath);
    if (!TextureManager::isSafeUrl(assetUrl_)) return TextureManager::fail(*this, "image outside the assets");
    // Kept: the answer to the image may come inside loadData and hand this
    // record to callers that release it again.
    std::shared_ptr<TextureData> keep = shared();
    loadData();
    if (atlas_->click.empty()) return;
    clickUrl_ = url_ + atlas_->click;
    clickRectRate_ = atlas_->clickRate;
    if (TextureManager::isSafeUrl(clickUrl_)) loadClick();
}

// --- Image ---

void TextureData::loadData() {
    if (TextureManager::isAssetFailed(assetUrl_)) return TextureManager::fail(*this, "image cannot be had");
    if (auto owner = TextureManager::readyOwner(assetUrl_)) return copyTexture(owner);
    if (TextureManager::isAssetLoading(assetUrl_)) {
        EventManager::addEventListener(eventName(TextureManager::COPY_ASSET_EVENT, assetUrl_),
                                       rt::listener(this, &TextureData::onCopyAsset));
        return;
    }
    EventManager::addEventListener(eventName(TextureManager::TEXTURE_DECODE_EVENT, assetUrl_),
                                   rt::listener(this, &TextureData::onDecode));
    TextureManager::toNeedLoadAsset(assetUrl_);
}

void TextureData::onDecode(const rt::Value& answer) {
    EventManager::removeEventListener(eventName(TextureManager::TEXTURE_DECODE_EVENT, assetUrl_),
                                      rt::listener(this, &TextureData::onDecode));
    const rt::ByteArray* bytes = answer.asBytes();
    if (!bytes) return TextureManager::failAsset(*this, "image cannot be fetched");
    if (TextureContainer::hasSignature(bytes->view())) {
        decodeContainer(bytes->view());
    } else {
        decodeImage(bytes->view());
    }
}

void TextureData::decodeContainer(std::span<const uint8_t> bytes) {
    if (bytes.size() < TextureContainer::HEADER_SIZE)
        return TextureManager::failAsset(*this, "short container");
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
            return TextureManager::failAsset(
                *this, "invalid format " + std::to_string(bytes[6]) + " in " + assetUrl_);
    }
    if (bytes[7] > TextureContainer::MAX_LOG2_SIZE || bytes[8] > TextureContainer::MAX_LOG2_SIZE) {
        return TextureManager::failAsset(*this, "container larger than a texture can be");
    }
    const int width = 1 << bytes[7], height = 1 << bytes[8];
    auto texture = TextureManager::getTexture(format, width, height);
    if (!texture) return TextureManager::failAsset(*this, "no GPU texture");
    format_ = format;
    textureWidth_ = width;
    textureHeight_ = height;
    if (!TextureManager::isAsync) {
        if (auto status = texture->uploadCompressed(bytes); !status) {
            return TextureManager::failAsset(*this, status.error());
        }
        texture_ = std::move(texture);
        onUploaded();
        return;
    }
    isAsyncLoading_ = true;
    if (auto status = texture->uploadCompressedAsync(bytes, rt::listener(this, &TextureData::onUploaded));
        !status) {
        isAsyncLoading_ = false;
        return TextureManager::failAsset(*this, status.error());
    }
    texture_ = std::move(texture);
}

void TextureData::onUploaded() {
    isAsyncLoading_ = false;
    parseAtlasXml();
    std::shared_ptr<TextureData> keep = shared();
    TextureManager::toTextureDataList(fullUrl_, assetUrl_, keep);
    TextureManager::endStep();
    canUse_ = true;
}

void TextureData::decodeImage(std::span<const uint8_t> bytes) {
    const int limit = rt::gpu::Context3D::MAX_TEXTURE_SIZE;
    auto image = rt::Png::decode(bytes, int64_t(limit) * limit);
    if (!image) return TextureManager::failAsset(*this, "image cannot be decoded: " + image.error());
    const rt::Image& bitmap = image.value();
    if (!isPowerOfTwo(bitmap.width) || !isPowerOfTwo(bitmap.height) || bitmap.width > limit ||
        bitmap.height > limit) {
        return TextureManager::failAsset(*this, "image sides are not powers of two");
    }
    auto texture = TextureManager::getTexture(TextureFormat::Bgra, bitmap.width, bitmap.height);
    if (!texture) return TextureManager::failAsset(*this, "no GPU texture");
    if (auto status = texture->uploadFromBgra(bitmap.bgra, bitmap.width, bitmap.height); !status) {
        return TextureManager::failAsset(*this, status.error());
    }
    format_ = TextureFormat::Bgra;
    textureWidth_ = bitmap.width;
    textureHeight_ = bitmap.height;
    texture_ = std::move(texture);
    // The decoded pixels go with `image`: a reload fetches the file again.
    onUploaded();
}

// --- Sharing an image with its owner ---

void TextureData::onCopyAsset(const rt::Value& owner) {
    EventManager::removeEventListener(eventName(TextureManager::COPY_ASSET_EVENT, assetUrl_),
                                      rt::listener(this, &TextureData::onCopyAsset));
    if (auto data = owner.native<TextureData>()) return copyTexture(data);
    TextureManager::fail(*this, "image cannot be had");
}

void TextureData::copyTexture(const std::shared_ptr<TextureData>& owner) {
    EventManager::removeEventListener(eventName(TextureManager::COPY_ASSET_EVENT, assetUrl_),
                                      rt::listener(this, &TextureData::onCopyAsset));
    std::shared_ptr<TextureData> keep = shared();
    if (owner.get() == this) return TextureManager::fail(*this, "image shared with itself");
    if (parentData_ != owner) {
        // Uses already counted move to the new owner, so its count stays
        // the sum of every use of its image.
        for (int i = 0; i < useNum_; ++i) owner->useStart();
        std::shared_ptr<TextureData> old = std::exchange(parentData_, owner);
        for (int i = 0; old && i < useNum_; ++i) old->useEnd();
        owner->childs_.push_back(keep);
    }
    bitmap_ = owner->bitmap_;
    textureWidth_ = owner->textureWidth_;
    textureHeight_ = owner->textureHeight_;
    format_ = owner->format_;
    texture_ = owner->texture_;
    parseAtlasXml();
    TextureManager::toTextureDataListNoAsset(fullUrl_, keep);
    canUse_ = true;
}

// --- Frames ---

void TextureData::parseAtlasXml() {
    if (!frames_.empty()) return resizeFrames();
    const int sceneWidth = DisplayObject3D::width, sceneHeight = DisplayObject3D::height;
    if (atlas_) {
        frames_ = atlas_->frames(textureWidth_, textureHeight_, sceneWidth, sceneHeight,
                                 [](const std::string& sound) { FrameSound::load(sound); });
        return;
    }
    std::shared_ptr<Frame> frame = PoolManager::get<Frame>();
    frame->setWholeImage(textureWidth_, textureHeight_, sceneWidth, sceneHeight);
    frames_ = {std::move(frame)};
}

void TextureData::resizeFrames() {
    const int sceneWidth = DisplayObject3D::width, sceneHeight = DisplayObject3D::height;
    if (atlas_) {
        AtlasXml::resizeFrames(frames_, textureWidth_, textureHeight_, sceneWidth, sceneHeight);
    } else if (!frames_.empty()) {
        frames_.front()->setWholeImage(textureWidth_, textureHeight_, sceneWidth, sceneHeight);
    }
}

// --- Click mask ---

void TextureData::loadClick() {
    if (const rt::Value* mask = TextureManager::cachedClick(clickUrl_)) {
        clickRect_ = *mask;
        return;
    }
    if (LoadManager::isLoading(clickUrl_)) {
        EventManager::addEventListener(eventName(TextureManager::COPY_CLICK_EVENT, clickUrl_),
                                       rt::listener(this, &TextureData::onCopyClick));
        return;
    }
    EventManager::addEventListener(LoadManager::eventOf(clickUrl_),
                                   rt::listener(this, &TextureData::onClickLoaded));
    LoadManager::load(clickUrl_);
}

void TextureData::onClickLoaded(const rt::Value& answer) {
    EventManager::removeEventListener(LoadManager::eventOf(clickUrl_),
                                      rt::listener(this, &TextureData::onClickLoaded));
    clickRect_ = readMask(answer);
    TextureManager::toClickList(clickUrl_, clickRect_);
}

void TextureData::onCopyClick(const rt::Value& mask) {
    EventManager::removeEventListener(eventName(TextureManager::COPY_CLICK_EVENT, clickUrl_),
                                      rt::listener(this, &TextureData::onCopyClick));
    clickRect_ = mask.isArray() ? mask : rt::Value::null();
}

// --- Drawn textures ---

void TextureData::toTextureData(const rt::DisplayObject& source) {
    const int width = drawnSide(source.width()), height = drawnSide(source.height());
    bitmap_ = std::make_shared<rt::BitmapData>(width, height, true, 0);
    bitmap_->draw(source);
    format_ = TextureFormat::Bgra;
    textureWidth_ = width;
    textureHeight_ = height;
    drawn_ = true;
    uploadBitmap();
    std::shared_ptr<Frame> frame = PoolManager::get<Frame>();
    frame->setWholeImage(width, height, DisplayObject3D::width, DisplayObject3D::height);
    frames_ = {std::move(frame)};
    TextureManager::addDrawn(shared());
}

void TextureData::uploadBitmap() {
    if (!bitmap_ || bitmap_->empty()) return;
    texture_ = TextureManager::getTexture(TextureFormat::Bgra, textureWidth_, textureHeight_);
    if (!texture_) return;
    // The bitmap keeps premultiplied colour; the renderer blends straight alpha.
    const int count = bitmap_->width() * bitmap_->height();
    std::vector<uint8_t> bgra(size_t(count) * 4);
    const uint32_t* pixels = bitmap_->pixels();
    for (int i = 0; i < count; ++i) {
        const uint32_t p = rt::BitmapData::unpremultiply(pixels[i]);
        uint8_t* out = bgra.data() + size_t(i) * 4;
        out[0] = uint8_t(p), out[1] = uint8_t(p >> 8), out[2] = uint8_t(p >> 16), out[3] = uint8_t(p >> 24);
    }
    if (!texture_->uploadFromBgra(bgra, textureWidth_, textureHeight_)) {
        texture_.reset();
        return;
    }
    canUse_ = true;
}

// --- After a lost context ---

void TextureData::dropTexture() {
    canUse_ = false;
    if (texture_ && isAsyncLoading_) {
        texture_->cancelReady();
        isAsyncLoading_ = false;
        TextureManager::endStep();
    }
    texture_.reset();
}

void TextureData::reLoad() {
    dropTexture();
    if (parentData_) {
        if (auto owner = TextureManager::readyOwner(assetUrl_)) return copyTexture(owner);
        EventManager::addEventListener(eventName(TextureManager::COPY_ASSET_EVENT, assetUrl_),
                                       rt::listener(this, &TextureData::onCopyAsset));
        return;
    }
    if (bitmap_) return uploadBitmap();
    if (!assetUrl_.empty()) requeue();
}

void TextureData::requeue() {
    dropTexture();
    EventManager::addEventListener(eventName(TextureManager::TEXTURE_DECODE_EVENT, assetUrl_),
                                   rt::listener(this, &TextureData::onDecode));
    TextureManager::toNeedLoadAsset(assetUrl_);
}
