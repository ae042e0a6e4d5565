#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;

namespace smithy {
class ItemFrame;
class SmithyTab;
}  // namespace smithy

// The smithy window: six tabs (strengthen, wash, gild, inlay, gem fusion,
// gem change) gated by their function-open ids, the item picker that lists
// what the current tab works on, help with its first-show glow, and the
// take-out of a gem from a socket. Opened by "ui_active_open" with its class;
// an opener that names a tab then calls gotoTag on the host's frame. One
// instance lives for the process, built when its skin movie has loaded.
//
// The window owns the picker's list (smithyData of BagData): it rebuilds it
// when a tab is entered and moves entries between it and the work slot; the
// tabs draw and forge.
class SmithyMainFrame : public ActiveClipFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.SmithyMc";
    static constexpr std::string_view SKIN_FILE = "smithy.skn";
    static constexpr EventName ATTR_UPDATE = "smithy_attr_update";
    static constexpr EventName ADD_SELECT = "add_select";
    static constexpr std::string_view TAG_STREN = "strenTagBtn";
    static constexpr std::string_view TAG_WASH = "washTagBtn";
    static constexpr std::string_view TAG_GILD = "gildTagBtn";
    static constexpr std::string_view TAG_INLAY = "inlayTagBtn";
    static constexpr std::string_view TAG_GEM = "gemTagBtn";
    static constexpr std::string_view TAG_GEM_CHANGE = "changeTagBtn";
    static constexpr int MSG_SPEND = 428;
    static constexpr int MSG_UN_GEM = 993;
    static constexpr int MSG_BAG_FULL = 992;

    // The take-out price dialog's box that stops further prompts, for the run.
    static inline bool isNotPrompt = false;

    explicit SmithyMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SmithyMainFrame() override;

    // Switches to the tab of that clip name now, or at the next show when
    // the skin has not loaded yet.
    void gotoTag(std::string_view tag);

    static std::string skinUrl();

    const std::shared_ptr<smithy::ItemFrame>& itemFrame() const { return itemFrame_; }
    // The tab object of a clip name; null for another name.
    std::shared_ptr<smithy::SmithyTab> tab(std::string_view tag) const;
    // The current tab's clip name.
    const std::string& currentTag() const { return flagTag_; }
    bool isBuilt() const { return built_; }

private:
    struct Tab {
        std::shared_ptr<smithy::SmithyTab> frame;
        int funId;
        // The picker list's kind; 0 for the gem fusion tab, which hides it.
        int listType;
        int helpId;
    };

    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void switchTo(const std::string& tag);
    void gate(const rt::Value& = {});
    void showHelp();
    void onRefresh(const rt::Value&);
    void onAttrUpdate(const rt::Value& entry);
    void onAddSelect(const rt::Value&);
    void onTakeOut(const rt::Value& entry);
    void takeOutGem(const std::shared_ptr<rt::Object>& gem);
    void confirmTakeOut(const std::shared_ptr<rt::Object>& gem, int price, bool box);
    void previewTakeOut(const std::shared_ptr<rt::Object>& gem);
    void listen(bool on);
    const Tab* current() const;

    std::shared_ptr<rt::DisplayObject> bgMc_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<smithy::ItemFrame> itemFrame_;
    std::map<std::string, Tab, std::less<>> tabs_;
    std::string flagTag_{TAG_STREN};
    std::string needGotoTag_;
    bool built_ = false;
};
