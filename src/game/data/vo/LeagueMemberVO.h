#pragma once

#include <memory>

#include "game/data/vo/BaseRoleVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One guild member or applicant, from its 9-element positional form. The
// model keeps one record per uid and reads pushes into it, so every list
// that holds it sees the change.
class LeagueMemberVO : public rt::Object {
public:
    static constexpr size_t SERVER_SIZE = 9;

    int leaguePay = 0;
    // Key of the member level table.
    int memberLv = 0;
    int memberContribute = 0;
    // 1 ordinary member to 5 leader.
    int positionLv = 0;
    // 1 member, 2 applicant.
    int memberState = 0;
    bool isGetPay = false;
    // Learn points a day; 0 for none.
    int pay = 0;
    // What is left to spend in the guild shop and the shrine.
    int currentContribute = 0;
    std::shared_ptr<BaseRoleVO> baseRoleVO;

    int uid() const { return baseRoleVO ? baseRoleVO->uid : 0; }

    static bool isServerForm(const rt::Value& arr);
    static std::shared_ptr<LeagueMemberVO> serverDataToVO(const rt::Value& arr,
                                                          std::shared_ptr<LeagueMemberVO> vo = nullptr);
};
