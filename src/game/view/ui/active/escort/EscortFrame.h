#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/escort/EscortData.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class DigitalButting;
class EscortCaseItemTableVO;
class EscortPiecesFrame;
class Touch;
// The escort mission window, opened by EscortMainFrame on a mission list:
// the missions offered in their slots, a detail panel for the tapped one
// with the guild's gain at the current escort hall level, the runs left
// today and the accept button. The accepted run opens the run window
// through the router. The window asks for the list again on every show, so
// its slots are filled from a list built with its own slot count.
class EscortFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.EscortMc";
    static constexpr int HELP_ID = 116001;
    static constexpr int ESCORT_HALL = 25;

    // The number of mission slots the skin holds, 0 until the window has
    // been built; the model fills that many missions.
    static inline int& epLen = EscortData::epLen;
    static inline std::shared_ptr<EscortCaseItemTableVO> rightSelectData;
    static inline bool isOverLevel = false;

    explicit EscortFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~EscortFrame() override;

    static std::string skinUrl();

    void update(const rt::Value& = {});

    bool isShowing() const { return showing_; }
    const std::vector<std::shared_ptr<EscortPiecesFrame>>& pieces() const { return pieces_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void onClick(const rt::Value& target);
    void select(size_t n);
    void accept();
    void help();
    void updateSurplusNumber(const rt::Value& = {});
    void onFinish(const rt::Value&);
    void onSurplusOver(const rt::Value&);
    void removeMarker();
    std::shared_ptr<rt::DisplayObjectContainer> selectMc() const;
    std::shared_ptr<rt::MovieClip> acceptBtn() const;

    std::vector<std::shared_ptr<EscortPiecesFrame>> pieces_;
    std::shared_ptr<DigitalButting> digits_;
    std::shared_ptr<rt::DisplayObject> marker_;
    std::unique_ptr<BaseProgressBar> bar_;
    std::shared_ptr<Touch> touch_;
    bool listening_ = false;
};
