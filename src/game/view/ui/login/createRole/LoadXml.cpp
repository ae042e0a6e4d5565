/*
 * Loads the preview files of one camp in two waves and calls back when they are in. startLoad()
 * counts what is needed, then asks for icons, action textures and style files; once the last style
 * has arrived, the effects named by the styles are requested. Answers raise the done counters and
 * run check(), which reports progress or ends the load through finish(); the timeout ends it the
 * same way. The load id ties answers to their load, so those of a replaced load are ignored.
 */
#include "game/view/ui/login/createRole/LoadXml.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/LoadManager.h"
#include "game/Config.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/progress/BigProgress.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/BitmapData.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

// The store of the camp whose load is running: answers of an earlier load
// carry its id and are dropped.
LoadXml::Store stores[2];

// A value that is not finite or lies outside the int range gives 0, because casting it would be
// undefined. A fraction is cut toward zero: 12.9 reads as 12.
int attrInt(const rt::XmlNode& node, std::string_view name) {
    const double v = node.attrNumber(name);
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0) return 0;
    return static_cast<int>(v);
}

// Answers arrive on the hub under a path; each wait hears its answer once.
// The waits of a load are kept here, not by their own callbacks, so a
// callback is never destroyed while it runs; the next load or a reset drops
// them, taking any still unanswered off the hub.
struct Wait {
    std::string event;
    rt::Callback callback;
};
std::vector<std::shared_ptr<Wait>>& waits() {
    static std::vector<std::shared_ptr<Wait>> all;
    return all;
}

void dropWaits() {
    for (const auto& wait : waits()) EventManager::removeEventListener(wait->event, wait->callback);
    waits().clear();
}

// Callers register here before they start the load, so that an answer given at once is still
// heard. The callback holds its Wait weakly: the Wait owns the callback, and a strong link back
// would be a cycle that is never freed.
void once(const std::string& event, std::function<void(const rt::Value&)> then) {
    auto wait = std::make_shared<Wait>();
    wait->event = event;
    std::weak_ptr<Wait> self = wait;
    wait->callback = rt::listener([self, then = std::move(then)](const rt::Value& v) {
        // Keeps the Wait alive while then runs, even if then starts a new load and dropWaits()
        // empties the list.
        auto held = self.lock();
        if (!held) return;
        EventManager::removeEventListener(held->event, held->callback);
        then(v);
    });
    waits().push_back(wait);
    EventManager::addEventListener(event, wait->callback);
}

// Takes the reference that release() later gives back with useEnd(). An answer without a texture
// stays null and takes none.
std::shared_ptr<TextureData> referenced(const rt::Value& answer) {
    auto data = answer.native<TextureData>();
    if (data) data->useStart();
    return data;
}

}  // namespace

// Slots six apart, such as 1 and 7, share keys and icon. Their style files are still loaded
// separately, since the slot is part of the path, while the icon is loaded once.
const std::map<int, LoadXml::Style> LoadXml::CHIVALROUS_STYLE_ID = {
    {1, {{160002, 160004, 160006, 160008}, 3160200}}, {7, {{160002, 160004, 160006, 160008}, 3160200}},
    {2, {{260002, 260004, 260006, 260008}, 3260200}}, {8, {{260002, 260004, 260006, 260008}, 3260200}},
    {3, {{360002, 360004, 360006, 360008}, 3360200}}, {9, {{360002, 360004, 360006, 360008}, 3360200}},
};
const std::map<int, LoadXml::Style> LoadXml::VALIANT_STYLE_ID = {
    {4, {{460001, 460003, 460005, 460007}, 3460100}}, {10, {{460001, 460003, 460005, 460007}, 3460100}},
    {5, {{560002, 560004, 560006, 560008}, 3560200}}, {11, {{560002, 560004, 560006, 560008}, 3560200}},
    {6, {{660002, 660004, 660006, 660008}, 3660200}}, {12, {{660002, 660004, 660006, 660008}, 3660200}},
};

LoadXml::Store& LoadXml::storeOf(int campId) {
    return stores[campId == 2 ? 1 : 0];
}

const std::map<int, LoadXml::Style>& LoadXml::styleTable(int campId) {
    return campId == 2 ? VALIANT_STYLE_ID : CHIVALROUS_STYLE_ID;
}

std::string LoadXml::styleUrl(int slot, int key) {
    return Config::ASSET_URL + "role/" + std::to_string(slot) + "/style/" + std::to_string(key) + ".xml";
}

std::string LoadXml::actionUrl(int slot, int set) {
    return Config::ASSET_URL + "role/" + std::to_string(slot) + "/action_" + std::to_string(set) + "_6.xml";
}

