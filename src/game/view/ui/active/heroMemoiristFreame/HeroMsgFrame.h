#pragma once

#include <array>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class HeroMemoiristVO;
class HeroRelationItem;
class RelationTips;
// The memoir detail panel over the skin's "msgMc": the chosen kind's name
// and description, weapon-kind and tendency marks, ten attribute bars with
// the overall rating, and up to five fates.
class HeroMsgFrame : public rt::Object {
public:
    static constexpr int BARS = 10;
    static constexpr int FATES = 5;

    explicit HeroMsgFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    void show();
    void hide();
    void draw(const std::shared_ptr<HeroMemoiristVO>& entry);

    const std::shared_ptr<HeroMemoiristVO>& shown() const { return shown_; }

    // A tap on one of the shown fates opens its tip under it; false when the
    // tapped object is no shown fate.
    bool showFateTip(const rt::DisplayObject* tapped);

private:
    void onChosen(const rt::Value& entry);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::array<std::shared_ptr<BaseProgressBar>, BARS> bars_;
    std::array<std::shared_ptr<HeroRelationItem>, FATES> fates_;
    std::shared_ptr<HeroMemoiristVO> shown_;
    std::shared_ptr<RelationTips> tips_;
};
