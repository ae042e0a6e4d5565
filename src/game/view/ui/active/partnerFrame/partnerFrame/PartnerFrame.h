#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class AidFrame;
class BaseIcon;
class BaseProgressBar;
class EquipTips;
class LookFrame;
class MateEquVO;
class MateRecruitTableVO;
class PartnerVO;
class PassOnFrame;
class PositiveRole;
class SkillFrame;
class Touch;
// The partner tab of the partner window: the selected partner's figure,
// level, name and experience, its ready state and six equipment slots, and
// the buttons of everything done with that one partner. Look, skill,
// pass-on and aid open popups of the panel's own on the tips layer over one
// shared dim backdrop; layer opens the layer popup; ready, unready, resign
// and cancelling an aid are sent from here behind the busy indicator.
//
// The window makes the panel once with its skin and shows and hides it with
// its tab. A partner is shown by "partner_show_attr" (the roster list) or by
// show(vo), and dropped by hide and after its resignation.
class PartnerFrame : public rt::Object {
public:
    static constexpr EventName CHANGE_READY_BATTLE = "change_read_battle";
    static constexpr std::string_view SKIN = "asset.ui.active.partner.PartnerMc";
    static constexpr std::string_view ROLE_CLASS_NAME = "asset.ui.partner";
    static constexpr std::string_view ROLE_FOLDER = "partnerSwf/";
    // Styles up to this are drawn as a role figure; above it the partner's own.
    static constexpr int ROLE_STYLE_MAX = 12;
    static constexpr int SLOT_FIRST = 11;
    static constexpr int SLOT_LAST = 16;
    // Slots above this main type are not open yet.
    static constexpr int SLOT_OPEN_LAST = 13;

    // The partner whose layer popup is open; the popup reads it.
    static inline std::shared_ptr<PartnerVO> popLayerData;

    explicit PartnerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PartnerFrame() override;

    void show(const std::shared_ptr<PartnerVO>& vo = nullptr);
    void hide();
    void align();

    // The folder of a style's figure movie.
    static std::string roleUrl(int styleId);

    const std::shared_ptr<PartnerVO>& currVO() const { return currVO_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& roleSheet() const { return roleMc_; }
    const std::shared_ptr<rt::MovieClip>& ownFigure() const { return ownFigure_; }
    const std::shared_ptr<rt::Sprite>& backdrop() const { return backdrop_; }
    const std::shared_ptr<PassOnFrame>& passOnFrame() const { return passOnFrame_; }
    const std::shared_ptr<AidFrame>& aidFrame() const { return aidFrame_; }
    const std::shared_ptr<SkillFrame>& skillFrame() const { return skillFrame_; }

private:
    void showAttr(const std::shared_ptr<PartnerVO>& vo);
    void onShowAttr(const rt::Value& vo);
    void update(const rt::Value& = {});
    void drawFigure();
    void onFigure(const rt::Value& ok);
    void drawSlots();
    void drawLocks(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void onSlot(int mainType, const rt::DisplayObject& slot);
    void readyBattle();
    void sendReady();
    void noReadyBattle();
    void sendNoReady();
    void openAid();
    void openLayer();
    void resign();
    void sendResign();
    void dropPartner();
    void removeSlotHighlight(const rt::Value& = {});
    std::string aidedName() const;
    // The partner after vo in the roster, or before it when vo is last.
    static std::shared_ptr<PartnerVO> nextInRoster(const std::shared_ptr<PartnerVO>& vo);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> roleMc_;
    std::shared_ptr<rt::DisplayObjectContainer> figureHolder_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<PartnerVO> currVO_;
    const MateRecruitTableVO* tableVO_ = nullptr;
    int styleId_ = 0;
    std::string loadingFigure_;
    std::shared_ptr<rt::MovieClip> ownFigure_;
    std::shared_ptr<PositiveRole> positiveRole_;
    std::shared_ptr<BaseProgressBar> expBar_;
    std::array<std::shared_ptr<BaseIcon>, SLOT_LAST - SLOT_FIRST + 1> slotIcons_;
    std::vector<std::shared_ptr<MateEquVO>> bodyEquipList;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<LookFrame> lookFrame_;
    std::shared_ptr<SkillFrame> skillFrame_;
    std::shared_ptr<PassOnFrame> passOnFrame_;
    std::shared_ptr<AidFrame> aidFrame_;
    std::shared_ptr<EquipTips> equipTips_;
    bool shown_ = false;
};
