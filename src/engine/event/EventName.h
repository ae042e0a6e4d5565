#pragma once

#include <string_view>

// The declared form of a hub event name. The hub matches listeners to
// dispatches by text alone, so each name is one constant of this type,
// declared by the class that dispatches the event (or the model it belongs
// to), and every listener names that constant:
//
//     class BagData {
//     public:
//         static constexpr EventName UPDATE = "bag_data_update";
//     };
//     EventManager::addEventListener(BagData::UPDATE, rt::listener(this, &BagFrame::onBag));
//
// A key made of a prefix and an id (a codec's reply per message type) comes
// from one function of the prefix's class, such as `eventOf(type)`. The
// events check (cmake/CheckEvents.py) finds the names by this declaration and
// refuses a text defined twice or written anywhere else.
using EventName = std::string_view;
