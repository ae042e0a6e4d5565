#pragma once

#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Value.h"

// A picture of the icon cache at its own size, smoothed: server names,
// banners and other pictures whose art is drawn to size. Unlike IconBitmap
// every update takes the picture again (the same id included), and id 0
// shows nothing. It waits for one picture at a time.
class IconPic : public rt::Bitmap {
public:
    IconPic() = default;
    ~IconPic() override;

    void update(int iconId, rt::Task onComplete = {});
    void setDisable(bool disable);

    std::string addEvent;
    rt::Task fun;

private:
    void onLoaded(const rt::Value& bitmap);
    void take(std::shared_ptr<rt::BitmapData> bitmap);
    void stopWaiting();
};
