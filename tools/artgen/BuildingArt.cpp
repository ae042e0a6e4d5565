// The buildings of the demo world's building table, "building/" + id, drawn
// by type (the house of a main hall, a smithy, an inn, ... and the NPC
// stands, guardian animals and workshop plots) in the tier the id's last
// digit names: higher tiers are taller and brighter, and carry as many dots
// on the roof. The art holds no text, as a building may stand mirrored (its
// table row's or its cell's reverse flag). Each stands with its foot on the
// centre of its cell.
#include <cstdint>
#include <string>
#include <utility>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Atlas.h"
#include "Canvas.h"

namespace artgen {

namespace {

// Art id and building type, as the demo world's building table lists them
// (the last: the own home's lottery seller and the guild station's
// housekeeper, hall, shrine, escort hall and own workshop).
constexpr std::pair<int, int> BUILDINGS[] = {
    {1001, 13},     {1002, 14},     {1003, 15},     {1007, 19},     {1019, 19},     {1400, 14},
    {1500, 15},     {1201, 12},     {2001, 0},      {700001, 2},    {700002, 2},    {700003, 2},
    {700004, 2},    {700005, 2},    {800001, 3},    {800002, 3},    {800003, 3},    {800004, 3},
    {800005, 3},    {900001, 4},    {900002, 4},    {900003, 4},    {900004, 4},    {900005, 4},
    {1000031, 1},   {1000032, 1},   {1000033, 1},   {1000034, 1},   {1000035, 1},   {1100001, 5},
    {1100002, 5},   {1100003, 5},   {1100004, 5},   {1100005, 5},   {1200001, 6},   {1200002, 6},
    {1200003, 6},   {1200004, 6},   {1200005, 6},   {1300001, 11},  {1400001, 10},  {1500001, 2},
    {1500002, 3},   {1500003, 4},   {1500004, 5},   {1500005, 10},  {1500006, 11},  {1600004, 6},
    {2000001, 3},   {2000002, 3},   {2000003, 3},   {2000004, 3},   {2000005, 3},   {2000006, 3},
    {2000031, 1},   {2000032, 1},   {2000033, 1},   {2000034, 1},   {2000035, 1},   {2100001, 2},
    {2100002, 2},   {2100003, 2},   {2100004, 2},   {2100005, 2},   {2100006, 2},   {2200001, 4},
    {2200002, 4},   {2200003, 4},   {2200004, 4},   {2200005, 4},   {2200006, 4},   {2300001, 5},
    {2300002, 5},   {2300003, 5},   {2300004, 5},   {2300005, 5},   {2300006, 5},   {2400001, 6},
    {2400002, 6},   {2400003, 6},   {2400004, 6},   {2400005, 6},   {2400006, 6},   {2500001, 10},
    {2500002, 10},  {2600001, 11},  {2600002, 11},  {3000031, 1},   {3000032, 1},   {3000033, 1},
    {3000034, 1},   {3000035, 1},   {4000031, 1},   {4000032, 1},   {4000033, 1},   {4000034, 1},
    {4000035, 1},   {4700001, 2},   {4700002, 2},   {4700003, 2},   {4700004, 2},   {4700005, 2},
    {5000029, 10},  {5000031, 1},   {5000032, 1},   {5000033, 1},   {5000034, 1},   {5000035, 1},
    {5040001, 29},  {5040002, 30},  {5040003, 31},  {5040004, 32},  {6000031, 1},   {6000032, 1},
    {6000033, 1},   {6000034, 1},   {6000035, 1},   {11100002, 23}, {11100006, 34}, {11100007, 35},
    {11100008, 36}, {11100009, 37}, {11100010, 38}, {11100011, 34}, {11100012, 34}, {11500006, 11},
    {41400001, 10}, {41500001, 2},  {51300001, 11}, {51500006, 11}, {1700, 17},     {11100016, 16},
    {11100022, 22}, {11100024, 24}, {11100025, 25}, {11100033, 33},
};

uint32_t toneOf(int type) {
    constexpr uint32_t tones[] = {0x8a5a3a, 0x9a3a2a, 0x5a5a6a, 0x8a6a2a, 0x3a7a5a,
                                  0x4a8a3a, 0x6a4a8a, 0x7a7a7a, 0x2a6a8a, 0xaa6a2a};
    return tones[type % 10];
}

class BuildingArt : public ArtFamily {
public:
    std::string_view name() const override { return "buildings"; }

    void make(ArtOutput& out) const override {
        for (const auto& [id, type] : BUILDINGS) {
            const int tier = id % 10 == 0 ? 1 : id % 10;
            const int w = type == 0 ? 96 : 160;
            const int h = type == 0 ? 64 : 120 + 20 * tier;
            Canvas c(w, h, true);
            if (type == 0) {
                c.ellipse(0, 0, w, h, 0x3a6a2a, 0.9);  // a bush
            } else {
                c.rect(16, h / 3, w - 32, h - h / 3 - 8, toneOf(type));
                c.roundRect(4, 8, w - 8, h / 3, 10, 0x3a2a2a);
                c.frame(0xf0d9a0, 2);
                c.pips(tier, 8 + h / 6.0, 12, 0xffffff);
            }
            Atlas::single(out, ArtOutput::Place::Archive, "building/" + std::to_string(id), c, -w / 2,
                          -(h - 8));
        }
    }
};

const ArtFamily::Registrar<BuildingArt> registered;

}  // namespace

}  // namespace artgen
