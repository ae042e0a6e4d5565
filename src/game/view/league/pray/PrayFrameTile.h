#pragma once

#include <memory>
#include <string>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class PrayLogVO;
// One row of a shrine log: how long ago, who (in the colour of the camp),
// which grade was offered and what it gained. An author who is no longer a
// member is looked up by uid; the answer fills the row unless it shows
// another entry by then. The item a row shows is the entry's place in the
// log of its kind.
class PrayFrameTile : public BaseUiTile {
public:
    static constexpr int PRAY_DID_MSG = 508;
    static constexpr int INCENSE_DID_MSG = 509;
    static constexpr int PRAY_GAIN_MSG = 510;
    static constexpr int INCENSE_GAIN_MSG = 511;

    ~PrayFrameTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    // The row's markup for an entry of kind by the named author of camp;
    // the author's name is escaped.
    static std::string textOf(const PrayLogVO& vo, int kind, const std::string& name, int camp);

    int iType = 1;

private:
    void onRole(const rt::Value& record);
    void stopLookup();

    std::shared_ptr<rt::TextField> txt_;
    std::shared_ptr<PrayLogVO> vo_;
    std::string lookup_;
};
