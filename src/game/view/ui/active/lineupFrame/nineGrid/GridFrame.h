#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class FightRoleBaseVO;
class LineupVO;
// One cell of the nine-cell grid: its look (frame 2 plain, 3 plain lit, 4
// with a cell bonus, 1 bonus lit), its hit area, the name under it and the
// figure of the member standing in it with an hp bar.
//
// Figures come from one side-figure movie per style id, loaded on first use;
// the cell draws the member it holds when the movie comes in, so a cell
// changed meanwhile never shows a stale figure.
class GridFrame : public rt::Object {
public:
    static constexpr std::string_view ROLE_URL = "sideSwf/";
    static constexpr std::string_view ROLE_NAME = "asset.role.Role";
    static constexpr std::string_view HP_LINE_CLASS = "asset.ui.active.LineupMc.hpLine";

    GridFrame(std::shared_ptr<rt::DisplayObjectContainer> gridSkin, int id);
    ~GridFrame() override;

    void update(const std::shared_ptr<FightRoleBaseVO>& member, const std::shared_ptr<LineupVO>& lineupVo);
    void setSkinFrame();
    void changeLight();
    // During a drag the hit areas take touches and the figures do not.
    void setGridEnable(bool b);
    // Empties the name under the cell (its figure goes with the finger).
    void emptyName();

    // The figure of a member: the style's body with, for a player, its
    // weapon; null while the style's movie is not in.
    static std::shared_ptr<rt::DisplayObjectContainer> makeFigure(const FightRoleBaseVO& member);
    static std::string movieUrl(int styleId);
    // A partner's name in its quality colour; a player's plain. Escaped.
    static std::string nameHtml(const FightRoleBaseVO& member);

    const int id;
    std::shared_ptr<FightRoleBaseVO> fightBaseVo;
    std::shared_ptr<LineupVO> lineupVo;
    std::shared_ptr<rt::DisplayObjectContainer> role;
    std::shared_ptr<rt::MovieClip> look;
    std::shared_ptr<rt::DisplayObject> hit;
    std::shared_ptr<rt::TextField> nameTxt;

private:
    void onFigure(const rt::Value&);
    void clearCell();
    void stopWaiting();

    std::weak_ptr<rt::DisplayObjectContainer> gridSkin_;
    std::shared_ptr<rt::DisplayObjectContainer> hpLine_;
    std::shared_ptr<BaseProgressBar> hpBar_;
    std::string waiting_;
};