std::string LoadXml::effectUrl(int effectId) {
    return Config::ASSET_URL + "effect/" + std::to_string(effectId) + "/effect.xml";
}

std::optional<StyleXml> LoadXml::parseStyle(std::span<const uint8_t> bytes) {
    auto doc = rt::Xml::parse(bytes);
    if (!doc) return std::nullopt;
    const rt::XmlNode root = doc.value().root();
    StyleXml style;
    style.actionId = attrInt(root, "actionId");
    style.show = attrInt(root, "show");
    style.relativePos = attrInt(root, "relativePos");
    style.moveSpeed = attrInt(root, "moveSpeed");
    std::set<int> seen;
    for (const rt::XmlNode& node : root.children("Effect")) {
        EffectXml effect{attrInt(node, "id"),          attrInt(node, "frame"),
                         attrInt(node, "startPoint"),  attrInt(node, "startPointX"),
                         attrInt(node, "startPointY"), attrInt(node, "endPoint"),
                         attrInt(node, "endPointX"),   attrInt(node, "endPointY")};
        auto [list, opened] = style.effectObj.try_emplace(effect.frame);
        // For the order id 5 frame 2, id 7 frame 2, id 5 frame 4, id 7 frame 4, frame 2 keeps 5
        // and 7. Frame 4 keeps 5, because it opens the frame, and drops 7 as a repeat.
        const bool repeated = seen.count(effect.id) != 0;
        seen.insert(effect.id);
        if (!opened && repeated) continue;
        list->second.push_back(effect);
    }
    return style;
}

// The references go back before the store is emptied, as the pointers needed for useEnd() are gone
// afterwards.
void LoadXml::release(Store& store) {
    for (auto& [id, texture] : store.effectObj)
        if (texture) texture->useEnd();
    for (auto& [url, texture] : store.roleAssetObj)
        if (texture) texture->useEnd();
    store = Store();
}

void LoadXml::clearAll() {
    release(stores[0]);
    release(stores[1]);
}

void LoadXml::reset() {
    dropWaits();
    clearAll();
    callBack_ = nullptr;
    // The id goes up instead of back to 0, so an answer or timer from before the reset still
    // compares as stale.
    ++loadId_;
    if (timeOut_) rt::RunLoop::instance().cancel(timeOut_);
    timeOut_ = 0;
    skillNameIconObj.clear();
}

// Replaces a load that is still running: its callback is dropped without being called. The new
// callback can run before this method returns if everything is answered at once.
void LoadXml::startLoad(std::function<void()> callBack, int campId) {
    callBack_ = std::move(callBack);
    campId_ = campId == 2 ? 2 : 1;
    const uint64_t load = ++loadId_;
    dropWaits();
    Store& store = storeOf(campId_);
    release(store);
    roleNeed_ = roleDone_ = styleNeed_ = styleDone_ = effectNeed_ = effectDone_ = iconNeed_ = iconDone_ = 0;

    // Everything is counted before the first request, because loadIcon() can answer at once and
    // run check(), which would take a half-counted load for a finished one. With no icons held
    // yet, either camp needs 6 figures, 24 style files and 3 icons.
    std::set<int> icons;
    for (const auto& [slot, style] : styleTable(campId_)) {
        ++roleNeed_;
        for (int key : style.keys) {
            // The null entry marks the key as asked for, so a key repeated within a slot is
            // counted and loaded once.
            if (key == 0 || store.styleObj[slot].count(key)) continue;
            store.styleObj[slot][key] = nullptr;
            ++styleNeed_;
        }
        if (!skillNameIconObj.count(style.skillNameIcon) && icons.insert(style.skillNameIcon).second)
            ++iconNeed_;
    }
    if (timeOut_) rt::RunLoop::instance().cancel(timeOut_);
    timeOut_ = rt::RunLoop::instance().schedule(LOAD_TIME_OUT_MS, rt::listener([load] {
                                                    if (load != loadId_ || !callBack_) return;
                                                    rt::log("createRole", "preview assets timed out");
                                                    finish();
                                                }));
    for (int icon : icons) loadIcon(icon);
    for (const auto& [slot, style] : styleTable(campId_)) loadActions(slot, ACTION_FIRST, load);
    // Walks a copy: an answer given at once could end the load, and a callback that starts another
    // would empty the store under the loop.
    for (const auto& [slot, keys] : std::map(store.styleObj))
        for (const auto& [key, record] : keys)
            if (!record) loadStyle(slot, key, load);
    check();
}

