#pragma once

#include <string>
#include <string_view>

#include "game/view/ui/tips/BaseTips.h"

// The tooltip under a buff-drug icon: for the drug icon (kind 1) every drug
// in effect with its bonus and what is left of it, for the HP-bag icon
// (kind 2) what the bag is and how much it still holds. It is built anew
// from the models each time it opens and does not follow them while open.
// The text fields, separator and frame are the shared pieces of BaseTips,
// borrowed while the tip shows and given back on "tips_hide".
class BuffDrugTips : public BaseTips {
public:
    static constexpr int DRUG = 1;
    static constexpr int HP_BAG = 2;
    static constexpr int MSG_DRUG_TITLE = 1088;
    static constexpr int MSG_HP_BAG_TITLE = 1089;
    static constexpr int MSG_HP_BAG_TEXT = 1090;
    static constexpr int MSG_HP_BAG_LEFT = 1091;
    static constexpr int MSG_FIGHTS = 99990;
    static constexpr std::string_view TITLE_COLOR = "#21FF04";

    ~BuffDrugTips() override;

    void show(int x, int y, int kind);
    // The width the last build gave the frame.
    int tipWidth() const { return panelW; }

    // The line of one drug: "name +num(left)", or empty when the drug has
    // run out or a table row it needs is missing.
    static std::string drugLine(int itemId, int type, double time);

private:
    void build();
    void addLine(std::string_view text, std::string_view color, int size);
    void addParagraph(std::string_view text, int width);
    void onHide(const rt::Value&);

    int kind_ = DRUG;
};
