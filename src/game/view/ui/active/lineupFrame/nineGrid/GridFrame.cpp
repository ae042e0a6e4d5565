/*
 * Draws one grid cell and, for a filled one, waits for the movie of its member's style before
 * placing figure, name and hp bar. update() stores the member and starts the load; onFigure()
 * later draws whichever member is stored by then. waiting_ holds the address being waited for and
 * is empty when no listener is registered, so the two change together. The grid switches the cell
 * between resting and dragging with setGridEnable().
 */
#include "game/view/ui/active/lineupFrame/nineGrid/GridFrame.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/data/table/LineupTable.h"
#include "game/data/table/tableVO/LineupTableVo.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LineupVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PLAIN = 2, PLAIN_LIT = 3, BONUS = 4, BONUS_LIT = 1;
// Where a figure stands in its cell, and its hp bar under its feet.
constexpr double FIGURE_X = 60, FIGURE_Y = 100, HP_X = -45, HP_Y = 2;

// A null part fails both casts and is left alone, so callers may pass parts the skin lacks.
void setTouchable(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part)) box->setMouseChildren(on);
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(part))
        interactive->setMouseEnabled(on);
}

}  // namespace

std::string GridFrame::movieUrl(int styleId) {
    return Config::ASSET_UI_URL + std::string(ROLE_URL) + std::to_string(styleId) + ".skn";
}

std::string GridFrame::nameHtml(const FightRoleBaseVO& member) {
    // The name is escaped before the colour is put round it; the other way round the colour's own
    // tags would be escaped too.
    const std::string name = StringUtil::escapeHtml(member.name());
    if (member.quality == 0) return name;
    return StringUtil::setColor(name, UiConfig::qualityHex(member.quality));
}

std::shared_ptr<rt::DisplayObjectContainer> GridFrame::makeFigure(const FightRoleBaseVO& member) {
    auto& registry = rt::ClassRegistry::instance();
    const int style = member.styleId();
    // The class is found by the style's number, so style 12 asks for "asset.role.Role12".
    auto figure = registry.create<rt::DisplayObjectContainer>(std::string(ROLE_NAME) + std::to_string(style));
    if (!figure) return nullptr;
    // A uid above zero gets a weapon, named by both numbers: style 12 with weapon 3 gives
    // "asset.role.role12.Weapon3". A weapon that is not found leaves the figure without one.
    if (member.uid() > 0) {
        auto weapon = registry.create("asset.role.role" + std::to_string(style) + ".Weapon" +
                                      std::to_string(member.weaponStyle()));
        if (weapon) figure->addChild(weapon);
    }
    return figure;
}

GridFrame::GridFrame(std::shared_ptr<rt::DisplayObjectContainer> gridSkin, int cell)
    : id(cell), gridSkin_(gridSkin) {
    const std::string n = std::to_string(id);
    // The cell's parts are found by its number, so cell 5 takes grid5, hit5 and nameTxt5; those
    // the skin lacks stay null and are tested where used.
    look = gridSkin ? gridSkin->getChild<rt::MovieClip>("grid" + n) : nullptr;
    hit = gridSkin ? gridSkin->getChildByName("hit" + n) : nullptr;
    auto names = gridSkin ? gridSkin->getChild<rt::DisplayObjectContainer>("nameListMc") : nullptr;
    nameTxt = names ? names->getChild<rt::TextField>("nameTxt" + n) : nullptr;
    if (look) {
        look->stop();
        setTouchable(look, false);
    }
    if (nameTxt) nameTxt->setMouseEnabled(false);
    hpLine_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(HP_LINE_CLASS);
    // An empty sprite stands in for a missing bar skin, so hpLine_ can be used everywhere without
    // a test.
    if (!hpLine_) hpLine_ = std::make_shared<rt::Sprite>();
    setTouchable(hpLine_, false);
    hpBar_ = std::make_shared<BaseProgressBar>();
    hpBar_->setup(hpLine_->getChildByName("bar"));
}

GridFrame::~GridFrame() {
    // The listener names this object and must not outlast it.
    stopWaiting();
}