void LoadXml::loadIcon(int iconId) {
    const std::string url = IconLoad::getUrl(iconId);
    auto stored = [iconId](const std::shared_ptr<rt::BitmapData>& bitmap) {
        skillNameIconObj[iconId] = bitmap;
        ++iconDone_;
        check();
    };
    // An icon already in the list is stored and counted on the spot, with no event to wait for.
    if (auto it = IconLoad::iconList.find(url); it != IconLoad::iconList.end()) return stored(it->second);
    const uint64_t load = loadId_;
    once(IconLoad::eventOf(url), [stored, load](const rt::Value& bitmap) {
        if (load == loadId_) stored(bitmap.native<rt::BitmapData>());
    });
    IconLoad::loadData(url);
}

// One set after another: the figure's five sets are large, and the cache
// decodes one image per frame anyway.
void LoadXml::loadActions(int slot, int set, uint64_t load) {
    const std::string url = actionUrl(slot, set);
    once(url, [slot, set, load, url](const rt::Value& answer) {
        // This test comes before campId_ is used, since a newer load may have switched it to the
        // other camp.
        if (load != loadId_) return;
        storeOf(campId_).roleAssetObj[url] = referenced(answer);
        if (set < ACTION_LAST) return loadActions(slot, set + 1, load);
        // Counts figures, not files: it is reached only after the figure's last set, so 6 here
        // stands for 30 textures. A set that failed is stored as null and the chain goes on.
        ++roleDone_;
        check();
    });
    TextureManager::loadTextureData(url);
}

void LoadXml::loadStyle(int slot, int key, uint64_t load) {
    const std::string url = styleUrl(slot, key);
    once(LoadManager::eventOf(url), [slot, key, load, url](const rt::Value& answer) {
        if (load != loadId_) return;
        std::shared_ptr<StyleXml> style;
        if (auto bytes = answer.sharedBytes()) {
            if (auto parsed = parseStyle(bytes->view()))
                style = std::make_shared<StyleXml>(std::move(*parsed));
        }
        if (!style) rt::log("createRole", "unreadable style file " + url);
        onStyle(slot, key, style);
    });
    LoadManager::load(url);
}

void LoadXml::onStyle(int slot, int key, const std::shared_ptr<StyleXml>& style) {
    Store& store = storeOf(campId_);
    // A file that cannot be read plays as a style without effects.
    store.styleObj[slot][key] = style ? style : std::make_shared<StyleXml>();
    if (style) {
        // try_emplace reserves the id with a null texture and tells whether it is new, so an
        // effect named by several styles is counted and loaded once. Effects with id 0 are not
        // loaded.
        for (const auto& [frame, effects] : style->effectObj)
            for (const EffectXml& effect : effects)
                if (effect.id != 0 && store.effectObj.try_emplace(effect.id).second) ++effectNeed_;
    }
    ++styleDone_;
    // The effects of this style were added to effectNeed_ before styleDone_ rose, so check()
    // cannot find the load complete while they are still missing.
    if (styleDone_ == styleNeed_) loadEffects();
    check();
}

void LoadXml::loadEffects() {
    const uint64_t load = loadId_;
    for (const auto& [id, texture] : std::map(storeOf(campId_).effectObj)) {
        if (texture) continue;
        const int effectId = id;
        const std::string url = effectUrl(effectId);
        once(url, [effectId, load](const rt::Value& answer) {
            if (load != loadId_) return;
            storeOf(campId_).effectObj[effectId] = referenced(answer);
            ++effectDone_;
            check();
        });
        TextureManager::loadTextureData(url);
    }
}

void LoadXml::check() {
    if (!callBack_) return;
    if (roleDone_ >= roleNeed_ && styleDone_ >= styleNeed_ && effectDone_ >= effectNeed_ &&
        iconDone_ >= iconNeed_)
        return finish();
    // Until the last style is in, effectNeed_ can still grow and the bar could run backwards, so
    // nothing is reported. With 11 effects, 6 figures and 3 icons, 10 answers of 20 give 0.5.
    if (styleDone_ < styleNeed_) return;
    const int need = effectNeed_ + roleNeed_ + iconNeed_;
    if (need > 0) BigProgress::setProgress(double(effectDone_ + roleDone_ + iconDone_) / need);
}

// Leaves loadId_ as it is, so answers that come after a timeout still fill the store, while
// check() does nothing without a callback.
void LoadXml::finish() {
    if (timeOut_) rt::RunLoop::instance().cancel(timeOut_);
    timeOut_ = 0;
    // The member is cleared before the call because the callback may start another load; clearing
    // it afterwards would wipe the new callback.
    auto callBack = std::move(callBack_);
    callBack_ = nullptr;
    if (callBack) callBack();
}
