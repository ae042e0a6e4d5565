#pragma once

// The contract of every full-screen frame and popup, and of the other views
// the layer stack swaps (login screens, fight overlay, world map, ...).
//
// An implementer is constructed with its parent container and loads its skin
// itself; once the skin is there it lays itself out and calls show, so a host
// never calls show on an instance it has just made. show may be called on an
// instance already showing; hide is safe before the skin has loaded and when
// not showing.
//
// Implementers are rt::Object subclasses (display objects or plain objects),
// so the layer stack can hand them to the hub as the payload of its events.
class IChildFrame {
public:
    virtual ~IChildFrame() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void align() = 0;
};
