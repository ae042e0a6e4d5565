#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "game/view/ui/active/partnerFrame/partnerFrame/CandidatePopup.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class AidList;
class BaseIcon;
class IconBitmap;
class PartnerTips;
class PartnerVO;
class Touch;
// The aid popup of one host partner: its six dice skill seats, of which
// seats 1 to 5 stand for the five aid seats and show their aiders, the
// summed aid bonuses of the five properties, and the candidates. A tapped
// candidate is added after the function gate of its seat number and a
// question when it aids another or is ready; an aider's tip removes it. The
// server keeps the aid seats: the popup redraws from the host's record when
// it is pushed. Made once by the partner panel with its dim backdrop; drawn
// on the tips layer.
class AidFrame : public CandidatePopup {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.partner.AidMc";
    static constexpr std::string_view SKILL_NAME = "skillMc";
    static constexpr int SEATS = 5;
    static constexpr int MSG_FULL = 1288;

    explicit AidFrame(const std::shared_ptr<rt::Sprite>& backdrop);
    ~AidFrame() override;

    // The summed bonuses by property id 8, 11, 12, 13, 14.
    static std::map<int, int> bonuses(const PartnerVO& host);
    // The function that opens the n-th aider; 0 for the first.
    static int gateOf(int n);

    const std::shared_ptr<AidList>& list() const { return list_; }

private:
    void redraw(const rt::Value& = {}) override;
    void drawSeats();
    void drawBonuses();
    void onAddRole(const rt::Value& vo) override;
    void sendAid(const std::shared_ptr<PartnerVO>& vo);
    void onRemove(const rt::Value& vo) override;
    void onClick(const rt::Value& target);
    void showTips(const std::shared_ptr<rt::DisplayObjectContainer>& seat,
                  const std::shared_ptr<PartnerVO>& vo, int mode);
    void onTipsHide(const rt::Value&);
    std::shared_ptr<rt::DisplayObjectContainer> seat(int k) const;

    std::shared_ptr<AidList> list_;
    std::shared_ptr<IconBitmap> smallIcon_;
    std::array<std::shared_ptr<IconBitmap>, SEATS + 1> avatars_;
    std::array<std::shared_ptr<BaseIcon>, SEATS + 1> skillIcons_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<PartnerTips> tips_;
};
