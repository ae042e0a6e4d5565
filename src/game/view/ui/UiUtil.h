#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "runtime/display/DisplayFwd.h"

// Rows of buttons that the function-open rules show or hide: a closed
// function's button leaves the skin and the open ones close up from the left
// in slot order.
//
//     UiUtil::funOpenUpdateForHide(firstX, 15, {{10501, {"styleBtn", 0}}, {10502, {"byBtn", 1}}}, skin);
//
// A button taken off its skin is kept here, by skin, so a later call can put
// it back once its function opens; what is kept goes with the skin.
class UiUtil {
public:
    // Function id -> (instance name in the skin, slot 0, 1, 2, ...).
    using ButtonList = std::map<int, std::pair<std::string, int>>;

    static void funOpenUpdateForHide(double startX, double gap, const ButtonList& btnList,
                                     const std::shared_ptr<rt::DisplayObjectContainer>& skin);

private:
    struct Taken {
        std::weak_ptr<rt::DisplayObjectContainer> skin;
        std::map<std::string, std::shared_ptr<rt::DisplayObject>> buttons;
    };

    static std::shared_ptr<rt::DisplayObject> findButton(Taken& taken, rt::DisplayObjectContainer& skin,
                                                         const std::string& name);
    static Taken& takenOf(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    static inline std::map<const rt::DisplayObjectContainer*, Taken> taken_;
};
