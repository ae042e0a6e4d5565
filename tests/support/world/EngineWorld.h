#pragma once

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/GcManager.h"
#include "engine/manager/SoftKeyboardManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/Debug.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/ui/drag/DragIcon.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/StaticPath.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "support/world/WorldTest.h"

// The engine's statics as a new process has them: the managers, the GPU
// scene's renderer and sizes, the stage's size, the skin classes, the
// folders (storage and documents in a scratch folder of the case's own) and
// the log, then the hub and the run loop on its virtual clock at 0.
//
// The hub and the loop go last: the managers' resets take their own
// listeners and timers off them, and whatever a layer above left there
// (a model's listener, a posted flush) is dropped with them.
class EngineWorld {
public:
    static void reset();
    // Points the storage and documents folders at a fresh scratch folder
    // (the install folder stays as the environment gives it), so nothing a
    // case stores reaches the user's own folders or the next case.
    static void useScratchFolders();
};

using EngineWorldTest = WorldTest<EngineWorld>;
