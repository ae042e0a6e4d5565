/*
 * Puts one page of skill records on a fixed row of icon slots. setup() makes an icon for each slot
 * the skin has and must run before update(), which fills or clears every one of them so that
 * nothing from an earlier page remains. The highlight is a single object owned by SetPopFrame, so
 * a page borrows it and notes in selectedSlot_ that it did.
 */
#include "game/view/ui/active/skill/setFrame/SetTile.h"

#include <string>

#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/skill/BaseSkillIcon.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/active/skill/setFrame/SetPopFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

SetTile::SetTile() = default;
SetTile::~SetTile() = default;

void SetTile::setup(const std::shared_ptr<rt::DisplayObject>& p_skin,
                    const std::shared_ptr<rt::DisplayObjectContainer>& p_parent) {
    BaseUiTile::setup(p_skin, p_parent);
    // This reads the inherited skin member, not p_skin, so the base setup has to come first.
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!page) return;
    for (int n = 0; n < TILE_ALL_NUM; ++n) {
        auto iconSkin = page->getChild<rt::DisplayObjectContainer>(std::string(SetPopFrame::ICON_NAME) +
                                                                   std::to_string(n));
        // A missing part leaves its slot null and the later slots keep their numbers; update() and
        // clear() skip the gap.
        if (!iconSkin) continue;
        icons_[n] = std::make_shared<BaseSkillIcon>();
        icons_[n]->setup(iconSkin, page);
    }
}

void SetTile::dropHighlight() {
    // A page that has not placed the highlight returns here and leaves it where it is.
    if (selectedSlot_ < 0) return;
    const auto& selected = SetPopFrame::selected;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected)) clip->stop();
    SkillText::detach(selected);
    selectedSlot_ = -1;
}

void SetTile::update(const rt::Value& page) {
    data_ = page;
    dropHighlight();
    const int n = static_cast<int>(page.size());
    for (int i = 0; i < TILE_ALL_NUM; ++i) {
        const auto& icon = icons_[i];
        if (!icon) continue;
        // For a page of 6 records, slots 0 to 5 are filled and slots 6 to 11 cleared.
        if (i >= n) {
            icon->clear();
            continue;
        }
        icon->update(page[i]);
        auto vo = page[i].native<SkillVO>();
        // The match is on the same object, not on an equal tableId. The null test comes first so
        // that an empty seat, whose lostSkillStyleVO is null, cannot match an item without a
        // record.
        if (!vo || vo != SetPopFrame::lostSkillStyleVO || !SetPopFrame::selected) continue;
        auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(icon->skin);
        auto slot = holder ? holder->getChild<rt::DisplayObjectContainer>("selectedMc") : nullptr;
        if (!slot) continue;
        slot->addChild(SetPopFrame::selected);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(SetPopFrame::selected)) clip->play();
        // Set only once the highlight is really in place, so the next update() or clear() knows to
        // take it off.
        selectedSlot_ = i;
    }
}

void SetTile::clear() {
    data_ = rt::Value::null();
    dropHighlight();
    for (auto& icon : icons_)
        if (icon) icon->clear();
}
