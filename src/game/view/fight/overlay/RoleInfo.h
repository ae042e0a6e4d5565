#pragma once

#include <memory>
#include <string>

#include "game/data/vo/FightRoleBaseVO.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One role row of the any-dice popup: for the chosen face, the role's avatar
// and name, the name of its skill on that face and whether it can use it
// (frames of "conditionMc": 1 ready, 2 too little inner power, 3 no skill on
// the face, 4 fallen). Every state but ready dims the avatar.
class RoleInfo : public rt::Object {
public:
    static constexpr int READY = 1, NO_MP = 2, NO_SKILL = 3, DEAD = 4;

    explicit RoleInfo(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~RoleInfo() override;

    void update(const FightRoleBaseVO& role, int diceId);
    void clear();

    int state() const { return state_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    static std::string iconUrl(const FightRoleBaseVO& role);
    // 0.5 x each colour channel + 6.75, alpha unchanged.
    static rt::ColorMatrixFilter CHANGE_BRIGHT();

private:
    void onIcon(const rt::Value& bitmap);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::TextField> skillNameTxt_;
    std::shared_ptr<rt::MovieClip> conditionMc_;
    std::shared_ptr<rt::DisplayObjectContainer> holder_;
    std::shared_ptr<rt::Bitmap> picture_;
    std::string waiting_;
    int state_ = 0;
};
