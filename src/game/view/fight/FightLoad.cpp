/*
 * Works out which files a fight needs, requests them, counts the answers and runs a callback when
 * none is outstanding. startLoad() collects from FightData::fightInfo, then asks for texture
 * lists, styles, icons and weapon lists; effects and fires follow once the styles are read, since
 * styles name further ones. Role and weapon textures are held per fight and released when the next
 * loading completes, while styles, effects, fires and icons stay until reset(). The generation
 * number ties each answer to its loading, so a newer startLoad() can take over at any moment.
 */
#include "game/view/fight/FightLoad.h"

#include <vector>

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/LoadManager.h"
#include "game/Config.h"
#include "game/data/fight/FightData.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/view/fight/Fight3D.h"
#include "game/view/fight/fightViewData/StyleXmlReader.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/progress/BigProgress.h"
#include "runtime/display/BitmapData.h"
#include "runtime/value/ByteArray.h"

namespace {

using Handler = std::function<void(const rt::Value&)>;

// One hub listener per awaited event; several requests of one URL (a
// loading and the one that took it over) share it.
struct Wait {
    // Kept so that the very callback that was registered can be handed to removeEventListener().
    rt::Callback callback;
    std::vector<Handler> handlers;
};
std::map<std::string, Wait>& waits() {
    static std::map<std::string, Wait> table;
    return table;
}

// Handlers run once, on the next dispatch of the event. Call this before starting the load it
// waits for: an answer given inside the load call would otherwise find no listener.
void await(const std::string& event, Handler handler) {
    auto& table = waits();
    if (auto found = table.find(event); found != table.end()) {
        found->second.handlers.push_back(std::move(handler));
        return;
    }
    rt::Callback callback = rt::listener([event](const rt::Value& payload) {
        auto found = waits().find(event);
        if (found == waits().end()) return;
        // The entry leaves the table before its handlers run, so a handler may await the same
        // event again and get a new entry. The local copy also keeps this running callback, and
        // the event name it captured, alive until the loop ends.
        Wait done = std::move(found->second);
        waits().erase(found);
        EventManager::removeEventListener(event, done.callback);
        for (const Handler& h : done.handlers) h(payload);
    });
    table[event] = Wait{callback, {std::move(handler)}};
    EventManager::addEventListener(event, callback);
}

// A payload that holds no byte array gives an empty span. The span owns nothing, so it must be
// used while the payload is still alive.
std::span<const uint8_t> bytesOf(const rt::Value& payload) {
    if (const rt::ByteArray* file = payload.asBytes()) return file->view();
    return {};
}

bool isRealTime() {
    return FightData::fightInfo && FightData::fightInfo->type == FightData::REAL_TIME;
}

// Adds key to a request set: 0 asks for nothing, a key already present
// (requested or arrived) counts nothing.
template <typename Set, typename Key>
bool enter(Set& set, const Key& key, int& needed, typename Set::mapped_type requested = {}) {
    // Two roles with the same figure raise the needed count by one, not two. The stored value
    // marks a request still open: true in the role and weapon sets, an empty record or entry in
    // the others. The result tells the caller whether the key is new, which addEffect() and
    // addFire() use to request it at once.
    if (set.contains(key)) return false;
    set.emplace(key, std::move(requested));
    ++needed;
    return true;
}

}  // namespace

std::string FightLoad::ROLE_URL() {
    return Config::ASSET_URL + "role/";
}

std::string FightLoad::figureFolder(int figure) {
    return "role/" + std::to_string(figure) + "/";
}

// Relative to the asset root: figure 12 with weapon 3 gives "role/12/avatar/3/". Callers put
// Config::ASSET_URL in front themselves.
std::string FightLoad::avatarFolder(int figure, int weapon) {
    return figureFolder(figure) + "avatar/" + std::to_string(weapon) + "/";
}

