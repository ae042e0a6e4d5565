#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class PopupSkinLoad;
class Touch;
class TouchList;
class TraitIcon;
class TraitTableVO;
// The panel in which one trait (the eater, worn in a groove or lying in the
// bag) swallows others for experience: the candidates the server allows in
// pages of 18, a check mark and a running total on each one chosen, quality
// marks for swallowing every candidate of those colours, and questions
// before rare traits go and before experience runs past the top level. It
// stays open after a swallow with what is left.
//
// The trait equip tab makes the one instance with the partner window's skin
// as parent, and shows it once TraitData has fetched the candidates; the
// tab also owns the tooltip, which this panel asks for on the hub. The panel
// finishes building when the smithy movie (its swallow effect) has loaded.
class TraitSwallowFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.partner.TraitEatMc";
    static constexpr std::string_view ITEM_EFFECT = "asset.ui.active.smithyMc.StrenEffect";
    static constexpr std::string_view EFFECT_SOUND = "sound/strengthen.mp3";
    // Payload [row, trait id, exp, x, y, 0]: the equip tab shows the tooltip.
    static constexpr EventName PARTNER_EAT_TRAIT_TIPS_EVENT = "partner_eat_trait_tips_event";
    static constexpr int TILE_WIDTH_NUM = 6;
    static constexpr int TILE_HEIGHT_NUM = 3;
    static constexpr int TILE_ALL_NUM = 18;
    static constexpr int RARE_QUALITY = 4;

    explicit TraitSwallowFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~TraitSwallowFrame() override;

    // kind 1 the eater sits in the groove set setId, 2 it lies in the bag (setId -1).
    void show(int traitId, int kind, const std::shared_ptr<TraitTableVO>& row, int setId);
    void hide();
    void playItemEffect();

    bool isBuilt() const { return built_; }
    bool isShowing() const { return showing_; }
    const std::map<int, int>& chosen() const { return chosen_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    const rt::Value& record() const { return record_; }
    bool isMarked(std::string_view quality) const;

    // The question a swallow of these candidates asks first.
    static int questionOf(const std::vector<rt::Value>& chosen);

private:
    void onEffect(std::shared_ptr<rt::DisplayObjectContainer> effect);
    void build();
    void drawBackdrop();
    void drawPages();
    void setPreview(int exp);
    int preview() const;
    void forgetChoice();
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onEffectFrame(const rt::Value&);
    void toggle(std::string_view quality);
    void tapEater();
    void tapCandidate(const std::shared_ptr<rt::DisplayObject>& object, int index);
    void askTips(const rt::Value& record, const std::shared_ptr<TraitTableVO>& row, int id,
                 const std::shared_ptr<rt::DisplayObject>& at, double above);
    void swallowAll();
    void swallowChosen();
    void confirmOverLevel(const std::vector<rt::Value>& victims, std::function<void()> go);
    void send(bool all, const std::vector<int>& ids);
    std::function<void(const std::string&, bool, bool, bool)> callBack();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<PopupSkinLoad> effectLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<rt::DisplayObjectContainer> effect_;
    std::shared_ptr<rt::MovieClip> effectClip_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<TraitIcon> eaterIcon_;
    std::shared_ptr<BaseProgressBar> bar_;
    std::shared_ptr<TraitIcon> highlighted_;

    int traitId_ = 0;
    int kind_ = 2;
    int setId_ = -1;
    std::shared_ptr<TraitTableVO> row_;
    rt::Value record_;
    std::map<int, int> chosen_;
    bool built_ = false;
    bool showing_ = false;
};
