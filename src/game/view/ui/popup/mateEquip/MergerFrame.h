#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/view/ui/popup/mateEquip/MateEquPopup.h"

class BaseProgressBar;
class EquipTips;
class MateEquIcon;
class MateEquVO;

// The popup that feeds spare pieces into one piece for experience: the
// loose pieces of the same kind in pages of ten, a tick and a running total
// on each one chosen, a question before rare pieces go and another when the
// experience runs 200 or more past the top level. The merge's push of the
// fed piece redraws the screen from nothing.
//
//     MateEquipData::currentEaterMateEquVO = piece;
//     PopupLayer::show(FrameClass::of<MergerFrame>());
class MergerFrame : public MateEquPopup {
public:
    static constexpr const char* SKIN = "asset.ui.active.partner.MergerMc";
    static constexpr int RARE_QUALITY = 4;
    static constexpr int MSG_CHOOSE = 866;
    static constexpr int MSG_ONE_RARE = 863;
    static constexpr int MSG_SOME_RARE = 864;
    static constexpr int MSG_NONE_RARE = 865;
    static constexpr int MSG_OVERFLOW = 867;

    explicit MergerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~MergerFrame() override;

    void hide() override;

    // The pieces the eater may feed on, in bag order.
    static std::vector<std::shared_ptr<MateEquVO>> candidates(const std::shared_ptr<MateEquVO>& eater);
    // The question a merge of these victims asks first.
    static int questionOf(const std::map<int, std::shared_ptr<MateEquVO>>& chosen);

    const std::shared_ptr<MateEquVO>& eater() const { return eater_; }
    const std::map<int, std::shared_ptr<MateEquVO>>& chosen() const { return chosen_; }
    int total() const { return total_; }

protected:
    void fill() override;
    void onCell(MateEquPageTile& tile, int index) override;
    bool onButton(const std::string& name) override;
    void clearSelection() override;

private:
    void build();
    void drawEater();
    void setTotal(int total);
    void forgetChoice();
    void merge();
    void send();
    void onMerged(const rt::Value&);

    std::shared_ptr<MateEquVO> eater_;
    std::map<int, std::shared_ptr<MateEquVO>> chosen_;
    int total_ = 0;
    std::shared_ptr<BaseProgressBar> bar_;
    std::shared_ptr<MateEquIcon> eaterIcon_;
    std::shared_ptr<MateEquIcon> marked_;
    std::shared_ptr<EquipTips> tips_;
    bool built_ = false;
};