void FightLoad::startLoad(std::function<void()> callBack) {
    // A progress panel left by the loading being taken over is closed here and shown again from 0
    // below. A panel that is up while nothing is loading stays and only changes its background.
    if (isloading) {
        if (BigProgress::isShow()) BigProgress::hide();
    } else {
        isloading = true;
    }
    callBack_ = std::move(callBack);
    // Answers carry the number that was current when they were requested. If loading 4 is taken
    // over by loading 5, a late list answer of 4 is dropped, while a late style, effect, fire or
    // icon is still stored but not counted.
    ++generation_;
    const int bg = Fight3D::getBg(FightData::fightInfo ? FightData::fightInfo->fightBg : 0);
    const std::string bgUrl = Config::ASSET_URL + Fight3D::bgUrl(bg);
    if (BigProgress::isShow()) {
        BigProgress::setBg(bgUrl);
    } else {
        BigProgress::show(0, bgUrl);
    }
    if (isRealTime() && BigProgress::isShow()) BigProgress::hideBar();

    needLoadRoleNum = currentLoadRoleNum = needLoadAvatarNum = currentLoadAvatarNum = 0;
    needLoadStyleNum = currentLoadStyleNum = needLoadEffectNum = currentLoadEffectNum = 0;
    needLoadIconNum = currentLoadIconNum = needLoadFireNum = currentLoadFireNum = 0;
    isComplete = false;
    effectPhase_ = false;
    roleObj.clear();
    avatarObj.clear();
    // A loading taken over before it completed still holds the previous
    // fight's sets: those stay awaiting release, this one's partial sets go.
    if (lostRoleAssetObj.empty() && lostAvatarAssetObj.empty()) {
        lostRoleAssetObj = std::move(roleAssetObj);
        lostAvatarAssetObj = std::move(avatarAssetObj);
    } else {
        for (TextureSet* set : {&roleAssetObj, &avatarAssetObj}) {
            for (auto& [key, texture] : *set) {
                if (texture) texture->useEnd();
            }
        }
    }
    // A moved-from map has no guaranteed content, so the sets are emptied explicitly in both
    // cases.
    roleAssetObj.clear();
    avatarAssetObj.clear();

    // Everything known so far is counted before the first request goes out. Answers can arrive
    // inside the request calls, and with a partial count the first of them could already look like
    // the last.
    collect();
    const uint64_t generation = generation_;
    requestAll();
    // This covers a fight that needs nothing new: no answer will come, all counts are 0 and
    // progress() completes the loading right here. It is skipped if an answer inside requestAll()
    // already completed this loading or started another.
    if (generation == generation_ && !isComplete) progress();
}

void FightLoad::collect() {
    auto info = FightData::fightInfo;
    if (!info) return;
    for (size_t seat = 1; seat < FightInfo::ROLE_MAX; ++seat) {
        if (info->teamA[seat]) collectRole(*info->teamA[seat]);
        if (info->teamB[seat]) collectRole(*info->teamB[seat]);
    }
}

// Adds one role's figure, weapon, skills and the buffs of those skills to the request sets. Skill
// icons and buff effects are collected even when the figure id is not positive; only the files in
// the figure's folder are left out.
void FightLoad::collectRole(const FightRoleBaseVO& role) {
    // Figure and weapon ids name folders: only positive ones ask for files.
    const int figure = role.styleId();
    if (figure > 0) {
        enter(roleObj, figure, needLoadRoleNum, true);
        addStyle(figure, std::string(NORMAL_ATK));
        if (role.weaponStyle() > 0) enter(avatarObj[figure], role.weaponStyle(), needLoadAvatarNum, true);
    }
    for (const auto& skill : role.skillList) {
        if (!skill) continue;
        auto row = SkillTable::getStyleMainTableVO(skill->tableId);
        if (!row) continue;
        addIcon(row->nameIcon);
        // Styles and their levels pair up by index, and entries of the longer list without a
        // partner are ignored. A 0 in either list marks an empty slot. With styles 7, 0, 9 and
        // levels 2, 1, only style 7 at level 2 is looked up.
        for (size_t i = 0; i < row->styleList.size() && i < skill->styleLvList.size(); ++i) {
            if (row->styleList[i] == 0 || skill->styleLvList[i] == 0) continue;
            auto style = StyleTable::getTable(row->styleList[i], skill->styleLvList[i]);
            if (!style) continue;
            if (figure > 0 && style->cartoon > 0) addStyle(figure, std::to_string(style->cartoon));
            for (int buffId : {style->buff_1, style->buff_2, style->buff_3}) {
                auto buff = BuffTable::getRow(buffId);
                if (!buff) continue;
                addEffect(buff->effect);
                if (buff->mainBuffId == 0) addIcon(buff->icon);
            }
        }
    }
}

void FightLoad::addStyle(int figure, const std::string& key) {
    enter(styleObj[figure], key, needLoadStyleNum);
}

void FightLoad::addEffect(int id) {
    if (id <= 0) return;
    // Before the effect phase an id is only recorded, and requestEffectsAndFires() asks for it
    // later. Once that phase has begun its pass over the set may be over, so a new id must be
    // requested on the spot.
    if (enter(effectObj, id, needLoadEffectNum) && effectPhase_) {
        requestTexture(effectObj, id, "effect/" + std::to_string(id) + "/effect.xml", currentLoadEffectNum);
    }
}

