#pragma once

#include <memory>
#include <string>

#include "game/view/fight/overlay/BossBar.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FightRoleBaseVO;

// A boss's name, picture and long HP bar over one skin part: "nameTxt",
// "avatarMc" (the picture frame; the part itself when it has none) and
// "barMc" with the fills "hpMc" and "followMc", the edge "edgeMc" that rides
// the HP fill's end and the looping "fireMc". The HP fill jumps; the
// trailing fill follows in twenty frame times, so each loss shows for a
// moment. A boss without maximum HP shows empty bars.
//
// The world boss screen and the fight overlay each drive one, from their
// own boss record.
class BossBarPanel : public rt::Object {
public:
    // part may be null (a skin without it): the panel then does nothing.
    explicit BossBarPanel(std::shared_ptr<rt::DisplayObjectContainer> part);
    ~BossBarPanel() override;

    // On top of host, the fire playing.
    void showIn(rt::DisplayObjectContainer& host);
    // Off the screen, the fire stopped.
    void remove();
    // The part's origin at the top-right corner of a parent centred on the
    // stage.
    void alignTopRight();
    void draw(const FightRoleBaseVO& record);
    // The boss picture of that icon id, put in the frame when it arrives.
    void loadPicture(int icon);

    const std::shared_ptr<rt::DisplayObjectContainer>& part() const { return part_; }
    const BossBar& hpBar() const { return hpBar_; }
    const BossBar& followBar() const { return followBar_; }

private:
    void onPicture(const rt::Value& bitmap);
    void stopWaiting();

    std::shared_ptr<rt::DisplayObjectContainer> part_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::DisplayObject> edgeMc_;
    std::shared_ptr<rt::MovieClip> fireMc_;
    std::shared_ptr<rt::Bitmap> picture_;
    BossBar hpBar_;
    BossBar followBar_;
    // The load event of the picture asked for, empty when none is awaited.
    std::string waiting_;
};
