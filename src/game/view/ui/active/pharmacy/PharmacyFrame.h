#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PrescriptionList;
class Touch;

namespace pharmacy {
class AttrFrame;
}

// The pharmacy's full-screen frame: the recipes of one drug kind at a time
// (recovery, gain, attribute) in pages of twelve, learned ones first, the
// detail panel of the chosen recipe where drugs are refined from herbs, and
// the herb stock. Every showing starts on the recovery kind with nothing
// chosen; the help button glows at the first opening of each role.
class PharmacyFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.PharmacyMc";
    static constexpr std::string_view SELECTED_CLASS = "asset.ui.active.pharmacyMc.SelectedMc";
    static constexpr int HELP_ID = 112001;

    explicit PharmacyFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PharmacyFrame() override;

    static std::string skinUrl();

    void showSelectMc(const std::shared_ptr<rt::DisplayObjectContainer>& button);

    int kind() const { return kind_; }
    const std::shared_ptr<PrescriptionList>& list() const { return list_; }
    const std::shared_ptr<pharmacy::AttrFrame>& attr() const { return attr_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void redraw();
    void writeDrug();
    void setKind(int kind, int arrowFrame, std::string_view tab);
    void onClick(const rt::Value& target);
    void onDrug(const rt::Value&);
    void onLearned(const rt::Value&);
    void onAttr(const rt::Value& row);
    void help();

    std::shared_ptr<rt::DisplayObject> selectMc_;
    std::shared_ptr<rt::DisplayObjectContainer> tab_;
    std::shared_ptr<PrescriptionList> list_;
    std::shared_ptr<pharmacy::AttrFrame> attr_;
    std::shared_ptr<Touch> touch_;
    int kind_ = 3;
};
