#pragma once

#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Value.h"

// A picture of the icon cache scaled to fill a box (80 x 80 unless told),
// centred on its logical point: icon cells, portraits, reward rows.
//
//     icon->setX(44);
//     icon->setY(44);
//     icon->update(itemVO->icon);  // shows when the picture is there
//
// x() and y() are that logical point, which may be set before the picture
// arrives; the drawn position follows whenever the picture or the point
// changes. The widget waits for one picture at a time: asking for another
// drops the earlier wait. Asking for the id it last asked for does nothing.
class IconBitmap : public rt::Bitmap {
public:
    explicit IconBitmap(int boxWidth = 0, int boxHeight = 0);
    ~IconBitmap() override;

    // Calls onComplete once, when the picture is shown (during the call when cached).
    void update(int iconId, rt::Task onComplete = {}, bool isPartner = false);
    void setDisable(bool disable);

    // The logical point; they hide the drawn position of the base on purpose.
    double x() const { return _x; }
    void setX(double x);
    double y() const { return _y; }
    void setY(double y);

    int bitWidth;
    int bitHeight;
    int lostId = 0;
    std::string addEvent;
    rt::Task fun;

private:
    void onLoaded(const rt::Value& bitmap);
    void take(std::shared_ptr<rt::BitmapData> bitmap);
    void stopWaiting();
    void layout();

    double _x = 0;
    double _y = 0;
};
