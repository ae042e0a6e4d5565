#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/view/game/active/TouchView.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/text/TextFormat.h"

class RoleIcon;
// A figure that stands and walks on the world map: its own texture is the
// ground shadow, over it the role figure in eight facings and a name plate,
// and while set a guild label, a glow under the feet and crossed swords over
// the head. The player's role, other players, wild NPCs and guardian
// animals are roles.
//
// The figures are drawn in five facings per action; facings 3, 4 and 7 are
// mirror images of 1, 6 and 9. Name plates and guild labels are drawn from
// two text fields shared by every role, copied into the plate at once.
class BaseRole : public TouchView {
public:
    static constexpr std::string_view STAND = "stand";
    static constexpr std::string_view RUN = "run";
    static constexpr std::string_view DEAD = "dead";
    static constexpr std::string_view XY_CHANGE = "xy_change_event";
    static constexpr std::string_view DEL = "del_event";
    static constexpr std::string_view INFO_UPDATE = "info_update_event";
    static constexpr int NO_SHOW_HEIGHT = 120;
    static constexpr uint32_t GUILD_COLOR = 6730751;

    struct DirSet {
        int set = 0;  // 0: not a facing
        bool mirrored = false;
    };
    static constexpr std::array<DirSet, 10> DirList = {{{0, false},
                                                        {1, false},
                                                        {2, false},
                                                        {1, true},
                                                        {6, true},
                                                        {0, false},
                                                        {6, false},
                                                        {9, true},
                                                        {8, false},
                                                        {9, false}}};

    static int NO_SHOW_X();
    static int NO_SHOW_Y();
    static rt::TextFormat TEXT_FORMAT();
    static rt::TextFormat RED_TEXT_FORMAT();

    // The two shared label fields; the scene layer calls it once.
    static void initStatic();

    BaseRole();
    ~BaseRole() override;

    std::string currentAction{STAND};
    int currentDir = 0;

    std::optional<double> depthKey() const override { return y; }

    void init() override;
    virtual void setInfo(int32_t styleId, int32_t weaponStyle);
    virtual void gotoAction(int dir, std::string_view action, bool force = false);
    virtual void testAlpha();
    virtual void setName(const std::string& name);
    virtual void setLeagueName(const std::string& name);
    virtual void setForks();
    virtual void hideForks();
    virtual void setAperture(int type = 0);
    virtual void hideAperture();
    void dispose() override;

    const std::shared_ptr<RoleIcon>& roleIcon() const { return roleIcon_; }
    const std::shared_ptr<Sprite3D>& nameSp() const { return nameSp_; }
    const std::shared_ptr<Sprite3D>& leagueNameSp() const { return leagueNameSp_; }
    const std::shared_ptr<Sprite3D>& forks() const { return forks_; }
    const std::shared_ptr<Sprite3D>& aperture() const { return aperture_; }

protected:
    static rt::TextField& nameField();
    static rt::TextField& leagueField();

    std::shared_ptr<RoleIcon> roleIcon_;
    std::shared_ptr<Sprite3D> nameSp_;
    std::shared_ptr<Sprite3D> leagueNameSp_;
    std::shared_ptr<Sprite3D> forks_;
    std::shared_ptr<Sprite3D> aperture_;
};
