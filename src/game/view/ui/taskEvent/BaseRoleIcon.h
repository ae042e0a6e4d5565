#pragma once

#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/value/Value.h"

// A story figure's portrait in the drama chat and the choice screens: a
// smoothed bitmap of "roleImage/chatRoleSwf/" + id + ".png" from the icon
// cache. A portrait keeps what it shows until a new picture arrives, so a
// line that names no figure (id 0) leaves the previous one, and one whose
// picture never comes leaves that side as it was.
class BaseRoleIcon : public rt::Bitmap {
public:
    static constexpr std::string_view FOLDER = "chatRoleSwf/";

    // The portrait picture's address.
    static std::string urlOf(int id);

    int id = 0;
    std::string url;

    void setup(int value);
    // Darkens the portrait of the figure that listens.
    void setBlack(bool black);
    // Stops waiting for a picture asked for; the one shown stays.
    void clear();

private:
    void onIcon(const rt::Value& bitmap);

    std::string waiting_;
};
