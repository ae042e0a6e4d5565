#pragma once

#include <memory>
#include <string>

#include "game/view/ui/active/smithy/SmithyTab.h"

class EquAddTableVO;
class MateEquVO;
class MateEquipAddTableVO;

namespace smithy {

// The strengthen tab, the smithy's first: one piece of the player's
// equipment or of partner equipment, its name with its level, its five main
// attributes now and at the next level, and the silver the next level
// costs; while the strengthen cool-down (one for both kinds of piece) runs,
// the time left and a clear for ingots. The kind of record decides which
// tables, checks and requests apply.
class StrengthenFrame : public SmithyTab {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.smithyMc.StrenMc";
    static constexpr int MSG_SUCCESS = 989;
    static constexpr int MSG_SPEND = 428;
    static constexpr int MSG_DEL_CD = 664;

    // The clear's box that stops further prompts, for the run.
    static inline bool isNotPrompt = false;

    explicit StrengthenFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void update() override;
    void hide() override;
    void clickStrenBtn();

    std::shared_ptr<EquVO> equVO;
    std::shared_ptr<MateEquVO> mateEquVO;
    const EquAddTableVO* nextEquAddTableVo = nullptr;
    const MateEquipAddTableVO* nextTAddVO = nullptr;
    int spend = 0;
    bool isOnlyDel = true;

protected:
    void onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) override;

private:
    void drawAttributes();
    void drawBottom();
    void onTimeUpdate(const rt::Value&);
    void listenTime(bool on);
    void clickDelCd();
    void askClear();
    void clearConfirmed(bool box);
    int nextMoney() const;
    static double remaining();

    std::shared_ptr<rt::MovieClip> bottomMc_;
};

}  // namespace smithy
