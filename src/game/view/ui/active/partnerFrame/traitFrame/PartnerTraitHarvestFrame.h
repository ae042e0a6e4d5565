#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/player/TraitData.h"
#include "game/view/ui/tips/TraitItemTips.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class AutoTouchBtn;
class BaseIcon;
class Touch;
class TouchBtn;
// The trait-harvest tab of the partner window. Five houses stand for the
// five trait families: a tap on an open house pays its silver price and
// harvests one trait into the temporary cells, a closed one is opened for
// ingots. Harvested traits wait there until they are picked into the trait
// bag or sold, one at a time through the trait tooltip or all at once
// (quick pick takes every trait, quick sell every junk trait).
//
// The server decides everything: the tab checks the price, takes it off the
// player's purse at once (the server's next record corrects it), calls the
// trait model and redraws from its answer.
//
// The window makes the tab once with its skin and shows and hides it with
// its tab button.
class PartnerTraitHarvestFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.partner.TraitHarvestMc";
    static constexpr std::string_view HOUSE_PLAY = "asset.ui.active.partner.HousePlayMc";
    // The tab's skin in the window, by name.
    static constexpr std::string_view NAME = "traitHarvestMc";
    // The tooltip's answers.
    static constexpr EventName SHOW_TIPS_RETURN_SELL = TraitItemTips::SHOW_TIPS_RETURN_SELL;
    static constexpr EventName SHOW_TIPS_RETURN_PICK = TraitItemTips::SHOW_TIPS_RETURN_PICK;

    // The player asked not to be asked again before a house is opened; kept
    // until the process ends.
    static inline bool isNotPromptOfOpenHourse = false;

    explicit PartnerTraitHarvestFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PartnerTraitHarvestFrame() override;

    void show();
    void hide();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TraitItemTips>& tips() const { return tips_; }
    // The records the cells show, by cell.
    const std::vector<rt::Value>& shownRecords() const { return shown_; }
    // The house cartoon while it plays on a house; null otherwise.
    const std::shared_ptr<rt::MovieClip>& cartoon() const { return cartoon_; }

private:
    void init();
    void drawHouses();
    void drawTemp();
    void drawQuickLooks();
    void onFunOpen(const rt::Value&);
    void onGold(const rt::Value&);
    void onClick(const rt::Value& target);
    void onDrag(const rt::Value&);
    void quickPick();
    void quickSell();
    void clickSlot(int index);
    void clickHouse(int index);
    void askOpenHouse(int index);
    void openHouse(int index, int cost);
    void onTipsPick(const rt::Value& id);
    void onTipsSell(const rt::Value& payload);
    void listenTips(bool on);
    void takeSelectionOff();
    void playCartoon(const std::shared_ptr<rt::MovieClip>& house);
    void onCartoonFrame(const rt::Value&);
    void stopCartoon();
    // The one answer of every request: ends the busy wait, then shows it.
    TraitData::HarvestCallBack answer();
    void onAnswer(bool isRefresh, bool isF5House, bool isF5Data, const std::string& msg);
    static void greyLook(rt::DisplayObject* part, bool grey);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::vector<std::shared_ptr<rt::MovieClip>> houses_;
    std::vector<std::shared_ptr<rt::MovieClip>> money_;
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> slots_;
    std::vector<std::unique_ptr<BaseIcon>> icons_;
    std::shared_ptr<rt::DisplayObject> quickPickUp_;
    std::shared_ptr<rt::DisplayObject> quickSell_;
    std::shared_ptr<rt::TextField> goldTxt_;
    std::shared_ptr<rt::MovieClip> cartoon_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<TraitItemTips> tips_;
    std::shared_ptr<Touch> touch_;
    std::vector<rt::Value> shown_;
    std::array<bool, TraitData::HOUSES> drawnOpen_{};
    bool shownNow_ = false;
};
