#pragma once

// The classes of the display list, declared for headers that only hold
// pointers or references to them, so that a header names what it needs in one
// line instead of declaring each class again.
namespace rt {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class InteractiveObject;
class Loader;
class MovieClip;
class Shape;
class Sprite;
class Stage;
class TextField;
}  // namespace rt
