#pragma once

#include <memory>
#include <string>

#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/active/smithy/washFrame/AttributeBar.h"

class EquSuccinctTableVO;

namespace smithy {

// The wash tab: rerolls the washed values of one piece of the player's
// equipment. A normal wash costs silver, a special or an extreme one ingots
// (the extreme one from a VIP level); all count against one daily allowance
// and wait for the wash cool-down. The drawn values are shown beside the
// current ones and applied only when the player keeps them ("replaceBtn");
// letting them go, another piece or any equipment or item change drops them.
class WashFrame : public SmithyTab {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.smithyMc.WashMc";
    static constexpr int MSG_NO_WASHES = 1279;
    static constexpr int MSG_VIP_LOW = 917;
    static constexpr int MSG_WASH_FIRST = 991;
    static constexpr int MSG_SPEND = 428;
    static constexpr int MSG_SPECIAL = 990;
    static constexpr int MSG_DEL_CD = 664;
    static constexpr int DIGIT_WIDTH = 26;

    // The boxes that stop further prompts, for the run: the clear's, and one
    // for the special and the extreme wash.
    static inline bool isNotPrompt = false;
    static inline bool isSpecialNotPrompt = false;

    explicit WashFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void update() override;
    void show() override;
    void hide() override;

    void clickWashBtn();
    // 1 special, 2 extreme.
    void clickWashByRmbBtn(int type);
    void clickReplaceBtn();
    void setAttrBar();
    void setLeftNumMc(const rt::Value& = {});
    static int getNumSize(int num);
    static int getLeftTrainNum();

    const EquSuccinctTableVO* equSuccinctTabelVO = nullptr;
    int spend = 0;
    std::unique_ptr<AttributeBar> attrBar1;
    std::unique_ptr<AttributeBar> attrBar2;

    // Whether a drawn result waits for keep or let go.
    bool showsResult() const;

protected:
    void onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) override;

private:
    std::shared_ptr<EquVO> piece() const;
    void setBtn();
    void onTimeUpdate(const rt::Value&);
    void listenTime(bool on);
    void showResult(const rt::Value& reply);
    void paidWash(int type, bool box);
    void clickDelCd();
    void clearConfirmed(bool box);
    void letGo();
    std::shared_ptr<rt::MovieClip> btnList() const;

    std::shared_ptr<rt::DisplayObjectContainer> contentMc_;
    std::shared_ptr<rt::DisplayObjectContainer> leftNumMc_;
};

}  // namespace smithy
