/*
 * Passes the base page a table of two buttons, each with a function id and a window class; the
 * last field, a tab name in SmithyPage, stays empty.
 */
#include "game/view/ui/popup/building/RetreatPage.h"

#include "game/view/ui/active/exchange/ExchangeFrame.h"
#include "game/view/ui/active/retreatFrame/RetreatFrame.h"

RetreatPage::RetreatPage()
    : BaseMyBuildingPopupPage(6,
                              {
                                  {"studyBtn", 20601, FrameClass::of<RetreatFrame>(), {}},
                                  {"exchangeBtn", 30401, FrameClass::of<ExchangeFrame>(), {}},
                              },
                              0) {}
