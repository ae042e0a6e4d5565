#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class MakeDrugTableVO;
class Touch;

namespace pharmacy {

// The pharmacy's detail panel ("attrMc"): the chosen recipe's drug, its
// description, the number to make with its herb cost, and the refine
// button. The number steps by taps on "prevBtn" and "nextBtn", and repeats
// faster and faster while one is held; it wraps between 1 and what the
// herbs cover.
class AttrFrame : public rt::Object {
public:
    static constexpr EventName ATTR_SHOW_SUCCESS_EFFECT = "pharmacy_attr_show_success_effect";
    static constexpr int NOT_LEARNED_MSG = 943;
    static constexpr int NO_HERBS_MSG = 944;
    static constexpr int OBTAINED_MSG = 99991;
    static constexpr double HOLD_MS = 300;
    static constexpr double FIRST_GAP = 4;

    // The payload of PrescriptionList::ATTR_UPDATE.
    class Row : public rt::Object {
    public:
        explicit Row(std::shared_ptr<MakeDrugTableVO> r) : row(std::move(r)) {}
        std::shared_ptr<MakeDrugTableVO> row;
    };
    // The payload of ATTR_SHOW_SUCCESS_EFFECT: what runs when it has played.
    class Done : public rt::Object {
    public:
        explicit Done(std::function<void()> fn) : run(std::move(fn)) {}
        std::function<void()> run;
    };

    AttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
              std::shared_ptr<rt::DisplayObjectContainer> frameSkin);
    ~AttrFrame() override;

    void update(const std::shared_ptr<MakeDrugTableVO>& row);
    void refine(std::function<void()> callBackFun);
    void clear();
    void start();
    void stop();
    int getNumTextNum() const;
    int maxMakeNum() const;
    void updateNum(int num);
    void showTips();
    void step(bool up);

    const std::shared_ptr<MakeDrugTableVO>& row() const { return row_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onClick(const rt::Value& target);
    void onBegin(const rt::Value& target);
    void onEnd(const rt::Value&);
    void onHold();
    void onEnterFrame(const rt::Value&);
    void stopRepeat();
    void setRefineEnabled(bool on);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> frameSkin_;
    std::shared_ptr<rt::TextField> numTxt_;
    std::shared_ptr<rt::TextField> spendTxt_;
    std::unique_ptr<BaseIcon> icon_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<MakeDrugTableVO> row_;
    rt::RunLoop::Id holdTimer_ = 0;
    bool holdUp_ = false;
    bool repeating_ = false;
    double gap_ = FIRST_GAP;
    int frames_ = 0;
};

}  // namespace pharmacy
