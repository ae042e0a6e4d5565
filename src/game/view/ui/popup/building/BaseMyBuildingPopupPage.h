#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/building/IBuildPopupPage.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BuildingLvUpEffect;

// The page of one of the player's own buildings: the skin's frame of the
// type with the building's name, level and picture, the time and silver of
// the next level, the level-up button (paying to clear a busy building
// queue first) and the buttons that lead into the building's screens. A
// subclass names its type and its leads; a lead with a function id is
// greyed until that function opens, and a tap on it then names the task
// that opens it.
class BaseMyBuildingPopupPage : public IBuildPopupPage {
public:
    static constexpr EventName UP_BTN_BEGIN = "BaseMyBuildingPopupPage.UP_BTN_BEGIN";
    static constexpr int HAMMER = 124001;
    static constexpr int MAX_LV = 99;
    static constexpr int LV_MSG = 99999;
    static constexpr int PAY_MSG = 428;
    static constexpr int PAY_HAMMER_MSG = 1134;
    static constexpr int NO_RMB_MSG = 99995;
    static constexpr int RECHARGE_MSG = 430;
    static constexpr int TASK_DONE_MSG = 1248;
    static constexpr int OPENS_AFTER_MSG = 1252;
    static constexpr int NOT_OPEN_MSG = 99996;

    // The do-not-ask-again box of the pay question, shared by every own
    // page and kept until the program ends.
    static inline bool isNotPrompt = false;

    struct Lead {
        std::string_view btn;
        // The function that opens the button; 0 for a button always open.
        int funId = 0;
        std::shared_ptr<FrameClass> cls;
        // The tab the opened frame turns to; empty for none.
        std::string_view tab;
    };

    ~BaseMyBuildingPopupPage() override;

    void setup(const std::shared_ptr<rt::MovieClip>& skin) override;
    void clear() override;
    void update() override;
    void beginTouch(const rt::DisplayObject* target) override;
    void clickTouch(const rt::DisplayObject* target) override;

    const int type;
    std::shared_ptr<rt::MovieClip> skin;

protected:
    // pageFun: the page's one gated function, which alone re-evaluates its
    // gates and names itself for any greyed button; 0 for a page whose
    // buttons each name their own function and re-evaluate on every opening.
    BaseMyBuildingPopupPage(int type, std::vector<Lead> leads = {}, int pageFun = 0);
    // Opens the lead's frame and closes the popup.
    virtual void leadTo(const Lead& lead);

private:
    const Lead* leadOf(const rt::DisplayObject* target) const;
    void evaluate();
    void onFunOpen(const rt::Value& id);
    void greyedToast(const Lead& lead) const;
    void onUpBtn();
    void payConfirmed(int price);
    void attempt();
    void onLvUp(const rt::Value& type);

    std::vector<Lead> leads_;
    int pageFun_;
    std::shared_ptr<BuildingLvUpEffect> effect_;
};
