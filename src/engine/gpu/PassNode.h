#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/gpu/StageValue.h"

class DisplayObject3D;
class TextureData;
struct Frame;

// What the per-frame pass reads and writes of a node of the GPU scene tree,
// laid at the start of the node. A scene of a few hundred players outgrows
// the processor's cache, and each node then costs the pass every memory line
// it touches: as the first base of DisplayObject3D, and the first with a
// virtual table, this part holds the table's pointer and the walk's fields
// in the node's first four lines (nodes begin on a line), ahead of the event
// dispatcher and of the fields that only a change, a touch or a name reads.
//
// Only Sprite3D derives from DisplayObject3D, so a sprite's walk state lives
// here too; each field keeps its class's meaning (see DisplayObject3D and
// Sprite3D) and its access.
class alignas(64) PassNode {
public:
    // The lines a node's pass fields fill, for asking for them ahead.
    static constexpr size_t LINES = 4;

    virtual ~PassNode() = default;

    // DisplayObject3D's: the next node of the current pass's draw list
    // (meaningless outside a pass), then its state.
    DisplayObject3D* next = nullptr;
    bool visible = true;

protected:
    bool isPlaying_ = false;
    bool needPlayEnd = false;
    bool needMinMax = false;

public:
    // Sprite3D's, relative to the parent.
    int totalFrame = 0;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;
    double playSpeed = 1;  // not below 0
    // DisplayObject3D's: the state the last walk combined.
    StageValue stageValue;

protected:
    // Sprite3D's: its texture, play head, frames and children.
    std::shared_ptr<TextureData> textureData;
    double _currentFrame = 0;
    // The frame the next pass draws, and the one the last pass drew.
    const Frame* frame = nullptr;
    const Frame* loasFrame = nullptr;
    std::vector<std::shared_ptr<DisplayObject3D>> childList;

    PassNode() = default;
    PassNode(const PassNode&) = delete;
    PassNode& operator=(const PassNode&) = delete;
};

static_assert(sizeof(PassNode) == PassNode::LINES * 64, "the pass fields of a node grew past their lines");
