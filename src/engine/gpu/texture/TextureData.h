#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/gpu/texture/Frame.h"
#include "runtime/codec/XmlNode.h"
#include "runtime/gpu/Types3D.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace rt {
class BitmapData;
class DisplayObject;
namespace gpu {
class Texture;
}
}  // namespace rt
class AtlasXml;

// One texture of the GPU tree: a GPU texture with its animation frames, an
// optional click mask and a use count. TextureManager makes one per URL
// asked for and prepares it; Sprite3D::setup2d makes one per drawn 2D object.
// The record itself only counts its uses and draws a 2D object; fetching,
// decoding, sharing and reloading are the manager's.
//
// Whoever shows a texture counts the use: useStart when it takes the record,
// useEnd when it lets go. At 0 the texture's GPU memory goes to the cache's
// free pool, from which the record is revived when asked for again, or
// taken for another texture of the same format and size (the record then
// loses its texture and is forgotten). Records that share one image with an
// owning record count their uses on the owner as well, so the owner's count
// covers every use of the image.
//
// frames() is fixed once built: a reload after a lost GPU context
// recomputes the same Frame objects in place, so pointers into it stay
// valid as long as the record is held.
class TextureData final : public rt::Object {
public:
    TextureData();
    ~TextureData() override;

    void useStart();
    void useEnd();
    // Makes this record a texture drawn from a 2D display object: the
    // object's own space from its origin, on a transparent power-of-two
    // bitmap, one frame covering all of it.
    void toTextureData(const rt::DisplayObject& source);

    // The parsed description, kept whole for readers of their own attributes;
    // an empty handle for a plain or drawn image.
    const rt::XmlNode& xml() const;
    const std::string& fullUrl() const { return fullUrl_; }
    const std::string& assetUrl() const { return assetUrl_; }
    const std::shared_ptr<rt::gpu::Texture>& texture() const { return texture_; }
    int textureWidth() const { return textureWidth_; }
    int textureHeight() const { return textureHeight_; }
    rt::gpu::TextureFormat format() const { return format_; }
    const std::vector<std::shared_ptr<Frame>>& frames() const { return frames_; }
    // The mask as [width, height, bytes], or null.
    const rt::Value& clickRect() const { return clickRect_; }
    int clickRectRate() const { return clickRectRate_; }
    // False while the texture is loading, uploading or reloading: the
    // renderer keeps the quad's slot and draws nothing.
    bool canUse() const { return canUse_; }

    int useNum() const { return useNum_; }
    const std::shared_ptr<TextureData>& parentData() const { return parentData_; }
    bool isAsyncLoading() const { return isAsyncLoading_; }

private:
    // The record holds what its texture is; TextureManager loads, shares,
    // reloads and releases it and reads and writes these fields.
    friend class TextureManager;

    std::shared_ptr<TextureData> shared();
    void setUrl(const std::string& url);

    // What every pass reads of a shown texture, together at the front: a
    // scene of many name plates reads a record of its own for each quad.
    rt::gpu::TextureFormat format_ = rt::gpu::TextureFormat::Bgra;
    bool canUse_ = false;
    std::shared_ptr<rt::gpu::Texture> texture_;
    std::vector<std::shared_ptr<Frame>> frames_;
    std::shared_ptr<rt::BitmapData> bitmap_;
    std::shared_ptr<const AtlasXml> atlas_;
    std::string fullUrl_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    rt::Value clickRect_ = rt::Value::null();
    int clickRectRate_ = 1;
    std::string url_;
    std::string urlName_;
    std::string assetUrl_;
    std::string clickUrl_;
    std::shared_ptr<TextureData> parentData_;
    int useNum_ = 0;
    std::vector<std::weak_ptr<TextureData>> childs_;
    bool isAsyncLoading_ = false;
    bool drawn_ = false;
    bool inPool_ = false;
    // The manager's callbacks for this record's loading steps, kept so that
    // each can be removed again; empty until the step first waits.
    rt::Callback onXml_;
    rt::Callback onDecode_;
    rt::Callback onCopyAsset_;
    rt::Callback onClickLoaded_;
    rt::Callback onCopyClick_;
    rt::Task onUploaded_;
};
