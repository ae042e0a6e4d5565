#pragma once

#include <string_view>

#include "engine/event/EventName.h"

// The busy indicator as the models ask for it: a model that waits for an
// answer and must keep the player's touches off meanwhile raises these
// events, and the indicator on the view side shows, hides or relabels
// itself at once. The dispatch is synchronous, so the indicator changes
// exactly where the model's call stands, and shows stay counted as the
// indicator counts them:
//
//     BusyIndicator::show(0);   // blocks input, shows nothing
//     ...                       // the request and its answer
//     BusyIndicator::hide();
class BusyIndicator {
public:
    // Payload: the backdrop's alpha.
    static constexpr EventName SHOW = "busy_indicator_show";
    static constexpr EventName HIDE = "busy_indicator_hide";
    // Payload: the text under the spinner.
    static constexpr EventName TEXT = "busy_indicator_text";

    static void show(double alpha);
    static void hide();
    static void setTxt(std::string_view text);
};
