#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PrizeVO;
// How an offer of a daily-task window looks, the elder's and the guild's
// alike: the task's name in its quality's colour, its goal, its three
// rewards and its picture. Each tile reads its own task and reward tables
// and hands the plain values here; the tile owns its look, which owns the
// picture and the wait for its icon.
class TaskOfferLook : public rt::Object {
public:
    static constexpr std::string_view ICON_FOLDER = "roleImage/dailyTaskSwf/";

    // The texts and the picture's holder take no touches, so a tap reaches
    // the tile's buttons.
    explicit TaskOfferLook(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~TaskOfferLook() override;

    // name is the table's text (escaped here); goal is markup already;
    // rewards null, or shorter than three, leaves the missing ones blank.
    void drawTexts(const std::string& name, const std::string& goal,
                   const std::vector<std::shared_ptr<PrizeVO>>* rewards, int quality);
    // Loads the task's picture into the holder, in place of any still awaited.
    void showIcon(int icon);
    // Stops waiting for a picture; the one shown stays.
    void cancelIcon();
    // Stops waiting and takes the picture shown away.
    void hideIcon();

    // The action clip's frame for the offer's state: 1 accept, 2 in
    // progress, 3 goal reached (an offer in progress whose count is met),
    // 4 done; anything else shows 1.
    static int actionFrame(int state, bool goalReached);

private:
    void onIcon(const rt::Value& bitmap);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Bitmap> picture_;
    std::string waiting_;
};