void GridFrame::setSkinFrame() {
    if (!look) return;
    const LineupTableVo* kind = lineupVo ? LineupTable::getTableVo(lineupVo->tableId) : nullptr;
    // The cell has a bonus when its entry in the formation's table row has text. Going to the
    // unlit frame also puts out a light set by changeLight().
    const bool bonus = kind && !kind->gridVector[id].text.empty();
    look->gotoAndStop(bonus ? BONUS : PLAIN);
}

void GridFrame::changeLight() {
    if (!look) return;
    // The lit frames differ from both values tested, so one call changes the look at most once and
    // a cell already lit stays as it is.
    if (look->currentFrame() == BONUS) look->gotoAndStop(BONUS_LIT);
    if (look->currentFrame() == PLAIN) look->gotoAndStop(PLAIN_LIT);
}

void GridFrame::setGridEnable(bool b) {
    setTouchable(hit, b);
    // Figures and hit areas take touches in turn: a figure has to be caught to begin a drag, and
    // the hit area under it has to be found to end one.
    if (role) {
        auto roleMc = role->getChildByName("roleMc");
        setTouchable(roleMc ? roleMc : role, !b);
    }
}

void GridFrame::emptyName() {
    if (nameTxt) nameTxt->setText("");
    // The figure is hidden, not removed, and fightBaseVo stays; the update after the drop draws
    // the cell afresh.
    if (role) role->setVisible(false);
}

void GridFrame::update(const std::shared_ptr<FightRoleBaseVO>& member, const std::shared_ptr<LineupVO>& vo) {
    fightBaseVo = member;
    lineupVo = vo;
    setSkinFrame();
    if (!member) {
        stopWaiting();
        clearCell();
        return;
    }
    const std::string url = movieUrl(member->styleId());
    // A second update for the same movie keeps the wait already running, and onFigure() will use
    // the newer member. For another movie the old wait is dropped first.
    if (url != waiting_) {
        stopWaiting();
        waiting_ = url;
        // The listener and waiting_ are in place before the load starts, so an event raised during
        // load() itself is not missed.
        EventManager::addEventListener(UiLoader::eventOf(url), rt::listener(this, &GridFrame::onFigure));
        UiLoader::load(url);
    }
}

void GridFrame::stopWaiting() {
    if (waiting_.empty()) return;
    EventManager::removeEventListener(UiLoader::eventOf(waiting_), rt::listener(this, &GridFrame::onFigure));
    waiting_.clear();
}

// A movie that failed leaves a cell with the name and the hp bar only.
void GridFrame::onFigure(const rt::Value&) {
    // Emptying waiting_ here lets the next update load and draw again even for the same style.
    stopWaiting();
    clearCell();
    auto grid = gridSkin_.lock();
    if (!fightBaseVo || !grid) return;
    if (nameTxt) nameTxt->setHtmlText(nameHtml(*fightBaseVo));
    role = makeFigure(*fightBaseVo);
    if (!role) role = std::make_shared<rt::Sprite>();
    role->setName("role_" + std::to_string(id));
    // The figure is a child of the grid, not of the cell's look, so the look's position is added:
    // a look at x 120 puts it at 180.
    role->setX((look ? look->x() : 0) + FIGURE_X);
    role->setY((look ? look->y() : 0) + FIGURE_Y);
    hpLine_->setX(HP_X);
    hpLine_->setY(HP_Y);
    // The one hp bar of the cell moves on to the new figure.
    role->addChild(hpLine_);
    // Dividing as double keeps the fraction, so 30 of 120 gives 0.25 and not 0. A maxHp of zero
    // shows an empty bar, and the clamp holds hp above the maximum at a full one.
    const double hp = fightBaseVo->maxHp > 0 ? double(fightBaseVo->hp) / fightBaseVo->maxHp : 0;
    hpBar_->setProgress(std::clamp(hp, 0.0, 1.0));
    // Figures stand under the names and the hit areas.
    const int at =
        nameTxt && nameTxt->parent() ? grid->getChildIndex(nameTxt->parent()) : grid->numChildren();
    grid->addChildAt(role, std::max(0, at));
    // A new figure starts in the resting state, ready to be picked up.
    setGridEnable(false);
}

void GridFrame::clearCell() {
    if (nameTxt) nameTxt->setText("");
    if (role && role->parent()) role->parent()->removeChild(role.get());
    role.reset();
}
