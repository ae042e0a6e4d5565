#pragma once

#include <array>
#include <memory>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class GemLvUpTableVO;

namespace smithy {

class GemIcon;

// The fusion tab's list: the gems of one colour, levels 2 to 10, whose
// recipe the player has learned, in level order over the parts "icon_1" to
// "icon_9". It also holds the gem ids of every colour by level, which the
// gem change tab reads.
class GemList : public rt::Object {
public:
    using Ids = std::array<int, 10>;
    static constexpr int RED_GEM_TYPE = 1;
    static constexpr int GREEN_GEM_TYPE = 2;
    static constexpr int YELLOW_GEM_TYPE = 3;
    static constexpr int BLUE_GEM_TYPE = 4;
    static constexpr int PURPLE_GEM_TYPE = 5;
    static constexpr int ICON_ALL_NUM = 9;
    static constexpr Ids RED_GEM_TABLE_ID{61001, 61002, 61003, 61004, 61005,
                                          61006, 61007, 61008, 61009, 61010};
    static constexpr Ids GREEN_GEM_TABLE_ID{62001, 62002, 62003, 62004, 62005,
                                            62006, 62007, 62008, 62009, 62010};
    static constexpr Ids YELLOW_GEM_TABLE_ID{63001, 63002, 63003, 63004, 63005,
                                             63006, 63007, 63008, 63009, 63010};
    static constexpr Ids BLUE_GEM_TABLE_ID{64001, 64002, 64003, 64004, 64005,
                                           64006, 64007, 64008, 64009, 64010};
    static constexpr Ids PURPLE_GEM_TABLE_ID{65001, 65002, 65003, 65004, 65005,
                                             65006, 65007, 65008, 65009, 65010};
    // By colour number; entry 0 is empty.
    static constexpr std::array<Ids, 6> allTypeGemArray{Ids{},
                                                        RED_GEM_TABLE_ID,
                                                        GREEN_GEM_TABLE_ID,
                                                        YELLOW_GEM_TABLE_ID,
                                                        BLUE_GEM_TABLE_ID,
                                                        PURPLE_GEM_TABLE_ID};

    explicit GemList(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~GemList() override;

    void update(int type);
    // The entry under a tapped part; false when it is none.
    bool touchClick(const std::shared_ptr<rt::DisplayObject>& target);
    void clearSelect();

    const std::vector<std::shared_ptr<GemIcon>>& icons() const { return icons_; }

private:
    std::vector<std::shared_ptr<GemIcon>> icons_;
    std::shared_ptr<rt::DisplayObject> selected_;
};

}  // namespace smithy
