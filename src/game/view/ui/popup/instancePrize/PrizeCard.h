#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class PrizeVO;

// Card k of the pass prize dice: the prize that face k of the die wins,
// plain until it is won.
class PrizeCard : public rt::Object {
public:
    PrizeCard(std::shared_ptr<rt::MovieClip> skin, int number);
    ~PrizeCard() override;

    // The card as at an opening; its prize as soon as the model holds the
    // dice's list.
    void update();
    void play();
    void showTips(double x, double y);

    int number() const { return number_; }
    bool won() const;
    const std::shared_ptr<PrizeVO>& prizeVo() const { return prizeVo_; }

private:
    void onPrizes(const rt::Value&);
    void fill();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<BaseIcon> icon_;
    std::shared_ptr<PrizeVO> prizeVo_;
    int number_ = 0;
    bool waiting_ = false;
};
