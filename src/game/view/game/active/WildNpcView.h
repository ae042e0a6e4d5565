#pragma once

#include <array>
#include <memory>
#include <utility>

#include "game/view/game/active/BaseRole.h"
#include "runtime/loop/Listener.h"
#include "runtime/text/TextFormat.h"

class MapWildNpcInfo;

// A wild NPC of the world regions: a monster, an adventure point, a key box
// or a partner-equipment box. It stands still in the fixed facing of its
// style, lies "dead" while its record's state is 0, and sorts a tap by the
// record's type and state (onClickS).
//
// Like a player view it leaves the scene outside the screen margins, and it
// drops its record when it is out of range in a region other than the
// player's. NPC views are only drawn in the world scene.
class WildNpcView : public BaseRole {
public:
    static constexpr int KEY_ITEM = 15001;
    static constexpr int MATE_EQUIP_BOX = 40108;

    // The facing each NPC style is drawn in; styles not listed face 6.
    static constexpr std::array<std::pair<int, int>, 19> DIR_LIST = {{{44, 2},
                                                                      {47, 2},
                                                                      {49, 2},
                                                                      {63, 2},
                                                                      {66, 2},
                                                                      {67, 2},
                                                                      {71, 2},
                                                                      {64, 6},
                                                                      {65, 6},
                                                                      {68, 6},
                                                                      {69, 6},
                                                                      {70, 6},
                                                                      {72, 6},
                                                                      {80, 1},
                                                                      {81, 1},
                                                                      {82, 1},
                                                                      {83, 1},
                                                                      {84, 1},
                                                                      {91, 1}}};
    static int dirOf(int styleId);
    static rt::TextFormat TEXT_FORMAT();

    explicit WildNpcView(std::shared_ptr<MapWildNpcInfo> info);
    ~WildNpcView() override;

    std::shared_ptr<MapWildNpcInfo> info;

    void start();
    void onClick() override;
    void dispose() override;
    bool isDisposed() const { return disposed_; }

    // What a tap on that NPC does; the task events call it for the NPC at the
    // player's feet after an automatic walk.
    static void onClickS(const std::shared_ptr<MapWildNpcInfo>& info);
    // The confirm text of a key box or partner-equipment box.
    static std::string boxText(const MapWildNpcInfo& info);
    // What a confirmed box question does: with enough keys, ask the server
    // behind the busy indicator.
    static void openBox(const std::shared_ptr<MapWildNpcInfo>& info);
    static void openMateEquBox(const std::shared_ptr<MapWildNpcInfo>& info);

private:
    static bool hasKeys(const MapWildNpcInfo& info);

    void test(bool dropWhenAway);
    void onUpdate(const rt::Value&);
    void onTile(const rt::Value&);

    bool disposed_ = false;
    rt::Callback onUpdate_;
    rt::Callback onTile_;
};
