#pragma once

// The way to the activity keeper of the neutral valley, for the lottery and
// quiz notices: from the valley the dialog is asked for at once; from
// anywhere else the role stops, flies to the valley behind its loading
// screen and asks there. With busy, the indicator covers the whole way and
// goes with the dialog's answer, a refused teleport or the time-out.
class ActivityTeleport {
public:
    static void open(bool busy);
};
