// The bag's item icons: "icon/" + id + ".png" for the items of the demo
// bag, each a tile in its item kind's colour with a sign of the kind and the
// id, so a cell shows at a glance what it holds.
#include <cstdint>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "Canvas.h"

namespace artgen {

namespace {

struct ItemIcon {
    int id;
    const char* sign;
    uint32_t tone;
};

// The icon ids of the demo item table (tools/devserver/demo/bag.json) and
// the pay-back page's prize icons; the low ids belong to the reward icons.
constexpr ItemIcon ICONS[] = {
    {2101, "药", 0xa83a2e},   {801, "方", 0x6a4a2a},    {11001, "丹", 0x2e8a6a},  {11002, "丹", 0x2e6a8a},
    {13001, "金", 0xb8921a},  {13005, "铁", 0x5a5a6a},  {15001, "图", 0x3a5aa8},  {31001, "礼", 0xc8402a},
    {32001, "片", 0x7a5aae},  {41001, "书", 0x8a6a2a},  {61001, "石", 0xc82a4a},  {91001, "卷", 0x2a8aa8},
    {101001, "证", 0x9a2eae}, {121001, "骰", 0x4a4a4a}, {127001, "扩", 0x2e8a1e}, {131001, "银", 0x8a8a8a},
    {130000, "饲", 0x6a8a2e}, {130001, "疗", 0x2e7a7a}, {631001, "返", 0xc8922a}, {631004, "返", 0x2e8ac8},
    {631007, "返", 0xae2e8a},
};

// The icon ids of the demo equipment table (tools/devserver/demo/equipment.json):
// bronze pieces for the eight slots, then the fine iron sword.
constexpr ItemIcon EQU_ICONS[] = {
    {1001, "盔", 0x9a6a3a}, {1002, "甲", 0x9a6a3a}, {1003, "剑", 0x9a6a3a},
    {1004, "膝", 0x9a6a3a}, {1005, "链", 0x9a6a3a}, {1006, "戒", 0x9a6a3a},
    {1007, "带", 0x9a6a3a}, {1008, "鞋", 0x9a6a3a}, {1009, "剑", 0x4a6a8a},
};

class ItemIconArt : public ArtFamily {
public:
    static constexpr int SIDE = 64;

    std::string_view name() const override { return "item icons"; }

    void make(ArtOutput& out) const override {
        for (const ItemIcon& item : ICONS) put(out, item);
        for (const ItemIcon& item : EQU_ICONS) put(out, item);
    }

private:
    static void put(ArtOutput& out, const ItemIcon& item) {
        Canvas icon(SIDE, SIDE);
        icon.roundRect(2, 2, SIDE - 4, SIDE - 4, 12, item.tone);
        icon.roundRect(8, 8, SIDE - 16, SIDE - 16, 8, 0xffffff, 0.18);
        icon.label(item.sign, 28, 0xffffff);
        out.put(ArtOutput::Place::Archive, "icon/" + std::to_string(item.id) + ".png", icon.png());
    }
};

const ArtFamily::Registrar<ItemIconArt> registered;

}  // namespace

}  // namespace artgen