void FightLoad::addFire(int id) {
    if (id <= 0) return;
    if (enter(fireObj, id, needLoadFireNum) && effectPhase_) {
        requestTexture(fireObj, id, "fire/" + std::to_string(id) + ".xml", currentLoadFireNum);
    }
}

void FightLoad::addIcon(int id) {
    if (id > 0) enter(skillNameIconObj, id, needLoadIconNum);
}

void FightLoad::requestAll() {
    const uint64_t generation = generation_;
    // Answers may come inside each request and even complete the loading
    // or start another; iterate over copies and stop when taken over.
    const auto figures = roleObj;
    for (const auto& [figure, pending] : figures) {
        if (pending) requestList(figure, 0);
        if (generation != generation_) return;
    }
    const auto styles = styleObj;
    for (const auto& [figure, keys] : styles) {
        for (const auto& [key, record] : keys) {
            if (!record) requestStyle(figure, key);
            if (generation != generation_) return;
        }
    }
    const auto icons = skillNameIconObj;
    for (const auto& [id, icon] : icons) {
        if (!icon.arrived) requestIcon(id);
        if (generation != generation_) return;
    }
    const auto weapons = avatarObj;
    for (const auto& [figure, layers] : weapons) {
        for (const auto& [weapon, pending] : layers) {
            if (pending) requestList(figure, weapon);
            if (generation != generation_) return;
        }
    }
    // With no new style to wait for, no style answer would open the effect phase, so it is opened
    // here.
    if (needLoadStyleNum == 0) requestEffectsAndFires();
}

void FightLoad::requestEffectsAndFires() {
    if (effectPhase_) return;
    // Set before the sets are copied, so an id added while the loops run is requested by
    // addEffect() or addFire() itself. The flag also limits this pass to one per loading.
    effectPhase_ = true;
    const uint64_t generation = generation_;
    const auto effects = effectObj;
    for (const auto& [id, entry] : effects) {
        if (!entry.arrived)
            requestTexture(effectObj, id, "effect/" + std::to_string(id) + "/effect.xml",
                           currentLoadEffectNum);
        if (generation != generation_) return;
    }
    const auto fires = fireObj;
    for (const auto& [id, entry] : fires) {
        if (!entry.arrived)
            requestTexture(fireObj, id, "fire/" + std::to_string(id) + ".xml", currentLoadFireNum);
        if (generation != generation_) return;
    }
}

void FightLoad::requestList(int figure, int weapon) {
    if (weapon == 0) {
        roleObj[figure] = true;
    } else {
        avatarObj[figure][weapon] = true;
    }
    // Weapon 0 stands for the figure's own texture list, any other value for the list in that
    // weapon's folder. The same convention runs through onList() and requestAtlas().
    const std::string path =
        Config::ASSET_URL + (weapon ? avatarFolder(figure, weapon) : figureFolder(figure)) + "role.xml";
    const uint64_t generation = generation_;
    await(LoadManager::eventOf(path), [generation, figure, weapon](const rt::Value& bytes) {
        onList(generation, figure, weapon, bytes);
    });
    LoadManager::load(path);
}

void FightLoad::onList(uint64_t generation, int figure, int weapon, const rt::Value& bytes) {
    if (generation != generation_) return;
    if (weapon == 0) {
        roleObj[figure] = false;
    } else {
        avatarObj[figure][weapon] = false;
    }
    const std::string folder = weapon ? avatarFolder(figure, weapon) : figureFolder(figure);
    auto keys = std::make_shared<std::vector<std::string>>(
        StyleXmlReader::readTextureList(bytesOf(bytes), Config::ASSET_URL, folder));
    requestAtlas(generation, figure, weapon, keys, 0);
}

// The atlases of one list are asked for one after another.
void FightLoad::requestAtlas(uint64_t generation, int figure, int weapon,
                             std::shared_ptr<std::vector<std::string>> keys, size_t index) {
    if (generation != generation_) return;
    // A list counts as one arrival however many atlases it names: with three keys the count rises
    // once, when index reaches 3. An empty list counts at once.
    if (index >= keys->size()) {
        ++(weapon ? currentLoadAvatarNum : currentLoadRoleNum);
        progress();
        return;
    }
    const std::string key = (*keys)[index];
    await(key, [generation, figure, weapon, keys, index, key](const rt::Value& answer) {
        if (generation != generation_) return;
        // An answer without a texture is skipped and the chain goes on, so one absent atlas does
        // not stall the fight.
        if (auto texture = answer.native<TextureData>()) {
            TextureSet& set = weapon ? avatarAssetObj : roleAssetObj;
            auto& slot = set[key];
            // Each key takes a single use, because the set gives back a single one. A list naming
            // the same atlas twice must not call useStart() again.
            if (!slot) {
                texture->useStart();
                slot = texture;
            }
        }
        requestAtlas(generation, figure, weapon, keys, index + 1);
    });
    TextureManager::loadTextureData(key);
}

