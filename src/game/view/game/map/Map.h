#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gpu/Sprite3D.h"
#include "runtime/display/DisplayFwd.h"

class RegVO;
// One region square of the world map: the ground picture, the emblem
// building of the owner's sect and, on the 2D side, the owner's level and
// name. The world map keeps a ring of them and draws a region into the slot
// of its square as the map is dragged.
class Map : public Sprite3D {
public:
    static constexpr int MAP_WIDTH = 256;
    static constexpr int MAP_HEIGHT = 256;
    static constexpr std::string_view URL = "worldMap/";
    static constexpr std::array<std::string_view, 7> GANG_STR = {"0hd", "1wd", "2ts", "3gb",
                                                                 "4xd", "5tm", "6tb"};

    // The ground picture's number, 1 to 16, repeating every 4 regions.
    static int groundOf(int32_t regX, int32_t regY);
    // The names of the pictures the map needs, for the loader.
    static std::string groundUrl(int k);
    static std::string buildingUrl(int sect);

    Map();

    int32_t regX = 0;
    int32_t regY = 0;
    std::shared_ptr<RegVO> regVO;
    double popupX = 0;
    double popupY = 0;
    std::shared_ptr<Sprite3D> ground;
    std::shared_ptr<Sprite3D> building;
    // On the map's 2D container, which moves with the squares.
    std::shared_ptr<rt::Sprite> label;
    std::shared_ptr<rt::TextField> nameTxt;
    // The player's portrait, on the square of the region the player stands
    // in (the region whose owner is that of the current world region).
    std::shared_ptr<rt::Bitmap> mark;

    void update(int32_t x, int32_t y);
    void clear();
    // The square shows a region with an owner (or the central region).
    bool hasBuilding() const { return building->parent() == this; }
    // The name colour of the region's owner, as the map writes it.
    static std::string nameColor(const RegVO& reg);
    static std::string nameHtml(const RegVO& reg);

private:
    void placeMark();
};
