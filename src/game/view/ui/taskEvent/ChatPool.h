#pragma once

#include <memory>
#include <vector>

#include "engine/gpu/Sprite3D.h"
#include "game/view/game/active/BaseRole.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"

// The script pool of a drama chat (doId 7). When the script's root names a
// background picture (bg, under "fight/"), the pool builds the GPU
// background: bg holds the picture bg1, scaled to the stage, and the figures
// of the root's Role children placed at their seats. The pool counts as
// loaded with the script; the pictures go on loading.
class ChatPool : public BaseTaskEventPool {
public:
    static constexpr std::string_view BG_FOLDER = "fight/";

    ChatPool() : BaseTaskEventPool("chat_") {}

    std::shared_ptr<Sprite3D> bg;
    std::shared_ptr<Sprite3D> bg1;
    std::vector<std::shared_ptr<BaseRole>> roleList;

    void loadContent() override;
    void dispose() override;

private:
    void addRole(const rt::XmlNode& role);
};
