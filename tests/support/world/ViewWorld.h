#pragma once

#include "game/Main.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/boss/BossManager.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/info/InfoEvent.h"
#include "game/view/info/ModelReactions.h"
#include "game/view/system/SystemError.h"
#include "game/view/system/SystemNotice.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ActiveLoader.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/RealmFrame.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/effect/EffectManager.h"
#include "game/view/ui/effect/GoHomeBar.h"
#include "game/view/ui/effect/Place.h"
#include "game/view/ui/fixed/marqueeFrame/MarqueeFrame.h"
#include "game/view/ui/login/createRole/LoadXml.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/fightPowerPopup/FightPowerNumberPopup.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"
#include "game/view/ui/popup/task/TaskPopup.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "game/view/ui/tips/BaseTips.h"
#include "game/view/ui/tips/CasualTxt.h"
#include "game/view/ui/tips/DragManager.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/SmallTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "support/world/ModelWorld.h"
#include "support/world/WorldTest.h"

// The whole game world as a new process has it: the start-up, the layer
// stack and the view singletons, then the models and the engine below
// (ModelWorld). View tests use it.
//
// The views go first, the layer stack before the screens it holds, so no
// screen's teardown finds the models or the hub already gone under it.
class ViewWorld {
public:
    static void reset();
};

using ViewWorldTest = WorldTest<ViewWorld>;
