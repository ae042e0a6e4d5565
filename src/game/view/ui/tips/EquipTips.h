#pragma once

#include <memory>
#include <string>

#include "game/view/ui/tips/BaseTips.h"
#include "runtime/value/Value.h"

class IconPic;
class MateEquVO;
class TipsBar;
class Touch;

// The tooltip of one partner-equipment piece: name, slot, experience bar
// and attributes, then the sale price or, for a victim of a merge, the
// experience it gives. A piece a partner wears (mode WORN) also carries the
// swap, merge and take-off buttons, which hand the piece to the wearing and
// merging popups or take it off.
//
//     tips_->show(piece, at.x / scale, at.y / scale, EquipTips::WORN);
//
// Each screen that shows partner equipment owns one instance; the pieces it
// draws with are the shared ones of BaseTips, so one tooltip is up at a time.
class EquipTips : public BaseTips {
public:
    static constexpr int PLAIN = 0;
    static constexpr int WORN = 1;
    static constexpr int VICTIM = 2;
    static constexpr int WIDTH = 352;

    EquipTips();
    ~EquipTips() override;

    // (x, y) is the tapped icon's top-left corner in design units.
    void show(const std::shared_ptr<MateEquVO>& data, double x, double y, int type = PLAIN);

    // The attribute block's lines, two entries a line; empty for a piece
    // without attributes.
    static std::vector<std::string> attributeLines(const MateEquVO& vo);

    const std::shared_ptr<MateEquVO>& piece() const { return vo_; }
    int mode() const { return type_; }

private:
    void build();
    void place(double x, double y);
    void onClick(const rt::Value& target);
    void unload();
    void swap();
    void merge();

    std::shared_ptr<MateEquVO> vo_;
    int type_ = PLAIN;
    std::shared_ptr<TipsBar> bar_;
    std::shared_ptr<IconPic> icon_;
    std::shared_ptr<Touch> touch_;
};
