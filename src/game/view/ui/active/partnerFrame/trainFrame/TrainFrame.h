#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class IconBitmap;
class PartnerTips;
class PartnerVO;
class Touch;
class TrainAttributeBar;
// The training tab of the partner window: the five trained attributes of the
// partner chosen in the roster against their caps, three kinds of training
// (normal for silver; special and extreme for ingots, offered by VIP level)
// within one daily count, and the server's candidate shown as a rise or fall
// per attribute until the player replaces the trained values with it or
// keeps the old ones. A kept result is never sent: only replace asks the
// server to apply the candidate.
//
// The window makes the tab once with its skin and shows and hides it with
// its tab button; the partner content stays detached until a partner is
// shown.
class TrainFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.partner.TrainMc";
    static constexpr int EXTREME_VIP = 5;
    static constexpr int DIGIT_STEP = 26;
    static constexpr int ICON_SIZE = 80;
    // Frames of the button list: the kinds a VIP row offers, then a
    // candidate's replace and keep.
    enum BtnFrame { NORMAL = 1, SPECIAL = 2, EXTREME = 3, CANDIDATE = 4 };

    // The player ticked "do not ask again" on the special, extreme dialog.
    static inline bool isSpecialNotPrompt = false;
    static inline bool isExtremeNotPrompt = false;

    explicit TrainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~TrainFrame() override;

    void show(const std::shared_ptr<PartnerVO>& vo = nullptr);
    void hide();

    void showEffect();
    void setLeftNumMc(const rt::Value& = {});
    static int getNumSize(int n);
    static int getLeftTrainNum();

    const std::shared_ptr<PartnerVO>& currVO() const { return currVO_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TrainAttributeBar>& bar(int index) const { return bars_[index]; }
    int btnFrame() const;

private:
    void showAttr(const std::shared_ptr<PartnerVO>& vo);
    void onShowAttr(const rt::Value& vo);
    void update(const rt::Value& = {});
    void setAvatar();
    void updateBtnList();
    bool hasCandidate() const;
    void onClick(const rt::Value& target);
    void normalTrain();
    void paidTrain(bool extreme);
    void sendPaid(bool extreme, int price);
    void onCandidate(const rt::Value& reply);
    void saveTrain();
    void rechargeHandOff();
    void onEffectFrame(const rt::Value&);
    void showTips();
    void onTipsHide(const rt::Value&);
    std::shared_ptr<rt::MovieClip> btnList() const;

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> allLayerMc_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<PartnerVO> currVO_;
    std::array<std::shared_ptr<TrainAttributeBar>, 6> bars_;
    std::shared_ptr<IconBitmap> icon_;
    int iconId_ = -1;
    std::shared_ptr<rt::MovieClip> effect_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<PartnerTips> tips_;
};
