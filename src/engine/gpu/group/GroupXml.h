#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "runtime/value/Result.h"

// A composite animation's description, read from its XML: named child
// sprites with their images and starting values, and a timeline of numbered
// frames on which tweens move the children and play switches start or stop
// their own animations.
//
//     <Group totalFrames="20">
//       <Sprite name="cloud" x="0" y="40" a="1" r="0" sx="1" sy="1" isPlay="1" imagePath="cloud.xml"/>
//       <Tween name="cloud" start="1" end="20" x="300" y="40" a="1" r="0" sx="1" sy="1"/>
//       <Play name="cloud" frame="20" isPlay="0"/>
//     </Group>
//
// Attributes that are absent read as 0. Image paths are relative to the
// description's folder and must stay inside the asset folders; a description
// naming one outside, or holding more than the limits below, is refused.
class GroupXml {
public:
    static constexpr int MAX_FRAMES = 100000;
    static constexpr int MAX_ELEMENTS = 4096;
    static constexpr double MAX_COORD = 1e6;

    // Starting values of a child, or one tween of one child: x to sy are the
    // tween's end values, tx to tsy its start values when needSetStart.
    struct Value {
        int x = 0;
        int y = 0;
        double a = 0;
        int r = 0;
        double sx = 0;
        double sy = 0;
        bool isPlayer = false;
        int end = 0;
        bool needSetStart = false;
        int tx = 0;
        int ty = 0;
        double ta = 0;
        int tr = 0;
        double tsx = 0;
        double tsy = 0;
    };
    struct Child {
        std::string name;
        Value init;
        std::string imageUrl;  // resolved against the description's folder
    };

    // url is where the description came from; its folder anchors image paths.
    static rt::Result<GroupXml> read(std::span<const uint8_t> bytes, const std::string& url);

    int totalFrames = 0;
    std::vector<Child> sprites;                          // document order
    std::map<int, std::map<std::string, Value>> tweens;  // start frame -> name -> tween
    std::map<int, std::map<std::string, bool>> plays;    // frame -> name -> plays
};
