#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "game/view/fight/fightViewData/StyleXml.h"
#include "runtime/display/DisplayFwd.h"

class TextureData;

// The preloader of the create-role preview: for one camp, everything its six
// figures play in the preview loop (five action texture sets per figure, four
// style files per figure, the effects those styles name and the skill-name
// icons), so that the loop never waits for a file and the texture cache
// keeps what the preview shows.
//
//     LoadXml::startLoad([this] { onPreviewReady(); }, SelectCampFrame::CHIVALROUS);
//
// Each camp has its own stores, so both camps can be held at once; a camp's
// textures keep one reference each until that camp's next startLoad or
// clearAll. Icons are shared by both camps and kept for the process.
//
// One load runs at a time. Every file is answered: a texture or style file
// that cannot be read counts as done, and a load that is still short after
// LOAD_TIME_OUT_MS calls back with what it has, so the loading screen that
// waits for it always ends.
class LoadXml {
public:
    struct Style {
        std::array<int, 4> keys;
        int skillNameIcon;
    };

    static constexpr double LOAD_TIME_OUT_MS = 20000;
    static constexpr int ACTION_FIRST = 10;
    static constexpr int ACTION_LAST = 14;

    // The preview table of each camp: slot to style keys and skill icon.
    static const std::map<int, Style> CHIVALROUS_STYLE_ID;
    static const std::map<int, Style> VALIANT_STYLE_ID;

    // Per camp: style records by slot and key, effect textures by id, action
    // textures by path. A null entry is still loading (or failed).
    struct Store {
        std::map<int, std::map<int, std::shared_ptr<StyleXml>>> styleObj;
        std::map<int, std::shared_ptr<TextureData>> effectObj;
        std::map<std::string, std::shared_ptr<TextureData>> roleAssetObj;
    };
    static inline std::map<int, std::shared_ptr<rt::BitmapData>> skillNameIconObj;

    static void startLoad(std::function<void()> callBack, int campId);
    static void clearAll();
    // The camp's store (camp 1 or 2; anything else reads as camp 1).
    static Store& storeOf(int campId);
    static const std::map<int, Style>& styleTable(int campId);
    static std::string styleUrl(int slot, int key);
    static std::string actionUrl(int slot, int set);
    static std::string effectUrl(int effectId);

    // Reads a role style file. Within one frame, a further effect whose id
    // appeared earlier in the file is dropped; the first of each frame always
    // stays. Missing attributes read as 0; other elements are ignored.
    static std::optional<StyleXml> parseStyle(std::span<const uint8_t> bytes);

    // For tests.
    static bool isLoading() { return static_cast<bool>(callBack_); }
    static void reset();

private:
    static void release(Store& store);
    static void loadIcon(int iconId);
    static void loadActions(int slot, int set, uint64_t load);
    static void loadStyle(int slot, int key, uint64_t load);
    static void onStyle(int slot, int key, const std::shared_ptr<StyleXml>& style);
    static void loadEffects();
    static void check();
    static void finish();

    static inline std::function<void()> callBack_;
    static inline int campId_ = 0;
    static inline uint64_t loadId_ = 0;
    static inline uint64_t timeOut_ = 0;
    static inline int roleNeed_ = 0, roleDone_ = 0, styleNeed_ = 0, styleDone_ = 0;
    static inline int effectNeed_ = 0, effectDone_ = 0, iconNeed_ = 0, iconDone_ = 0;
};
