#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/popup/npc/BaseNpcDialog.h"
#include "runtime/value/Value.h"

// The activity NPC's dialog: the lottery, the quiz and gift codes, each
// button shown and labelled from the ticket model's answer to the show
// request, which opens the dialog.
class WRQiuziFrame : public BaseNpcDialog {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.WRQiuziMc";
    static constexpr int PORTRAIT = 9999996;

    // The quiz NPC's movie, which the quiz and gift-code windows share.
    static std::string URL();
    // Shows the dialog through the popup host.
    static void open();
    // The HTML label of a button: its title and its state in brackets.
    static std::string label(int titleMsg, const std::string& state);

    explicit WRQiuziFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);

protected:
    void draw() override;
    std::string portraitName() const override { return {}; }
    bool onButton(std::string_view name) override;
    void close() override;

private:
    void drawButton(std::string_view button, std::string_view field, bool visible, int titleMsg,
                    const std::string& state);
};