void FightLoad::requestStyle(int figure, const std::string& key) {
    const std::string path = Config::ASSET_URL + figureFolder(figure) + "style/" + key + ".xml";
    const uint64_t generation = generation_;
    await(LoadManager::eventOf(path),
          [generation, figure, key](const rt::Value& bytes) { onStyle(generation, figure, key, bytes); });
    LoadManager::load(path);
}

void FightLoad::onStyle(uint64_t generation, int figure, const std::string& key, const rt::Value& bytes) {
    auto record = StyleXmlReader::readStyle(bytesOf(bytes));
    // Style records are kept for the process, whichever loading asked.
    styleObj[figure][key] = record;
    // Done before the generation check on purpose. The record is now cached, so later loadings
    // will not request this style again and would never learn of its effects and fires if a late
    // answer skipped this step.
    for (const auto& [frame, effects] : record->effectObj) {
        for (const EffectXml& effect : effects) addEffect(effect.id);
    }
    for (const auto& [frame, targets] : record->atkPointObj) {
        for (const auto& [target, point] : targets) addFire(point->fireId);
    }
    addFire(PARRY_FIRE);
    addFire(BLOCK_FIRE);
    if (generation != generation_) return;
    // The style is counted only after its effects and fires have raised the needed counts. In the
    // other order the last style could make the loading look complete with its effects still to be
    // fetched.
    ++currentLoadStyleNum;
    if (currentLoadStyleNum == needLoadStyleNum) requestEffectsAndFires();
    // The requests above may be answered at once and lead to another loading, whose progress is
    // not this answer's to report.
    if (generation == generation_) progress();
}

void FightLoad::requestTexture(std::map<int, Cached<TextureData>>& set, int id, const std::string& url,
                               int& arrivedCount) {
    const std::string key = Config::ASSET_URL + url;
    const uint64_t generation = generation_;
    // The set and the counter are captured by reference, so they must outlive the request: pass
    // only the static members, never locals.
    await(key, [&set, &arrivedCount, id, generation](const rt::Value& answer) {
        auto& entry = set[id];
        // When a taken-over loading and its successor both wait for this texture, both handlers
        // run. The first stores it and takes the one use; the second finds it arrived and only
        // counts it. An answer without a texture is also marked arrived, so it is not requested
        // again.
        if (!entry.arrived) {
            entry.arrived = true;
            entry.value = answer.native<TextureData>();
            // Effects and fires stay for the process: their one use is
            // never given back.
            if (entry.value) entry.value->useStart();
        }
        if (generation != generation_) return;
        ++arrivedCount;
        progress();
    });
    TextureManager::loadTextureData(key);
}

void FightLoad::requestIcon(int id) {
    const std::string url = IconLoad::getUrl(id);
    const uint64_t generation = generation_;
    auto arrive = [id, generation](std::shared_ptr<rt::BitmapData> bitmap) {
        auto& entry = skillNameIconObj[id];
        entry.arrived = true;
        if (bitmap) entry.value = std::move(bitmap);
        if (generation != generation_) return;
        ++currentLoadIconNum;
        progress();
    };
    // An icon already in IconLoad's list is taken from there directly, with no wait and no load,
    // and still counts as an arrival.
    if (auto found = IconLoad::iconList.find(url); found != IconLoad::iconList.end()) {
        arrive(found->second);
        return;
    }
    await(IconLoad::eventOf(url),
          [arrive](const rt::Value& bitmap) { arrive(bitmap.native<rt::BitmapData>()); });
    IconLoad::loadData(url);
}

void FightLoad::progress() {
    // Answers that come in after completion must not run the callback a second time.
    if (isComplete || !isloading) return;
    const bool all = currentLoadRoleNum >= needLoadRoleNum && currentLoadAvatarNum >= needLoadAvatarNum &&
                     currentLoadStyleNum >= needLoadStyleNum && currentLoadEffectNum >= needLoadEffectNum &&
                     currentLoadIconNum >= needLoadIconNum && currentLoadFireNum >= needLoadFireNum;
    if (all) {
        complete();
        return;
    }
    // Until the styles are read the number of effects and fires is unknown, and a fraction shown
    // now could later jump back. Styles themselves are left out of it: 6 arrived of 12 needed
    // files gives 0.5.
    if (currentLoadStyleNum < needLoadStyleNum) return;
    const int arrived = currentLoadRoleNum + currentLoadEffectNum + currentLoadIconNum +
                        currentLoadAvatarNum + currentLoadFireNum;
    const int needed =
        needLoadRoleNum + needLoadEffectNum + needLoadIconNum + needLoadAvatarNum + needLoadFireNum;
    const double fraction = needed > 0 ? static_cast<double>(arrived) / needed : 1;
    if (BigProgress::isShow()) BigProgress::setProgress(fraction);
    EventManager::dispatchEvent(REAL_TIME_PROGRESS, fraction);
}

