#pragma once

#include <memory>

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class IconBitmap;
// One of the six style tiles of the style tab: the style's picture, name and
// level, the buff it applies, the seat number and the player's role-style
// emblem. A style not yet raised (level 0) is greyed and its name dimmed;
// the chosen tile shows frame 2 of its back. The tile holds its skin and
// takes it off its parent when cleared (a style id of 0 shows no tile).
class SkillStyleTile : public rt::Object {
public:
    // Grey and darker: the look of a style not yet raised.
    static inline const rt::ColorMatrixFilter DISABLE_CMF{{
        0.3086, 0.6094, 0.082, 0, -40,  //
        0.3086, 0.6094, 0.082, 0, -40,  //
        0.3086, 0.6094, 0.082, 0, -40,  //
        0,      0,      0,     1, 0,    //
    }};

    SkillStyleTile();
    ~SkillStyleTile() override;

    void init(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
              const std::shared_ptr<rt::DisplayObjectContainer>& parent, int index);
    void update(int styleId, int lv);
    void clear();
    void setSelected(bool selected);

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    bool isSelect = false;
    int tableId = 0;
    int lv = 0;
    int index = 0;

private:
    void setStyleEmblem();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> mc_;
    std::shared_ptr<rt::MovieClip> bgMc_;
    std::shared_ptr<rt::DisplayObjectContainer> buffMc_;
    std::shared_ptr<IconBitmap> icon_;
    std::shared_ptr<IconBitmap> buffIcon_;
};
