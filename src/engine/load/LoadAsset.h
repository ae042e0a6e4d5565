#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/load/LoadAssetHost.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class HttpLoad;

// Downloads the packaged asset parts into application storage for a build
// that ships without them (the overseas store channel): the 96 parts of the
// required set into TO_ASSET_URL and the 58 of the optional set into
// TO_NO_MUST_URL, showing the progress on the big loading screen. When every
// part is there it records so in the store, hides the screen and announces
// UPDATE_OVER_EVENT (true) on the hub; after joining, clear() deletes them.
//
// Sizes: each table entry is the exact length of the part that the download
// server serves under that number, so a complete part is never fetched
// again. An entry of 0 is not known to the client and is asked of the
// server first.
class LoadAsset : public rt::Object {
public:
    static constexpr EventName UPDATE_OVER_EVENT = "load_asset_update_over_event";
    static constexpr std::string_view UPDATE_INFO_KEY = "load_asset_update_info";
    static constexpr int MSG_LOADING = 1285;
    static constexpr int MSG_MEASURING = 1286;
    static constexpr int MSG_ERROR = 1287;

    static constexpr std::array<uint32_t, 96> ASSET_SIZE = [] {
        std::array<uint32_t, 96> sizes{};
        sizes[0] = 465066;
        sizes[1] = 444072;
        sizes[2] = 390710;
        sizes[63] = 113143;
        sizes[89] = 2042140;
        sizes[95] = 140029;
        return sizes;
    }();
    static constexpr std::array<uint32_t, 58> NO_MUST_SIZE = [] {
        std::array<uint32_t, 58> sizes{};
        sizes[0] = 597033;
        sizes[56] = 1970245;
        sizes[57] = 7656;
        return sizes;
    }();

    // Storage folders of the downloaded parts, below the storage folder.
    static constexpr std::string_view TO_ASSET_URL = "asset/";
    static constexpr std::string_view TO_NO_MUST_URL = "noMust/";
    // The download folders of the two sets; "asset" + i + ".7z" follows.
    // Defaults until the install's settings ("LoadAsset": ASSET_LZMA_URL,
    // NO_MUST_LZMA_URL) name the asset download server.
    static inline std::string ASSET_LZMA_URL = "http://127.0.0.1:8080/apk/1.3.0/asset/";
    static inline std::string NO_MUST_LZMA_URL = "http://127.0.0.1:8080/apk/1.3.0/noMust/";

    explicit LoadAsset(std::shared_ptr<LoadAssetHost> host);
    ~LoadAsset() override;

    // Reads the download folders from the settings.
    static void init();
    static std::string partName(int number) { return "asset" + std::to_string(number) + ".7z"; }

    void start();
    // Deletes every part file of the list; files already gone are skipped.
    void clear();

private:
    void onAllSize(const rt::Value& total);
    void onProgress(const rt::Value& doneAndTotal);
    void onError(const rt::Value& url);
    void onComplete(const rt::Value& payload);
    void stopListening();

    std::shared_ptr<LoadAssetHost> host_;
    std::shared_ptr<HttpLoad> list_;
};
