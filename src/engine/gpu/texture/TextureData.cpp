#include "engine/gpu/texture/TextureData.h"

#include <algorithm>

#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/texture/AtlasXml.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/gpu/util/Util3D.h"
#include "engine/manager/PoolManager.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/gpu/Context3D.h"

using rt::gpu::TextureFormat;

namespace {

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

// --- Drawn textures ---

void TextureData::toTextureData(const rt::DisplayObject& source) {
    const int width = drawnSide(source.width()), height = drawnSide(source.height());
    bitmap_ = std::make_shared<rt::BitmapData>(width, height, true, 0);
    bitmap_->draw(source);
    format_ = TextureFormat::Bgra;
    textureWidth_ = width;
    textureHeight_ = height;
    drawn_ = true;
    TextureManager::uploadBitmap(*this);
    std::shared_ptr<Frame> frame = PoolManager::get<Frame>();
    frame->setWholeImage(width, height, DisplayObject3D::width, DisplayObject3D::height);
    frames_ = {std::move(frame)};
    TextureManager::addDrawn(shared());
}
