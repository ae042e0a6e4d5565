#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "game/view/ui/active/partnerFrame/partnerFrame/CandidatePopup.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class IconBitmap;
class PartnerTips;
class PartnerVO;
class PassOnList;
class Touch;
// The pass-on popup of one host partner: up to three victims seated from
// the candidate list, the experience they would give (half of each victim's
// level experience, cut), and one request through the roster model. The
// victims leave the roster when the request goes; the host's new level and
// experience come with its record push, which redraws the popup from
// nothing. Made once by the partner panel with its dim backdrop; drawn on
// the tips layer.
class PassOnFrame : public CandidatePopup {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.partner.PassOnMc";
    static constexpr std::string_view AVATAR_NAME = "avatar";
    static constexpr int SEATS = 3;

    explicit PassOnFrame(const std::shared_ptr<rt::Sprite>& backdrop);
    ~PassOnFrame() override;

    // The experience the chosen victims would give.
    static int gainOf(const std::map<int, std::shared_ptr<PartnerVO>>& victims);

    const std::map<int, std::shared_ptr<PartnerVO>>& byEatPool() const { return byEatPool_; }
    const std::shared_ptr<PassOnList>& list() const { return list_; }
    bool isShowing() const;

private:
    void redraw(const rt::Value& = {}) override;
    void drawGain();
    void onAddRole(const rt::Value& vo) override;
    void onRemove(const rt::Value& vo) override;
    void onClick(const rt::Value& target);
    void send();
    void onEffectFrame(const rt::Value&);
    void showTips(const std::shared_ptr<rt::DisplayObjectContainer>& avatar,
                  const std::shared_ptr<PartnerVO>& vo, int mode);
    void onTipsHide(const rt::Value&);
    std::shared_ptr<rt::DisplayObjectContainer> seat(int n) const;

    std::shared_ptr<PassOnList> list_;
    std::map<int, std::shared_ptr<PartnerVO>> byEatPool_;
    std::shared_ptr<BaseProgressBar> bar_;
    std::shared_ptr<IconBitmap> smallIcon_;
    std::shared_ptr<IconBitmap> hostIcon_;
    std::array<std::shared_ptr<IconBitmap>, SEATS + 1> seatIcons_;
    std::shared_ptr<rt::MovieClip> effect_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<PartnerTips> tips_;
};
