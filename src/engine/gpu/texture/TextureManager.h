#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/gpu/Types3D.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Value.h"

namespace rt {
class ByteArray;
namespace gpu {
class Texture;
}
}  // namespace rt
class TextureData;

// The cache of every texture on the GPU tree. A caller names a texture by
// URL, an atlas description (".xml") or a plain image, and hears the answer
// on the hub under the URL itself:
//
//     EventManager::addEventListener(url, rt::listener(this, &Loader::onTexture));
//     TextureManager::loadTextureData(url);   // a prepared texture answers in here
//
//     void Loader::onTexture(const rt::Value& v) {
//         EventManager::removeEventListener(url, rt::listener(this, &Loader::onTexture));
//         if (auto data = v.native<TextureData>()) data->useStart();   // null: nothing to draw
//     }
//
// Images are fetched and decoded one at a time, at most one step per display
// frame ("enterFrame" on the hub), in the order first asked, and decoding
// waits while the GPU context is not known to work or the application is in
// the background. Descriptions that name one image share one GPU texture.
// A texture whose count falls to 0 keeps its GPU memory in a free pool of
// its format and size: asked for again it comes back at once, and until then
// the next texture of exactly that format and size may take its memory.
//
// A description, image or mask that cannot be fetched or decoded answers its
// waiters once with null, and every later request for it at once with null;
// nothing is fetched again while the process runs. URLs from descriptions
// are kept inside the asset folders: absolute paths, backslashes, empty
// segments and steps above the root are refused the same way.
//
// After the GPU context is re-created, reLoadAll reloads every texture still
// in use into the same TextureData objects, so sprites keep what they hold.
//
// A texture named with keepEncoded keeps its fetched files (the description
// and the encoded image) after its GPU memory goes: asked for again, it is
// decoded and uploaded inside loadTextureData and answers there, as a ready
// texture does, instead of over the following frames.
class TextureManager {
public:
    static constexpr EventName RE_LOAD_EVENT = "TextureManager_RE_LOAD_EVENT";
    static constexpr std::string_view COPY_ASSET_EVENT = "copy_asset_event";
    static constexpr std::string_view COPY_CLICK_EVENT = "copy_click_event";
    static constexpr std::string_view TEXTURE_DECODE_EVENT = "texture_decode_event";

    // Uploads of compressed containers run in the background; the big
    // loading screen turns this off while it shows, so textures are ready in
    // the frame their decode step runs.
    static inline bool isAsync = true;

    static void loadTextureData(std::string_view url);
    // The texture of that URL when the cache holds it ready, else null. A
    // sprite binds a hit at once, with no hub round and nothing copied, so
    // re-pointing a sprite at a cached picture costs no allocation.
    static std::shared_ptr<TextureData> readyTextureData(std::string_view url);
    // For a screen that is hidden for long and must be whole on the frame it
    // comes back: what it keeps costs the encoded files' size, not the
    // texture's. The files are kept from their next fetch on.
    static void keepEncoded(std::string_view url);
    static void reLoadAll();
    // Forgets unused textures and frees their GPU memory; masks stay cached.
    static void gc();
    // Recomputes the frames' sizes for a new logical scene size.
    static void resize();
    // Lists the owning textures used at least `state` times to the debug log,
    // leaving out URLs that contain any text of gl.
    static void traceAllUse(int state = 0, bool isAssetUrl = true, const std::vector<std::string>& gl = {});

    // Diagnostics and tests.
    static bool isReady(std::string_view url);
    static bool isPreparing(std::string_view url);
    static size_t poolSize();
    // Ready records by URL asked for, and the click masks kept.
    static size_t cachedTextures();
    static size_t cachedMasks();
    static size_t queuedImages();
    // The size of the files keepEncoded holds.
    static size_t keptEncodedBytes();
    static bool isRuning();
    // Forgets everything and stops listening; for tests.
    static void reset();

private:
    friend class TextureData;

    static void onEnterFrame(const rt::Value&);
    static void onAssetLoaded(const rt::Value& bytes);
    static void answer(std::string_view url, const std::shared_ptr<TextureData>& data);
    static void answerReady(std::string_view url, const std::shared_ptr<TextureData>& data);

    // Registries and pools.
    static std::shared_ptr<TextureData> readyOwner(const std::string& assetUrl);
    static bool isAssetLoading(const std::string& assetUrl);
    static bool isAssetFailed(const std::string& assetUrl);
    static void toNeedLoadAsset(const std::string& assetUrl);
    static void toTextureDataList(const std::string& url, const std::string& assetUrl,
                                  const std::shared_ptr<TextureData>& data);
    static void toTextureDataListNoAsset(const std::string& url, const std::shared_ptr<TextureData>& data);
    static const rt::Value* cachedClick(const std::string& clickUrl);
    static void toClickList(const std::string& clickUrl, const rt::Value& mask);
    static void addNoUseTexture(TextureData& data);
    static void takeOutOfPool(TextureData& data);
    static void addDrawn(const std::shared_ptr<TextureData>& data);
    static std::shared_ptr<rt::gpu::Texture> getTexture(rt::gpu::TextureFormat format, int width, int height);
    static void endStep();
    // The record cannot be made: its waiters hear null, now and later.
    static void fail(TextureData& data, std::string_view why);
    // The record's image cannot be had: every record that waits for it fails.
    static void failAsset(TextureData& data, std::string_view why);
    // Inside the asset folders: relative, no backslash, no empty or ".." step.
    static bool isSafeUrl(std::string_view url);

    // A record's loading steps, in the order of the pipeline.
    static const rt::Callback& callbackOf(TextureData& data, rt::Callback& slot,
                                          void (*step)(TextureData&, const rt::Value&));
    static const rt::Task& uploadedCallbackOf(TextureData& data);
    static void loadXml(TextureData& data);
    static void onXml(TextureData& data, const rt::Value& answer);
    static void loadData(TextureData& data);
    static void onDecode(TextureData& data, const rt::Value& answer);
    static void decode(TextureData& data, std::span<const uint8_t> bytes);
    static std::shared_ptr<rt::ByteArray> keptFile(const std::string& path);
    static void keepFile(const std::string& path, const std::shared_ptr<rt::ByteArray>& bytes);
    static bool canDecode();
    // The image's file is kept: decoded and uploaded now, inside the request.
    static void decodeKept(TextureData& data, const std::shared_ptr<rt::ByteArray>& bytes);
    static void decodeContainer(TextureData& data, std::span<const uint8_t> bytes);
    static void decodeImage(TextureData& data, std::span<const uint8_t> bytes);
    static void onUploaded(TextureData& data);
    static void onCopyAsset(TextureData& data, const rt::Value& owner);
    static void copyTexture(TextureData& data, const std::shared_ptr<TextureData>& owner);
    static void parseAtlasXml(TextureData& data);
    static void resizeFrames(TextureData& data);
    static void loadClick(TextureData& data);
    static void onClickLoaded(TextureData& data, const rt::Value& answer);
    static void onCopyClick(TextureData& data, const rt::Value& mask);
    // Uploads a drawn record's bitmap to a new GPU texture.
    static void uploadBitmap(TextureData& data);
    static void dropTexture(TextureData& data);
    static void reLoad(TextureData& data);
    // Waits for the image's bytes again: its upload died with a lost context.
    static void requeue(TextureData& data);
};
