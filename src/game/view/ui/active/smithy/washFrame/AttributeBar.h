#pragma once

#include <memory>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class EquVO;

namespace smithy {

// One washable attribute of the piece in the wash tab: its name as a
// picture, the washed value against the most the wash can give, and after a
// wash the change it proposes, with the bar sliding to the new value.
class AttributeBar {
public:
    explicit AttributeBar(std::shared_ptr<rt::DisplayObjectContainer> skin);

    // index 1 to 5: life, outer attack, inner attack, outer defence, inner defence.
    void update(const EquVO& equVO, int index);
    // The five values a wash answered, life first.
    void updateWashValue(const rt::Value& data);
    void hide();

    int index = 0;
    std::shared_ptr<rt::TextField> attValueTxt;

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> attrMc_;
    std::shared_ptr<rt::TextField> attTxt_;
    BaseProgressBar bar_;
    int current_ = 0;
    int max_ = 0;
};

}  // namespace smithy
