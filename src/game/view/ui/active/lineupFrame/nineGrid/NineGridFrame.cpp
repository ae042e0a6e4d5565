/*
 * Lets the player rearrange a formation by dragging figures between nine cells or onto them from
 * outside. A drag from a cell sets beginGridName and is followed by this object's own touch; one
 * from outside arrives through the window's events with beginGridName empty, and its member is
 * read from DragIcon::data. Both end in touchEnd(), which changes the formation and raises
 * UPDATE_FRAME, so the cells are redrawn from the data and not moved by hand.
 */
#include "game/view/ui/active/lineupFrame/nineGrid/NineGridFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/drag/DragIcon.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LineupVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/lineupFrame/nineGrid/GridFrame.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

constexpr double DRAG_OFFSET = 10;

double uiScaleX() {
    const auto& root = ViewManager::ALL_LAYER;
    // A missing root or a scale of zero counts as 1, since the result is used as a divisor.
    return root && root->scaleX() != 0 ? root->scaleX() : 1;
}

double uiScaleY() {
    const auto& root = ViewManager::ALL_LAYER;
    return root && root->scaleY() != 0 ? root->scaleY() : 1;
}

}  // namespace

NineGridFrame::NineGridFrame(std::shared_ptr<rt::DisplayObjectContainer> gridSkin)
    : skin_(std::move(gridSkin)) {
    if (!skin_) skin_ = std::make_shared<rt::DisplayObjectContainer>();
    skin_->setMouseEnabled(false);
    if (auto names = skin_->getChild<rt::DisplayObjectContainer>("nameListMc")) {
        // Figures stand below the names, so a name that took touches would block the figure under
        // it.
        names->setMouseEnabled(false);
        names->setMouseChildren(false);
    }
    // Cells are numbered from 1, the same numbers that index gridUidVector.
    for (int id = 1; id <= LineupVO::CELLS; ++id) gridVec[id] = std::make_shared<GridFrame>(skin_, id);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &NineGridFrame::onBegin));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &NineGridFrame::onMove));
    touch_->addEventListener(Touch::END, rt::listener(this, &NineGridFrame::onEnd));
}

NineGridFrame::~NineGridFrame() {
    if (touch_) touch_->stop();
}

void NineGridFrame::show() {
    touch_->start();
}

void NineGridFrame::hide() {
    touch_->stop();
    // A drag cut short by hiding must not be taken up by the next touch.
    beginGridName.reset();
    moveGridName.reset();
}

void NineGridFrame::update(const std::shared_ptr<LineupVO>& vo) {
    lineupVO = vo;
    for (int id = 1; id <= LineupVO::CELLS; ++id) {
        // A uid of 0 marks an empty cell, and the null member then clears it.
        const int uid = vo ? vo->gridUidVector[id] : 0;
        gridVec[id]->update(uid != 0 ? LineupData::getFightRoleVo(uid) : nullptr, vo);
    }
    setGridEnable(false);
}

void NineGridFrame::setGridEnable(bool b) {
    for (int id = 1; id <= LineupVO::CELLS; ++id) gridVec[id]->setGridEnable(b);
}

std::optional<int> NineGridFrame::hitCell(const rt::DisplayObject* target) {
    for (; target; target = target->parent()) {
        const std::string& name = target->name();
        // The name must be HIT_NAME and exactly one more character: with '7' it gives cell 7,
        // while '0' or a two-digit number is passed over and the walk goes on to the parent.
        if (name.size() == HIT_NAME.size() + 1 && name.rfind(HIT_NAME, 0) == 0) {
            const int cell = name.back() - '0';
            if (cell >= 1 && cell <= LineupVO::CELLS) return cell;
        }
    }
    return std::nullopt;
}

void NineGridFrame::onBegin(const rt::Value& value) {
    auto target = value.native<rt::DisplayObject>();
    for (int id = 1; id <= LineupVO::CELLS; ++id) {
        const auto& cell = gridVec[id];
        if (!cell->role || !cell->fightBaseVo) continue;
        const bool onFigure =
            target && (target.get() == cell->role.get() || cell->role->contains(target.get()));
        if (!onFigure) continue;
        beginGridName = id;
        cell->emptyName();
        // The finger carries a second figure made for it; the cell's own stays in the grid,
        // hidden. The touch position is divided by the interface's scale, so 600 at a scale of 1.5
        // becomes 400.
        if (auto picture = GridFrame::makeFigure(*cell->fightBaseVo))
            DragIcon::show(picture, touch_->stageX / uiScaleX(), touch_->stageY / uiScaleY(),
                           touch_->touchPointID, DRAG_OFFSET, rt::Value(cell->fightBaseVo));
        // From here the hit areas take the touches, which is how the later moves and the drop find
        // their cell.
        setGridEnable(true);
        return;
    }
}

void NineGridFrame::onMove(const rt::Value& target) {
    // Without this test a drag begun outside the grid would be handled here as well as through the
    // window's events.
    if (beginGridName) touchMove(target.native<rt::DisplayObject>());
}

void NineGridFrame::onEnd(const rt::Value& target) {
    if (beginGridName) touchEnd(target.native<rt::DisplayObject>());
}

void NineGridFrame::touchMove(const std::shared_ptr<rt::DisplayObject>& target) {
    // The last lit cell is put out before the next is lit. Off the cells moveGridName keeps its
    // value, and resetting that cell again changes nothing.
    if (moveGridName) gridVec[*moveGridName]->setSkinFrame();
    if (auto cell = hitCell(target.get())) {
        gridVec[*cell]->changeLight();
        moveGridName = cell;
    }
}

void NineGridFrame::touchEnd(const std::shared_ptr<rt::DisplayObject>& target) {
    auto cell = hitCell(target.get());
    if (cell && lineupVO) {
        const int m = *cell;
        if (!beginGridName) {
            auto member = DragIcon::data.native<FightRoleBaseVO>();
            // A member from outside may not replace the player's own figure. Other occupants are
            // overwritten by the new uid.
            if (lineupVO->gridUidVector[m] == PlayerData::uid()) {
                Message::show(LanguageConfig::getMsg(MSG_PLAYER_STAYS));
            } else if (member) {
                lineupVO->gridUidVector[m] = member->uid();
                // needSend is set before HIDE_FINGER because the window may answer that event by
                // sending the formation at once.
                lineupVO->needSend = true;
                EventManager::dispatchEvent(HIDE_FINGER, true);
            }
        } else {
            // A drag within the grid names two cells, and LineupData settles both; the test for
            // the player's cell does not apply here.
            LineupData::changeSiteUid(*lineupVO, *beginGridName, m);
            lineupVO->needSend = true;
            EventManager::dispatchEvent(HIDE_FINGER, true);
        }
    }
    beginGridName.reset();
    moveGridName.reset();
    // The icon is put away after its data has been read above.
    DragIcon::hide();
    // This is raised after a miss too: the redraw brings back the figure hidden at the start of
    // the drag and gives the touches back to the figures.
    if (lineupVO) EventManager::dispatchEvent(LineupMainFrame::UPDATE_FRAME, rt::Value(lineupVO));
}
