#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/fight/fightViewData/StyleXml.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class TextureData;

// Loads, before a fight is shown, everything its roles will draw: each
// figure's body and weapon atlases, the style file of every attack a role
// can make, the effects and fires (hit sparks) those styles and their buffs
// use, and the skill-name icons. Progress goes to the big loading screen and
// to "fight_real_time_progress"; the callback runs once when all has arrived.
//
// Style records, effects, fires and icons are kept for the whole process
// and loaded once; body and weapon atlases belong to one fight and are given
// back only when the next fight's loading completes, so a texture both
// fights use is never freed and loaded again.
//
// Nothing can hold the loading: a file or texture that cannot be read
// answers null and counts as arrived (the role is drawn without it). Every
// request carries the generation of its loading; a loading taken over by a
// later startLoad keeps what it cached process-wide but its answers no
// longer count, and its per-fight textures are not kept.
class FightLoad {
public:
    static constexpr EventName REAL_TIME_PROGRESS = "fight_real_time_progress";
    static constexpr std::string_view NORMAL_ATK = "normalAtk";
    // Fires a parried and a blocked hit show.
    static constexpr int PARRY_FIRE = 5;
    static constexpr int BLOCK_FIRE = 7;

    // A process-wide entry: requested, then arrived with its value (null
    // when it could not be read).
    template <typename T>
    struct Cached {
        bool arrived = false;
        std::shared_ptr<T> value;
    };
    using TextureSet = std::map<std::string, std::shared_ptr<TextureData>>;

    // Figure id to style key to its record; null while requested.
    static inline std::map<int, std::map<std::string, std::shared_ptr<StyleXml>>> styleObj;
    static inline std::map<int, Cached<TextureData>> effectObj;
    static inline std::map<int, Cached<TextureData>> fireObj;
    static inline std::map<int, Cached<rt::BitmapData>> skillNameIconObj;
    // This loading's figures and weapon layers: true while the list is
    // requested, false once it has answered.
    static inline std::map<int, bool> roleObj;
    static inline std::map<int, std::map<int, bool>> avatarObj;
    static inline TextureSet roleAssetObj;
    static inline TextureSet avatarAssetObj;
    static inline TextureSet lostRoleAssetObj;
    static inline TextureSet lostAvatarAssetObj;

    static inline int needLoadRoleNum = 0;
    static inline int currentLoadRoleNum = 0;
    static inline int needLoadAvatarNum = 0;
    static inline int currentLoadAvatarNum = 0;
    static inline int needLoadStyleNum = 0;
    static inline int currentLoadStyleNum = 0;
    static inline int needLoadEffectNum = 0;
    static inline int currentLoadEffectNum = 0;
    static inline int needLoadIconNum = 0;
    static inline int currentLoadIconNum = 0;
    static inline int needLoadFireNum = 0;
    static inline int currentLoadFireNum = 0;
    static inline bool isloading = false;
    static inline bool isComplete = false;

    // The asset root followed by "role/".
    static std::string ROLE_URL();
    static std::string figureFolder(int figure);
    static std::string avatarFolder(int figure, int weapon);

    static void startLoad(std::function<void()> callBack = nullptr);
    // The record of a figure's style, or null when none has arrived.
    static std::shared_ptr<StyleXml> getStyleXml(int figure, const std::string& key);
    // The body atlas of a figure by name, or null.
    static std::shared_ptr<TextureData> roleTexture(int figure, const std::string& name);
    static std::shared_ptr<TextureData> avatarTexture(int figure, int weapon, const std::string& name);
    static std::shared_ptr<TextureData> effectTexture(int id);
    static std::shared_ptr<TextureData> fireTexture(int id);

    // Forgets every cache and gives back every texture; for tests.
    static void reset();

private:
    static void collect();
    static void collectRole(const class FightRoleBaseVO& role);
    static void addStyle(int figure, const std::string& key);
    static void addEffect(int id);
    static void addFire(int id);
    static void addIcon(int id);
    static void requestAll();
    static void requestEffectsAndFires();
    static void requestList(int figure, int weapon);
    static void onList(uint64_t generation, int figure, int weapon, const rt::Value& bytes);
    static void requestAtlas(uint64_t generation, int figure, int weapon,
                             std::shared_ptr<std::vector<std::string>> keys, size_t index);
    static void requestStyle(int figure, const std::string& key);
    static void onStyle(uint64_t generation, int figure, const std::string& key, const rt::Value& bytes);
    static void requestTexture(std::map<int, Cached<TextureData>>& set, int id, const std::string& url,
                               int& arrivedCount);
    static void requestIcon(int id);
    static void progress();
    static void complete();

    // Tells the answers of the current loading from those of one taken over.
    static inline uint64_t generation_ = 0;
    // The effect and fire requests of this loading have started.
    static inline bool effectPhase_ = false;
    static inline std::function<void()> callBack_;
};
