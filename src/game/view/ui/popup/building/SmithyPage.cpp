/*
 * Passes the base page a table of six buttons that all open SmithyMainFrame. The rows differ in
 * the function id, 20201 to 20206, and in the tab button name handed along, so a changed tab name
 * in the smithy window must be changed here too.
 */
#include "game/view/ui/popup/building/SmithyPage.h"

#include "game/view/ui/active/smithy/SmithyMainFrame.h"

SmithyPage::SmithyPage()
    : BaseMyBuildingPopupPage(2,
                              {
                                  {"addBtn", 20201, FrameClass::of<SmithyMainFrame>(), "strenTagBtn"},
                                  {"washBtn", 20202, FrameClass::of<SmithyMainFrame>(), "washTagBtn"},
                                  {"inlayBtn", 20203, FrameClass::of<SmithyMainFrame>(), "inlayTagBtn"},
                                  {"gemUpBtn", 20204, FrameClass::of<SmithyMainFrame>(), "gemTagBtn"},
                                  {"gemChangeBtn", 20205, FrameClass::of<SmithyMainFrame>(), "changeTagBtn"},
                                  {"gildBtn", 20206, FrameClass::of<SmithyMainFrame>(), "gildTagBtn"},
                              },
                              0) {}