// Releasing last keeps shared textures in use throughout: one that both fights need gets its
// second useStart() before the useEnd() of the first fight, so it need not be loaded again.
void FightLoad::complete() {
    // The new fight's textures hold their uses now: the last fight's can go.
    for (TextureSet* set : {&lostRoleAssetObj, &lostAvatarAssetObj}) {
        for (auto& [key, texture] : *set) {
            if (texture) texture->useEnd();
        }
        set->clear();
    }
    isloading = false;
    isComplete = true;
    EventManager::dispatchEvent(REAL_TIME_PROGRESS, 1);
    // The callback is moved out and the flags are settled before it runs, so a startLoad() made
    // inside it stores its own callback without this method clearing it afterwards.
    auto callBack = std::move(callBack_);
    callBack_ = nullptr;
    if (callBack) callBack();
    // A real-time fight keeps the panel up here; closing it is left to other code.
    if (!isRealTime() && BigProgress::isShow()) BigProgress::hide();
}

std::shared_ptr<StyleXml> FightLoad::getStyleXml(int figure, const std::string& key) {
    // Looked up with find() because operator[] would insert an empty record, which enter() would
    // then take for a style already requested. A style that is still on its way also gives null.
    auto byFigure = styleObj.find(figure);
    if (byFigure == styleObj.end()) return nullptr;
    auto found = byFigure->second.find(key);
    return found != byFigure->second.end() ? found->second : nullptr;
}

// Searches the current fight's set only, not the one awaiting release. The key is the full
// address, so figure 12 looks under ROLE_URL() + "12/" + name.
std::shared_ptr<TextureData> FightLoad::roleTexture(int figure, const std::string& name) {
    auto found = roleAssetObj.find(ROLE_URL() + std::to_string(figure) + "/" + name);
    return found != roleAssetObj.end() ? found->second : nullptr;
}

std::shared_ptr<TextureData> FightLoad::avatarTexture(int figure, int weapon, const std::string& name) {
    auto found = avatarAssetObj.find(ROLE_URL() + std::to_string(figure) + "/avatar/" +
                                     std::to_string(weapon) + "/" + name);
    return found != avatarAssetObj.end() ? found->second : nullptr;
}

// Null means the id was never requested, has not arrived yet or was answered without a texture.
std::shared_ptr<TextureData> FightLoad::effectTexture(int id) {
    auto found = effectObj.find(id);
    return found != effectObj.end() ? found->second.value : nullptr;
}

std::shared_ptr<TextureData> FightLoad::fireTexture(int id) {
    auto found = fireObj.find(id);
    return found != fireObj.end() ? found->second.value : nullptr;
}

void FightLoad::reset() {
    // Listeners go first, so that no pending answer can refill the sets being emptied below.
    for (auto& [event, wait] : waits()) EventManager::removeEventListener(event, wait.callback);
    waits().clear();
    for (TextureSet* set : {&roleAssetObj, &avatarAssetObj, &lostRoleAssetObj, &lostAvatarAssetObj}) {
        for (auto& [key, texture] : *set) {
            if (texture) texture->useEnd();
        }
        set->clear();
    }
    // The one place where effects and fires give back the use taken in requestTexture(). Entries
    // without a texture took none.
    for (auto* set : {&effectObj, &fireObj}) {
        for (auto& [id, entry] : *set) {
            if (entry.value) entry.value->useEnd();
        }
        set->clear();
    }
    styleObj.clear();
    skillNameIconObj.clear();
    roleObj.clear();
    avatarObj.clear();
    needLoadRoleNum = currentLoadRoleNum = needLoadAvatarNum = currentLoadAvatarNum = 0;
    needLoadStyleNum = currentLoadStyleNum = needLoadEffectNum = currentLoadEffectNum = 0;
    needLoadIconNum = currentLoadIconNum = needLoadFireNum = currentLoadFireNum = 0;
    isloading = false;
    isComplete = false;
    effectPhase_ = false;
    callBack_ = nullptr;
    // Request loops still on the call stack, and handlers already moved out of the wait table, now
    // see a different generation and stop or count nothing.
    ++generation_;
}
