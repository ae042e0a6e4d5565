#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event/EventName.h"
#include "engine/event/QvEventDispatcher.h"
#include "engine/gpu/PassNode.h"
#include "engine/gpu/PassRecord.h"
#include "engine/gpu/StageValue.h"
#include "runtime/gpu/Context3D.h"

class InteractiveEvent;
class Sprite3D;
class TextureData;
struct Frame;

// The base of every node of the GPU scene tree, and the renderer under it.
//
// The renderer is static: one GPU context, one back buffer, the shared quad
// geometry for `max` quads (corners, texture coordinates, indices) and six
// programs, one per texture kind with and without a colour factor. The scene
// root's per-frame pass drives it:
//
//     DisplayObject3D::beginPass(root);          // empty draw list, counters at 0
//     root->addChildrenUv(Qv3D::STAGE_VALUE);    // walk: collect quads
//     DisplayObject3D::presentList();            // present each node: record its quad
//     if (passRecord.finish(...)) {              // only when it differs from the screen
//         context3D->clear(...);
//         DisplayObject3D::drawRecorded(uvList); // upload coordinates, draw each quad
//         context3D->present();
//     }
//
// During the walk a node that takes part writes its eight texture
// coordinates at `posUVLen`, links itself behind `endDisplay` and counts one
// in `presentNum`; once `presentNum` reaches `max` no further node does.
// presentList then calls `present` of every listed node in walk order, and
// each records quad number `currentPresent` (or nothing) in passRecord and
// counts it, so every node keeps its own slot of the shared buffers. The
// quads are drawn from the record, so a picture already on screen can be
// kept, and drawn again when the window asks ("Redraw") without a walk.
// The list is threaded through the nodes' `next`, so a pass allocates
// nothing.
//
// Context life: create3d asks the context for a device; the first context
// configures the renderer and sends "create_3d" (true) on the hub, an error
// sends "create_3d" (false). A context that is lost and created anew is
// configured again and the textures are reloaded ("re_create_3d"), at once
// when the application is active, else at its next activation.
//
// Nodes are owned by their parent through a shared_ptr (the root by the
// game); a node knows its parent by a plain pointer that the parent clears.
// What the pass reads of a node comes first in it (PassNode): `next`,
// `visible`, `x`, `y` and `stageValue` are declared there.
class DisplayObject3D : public PassNode, public QvEventDispatcher {
public:
    static constexpr EventName CREATE_3D = "create_3d";
    static constexpr EventName RE_CREATE_3D = "re_create_3d";
    // What 16-bit indices can name: four vertices per quad.
    static constexpr int MAX_CAPACITY = rt::gpu::Context3D::MAX_VERTICES / 4;

    // The GPU context; other parts change the blend mode around their draws.
    static inline std::shared_ptr<rt::gpu::Context3D> context3D;
    // Logical scene size and back-buffer size, each rounded up to even.
    static inline int width = 0;
    static inline int height = 0;
    static inline int widthHalf = 0;
    static inline int heightHalf = 0;
    static inline int tWidth = 0;
    static inline int tHeight = 0;
    // Quads one pass can draw: the size of the shared buffers.
    static inline int max = 500;
    // max x 8 texture coordinates, rewritten by every walk.
    static inline std::vector<float> uvList;
    static inline int posUVLen = 0;
    static inline int presentNum = 0;
    static inline int currentPresent = 0;
    static inline DisplayObject3D* startDisplay = nullptr;
    static inline DisplayObject3D* endDisplay = nullptr;
    // A re-created context waits for the application's activation to reload.
    static inline bool needReload = false;
    // The quads of the last pass; what is on screen when it says so.
    static inline PassRecord passRecord;

    // Takes the context and the sizes, listens to its notices and asks it
    // for a device; the answer is "create_3d" on the hub.
    static void create3d(std::shared_ptr<rt::gpu::Context3D> surface, int width, int height, int t_width,
                         int t_height, int max = 500);
    // (Re)configures the renderer on the current context; with a width of 0
    // it keeps the stored sizes.
    static void rendererInit(int width = 0, int height = 0, int t_width = 0, int t_height = 0, int max = 500);
    // Reloads every texture after a re-created context and sends
    // "re_create_3d" when the application is active; otherwise leaves it
    // pending in needReload. Activation calls it again when needReload is set.
    static void reloadTextures();

    // The start of a pass: counters at 0, the draw list holding root alone.
    static void beginPass(DisplayObject3D* root);
    // After the walk: presentList, then drawRecorded. Does nothing when the
    // walk collected no quad.
    static void drawList();
    // Presents every listed node: each records its quad (and plays its
    // frame's sound) without drawing.
    static void presentList();
    // Uploads the texture coordinates and draws the recorded quads.
    static void drawRecorded(std::span<const float> uv);
    // Whether the bottom-most recorded quad that reaches into the area is
    // opaque there and covers all of it: a clear under it would not show.
    static bool opaqueUnder(const rt::gpu::ScissorRect& area);

    // Forgets the context, the sizes and every GPU object; for tests.
    static void resetRenderer();

    ~DisplayObject3D() override { --live_; }
    DisplayObject3D(const DisplayObject3D&) = delete;
    DisplayObject3D& operator=(const DisplayObject3D&) = delete;

    // Nodes of the GPU tree alive in the process, in the tree or not.
    static size_t liveCount() { return live_; }

    std::string name;
    bool mouseEnabled = false;

    Sprite3D* parent() const { return parent_; }

    // The hit test of one touch: whether this node or one below it was hit.
    virtual bool interactive(const std::shared_ptr<InteractiveEvent>& event);
    // The walk: accumulate the state from the parent's, collect a quad.
    virtual void addUv(const StageValue& parentState);
    // The draw loop: draw quad currentPresent, or nothing, and count it.
    virtual void present();
    // The key by which a layer that keeps its children in depth order
    // places the node; none for a node that takes the key of the child
    // before it.
    virtual std::optional<double> depthKey() const { return std::nullopt; }
    // Detaches the node, shows it again and drops every registration.
    void dispose() override;

protected:
    DisplayObject3D() { ++live_; }

    // Bind only what differs from the quad before.
    static void setTextureAt(rt::gpu::Texture* texture);
    static void setProgram(rt::gpu::Program3D* program);
    static rt::gpu::Program3D* programFor(rt::gpu::TextureFormat format, bool tinted);
    // Records frame f of the texture for state s in slot currentPresent.
    static void drawQuad(const TextureData& texture, const Frame& f, const StageValue& s);
    static void drawRecordedQuad(const PassRecord::Quad& quad);
    // The sampling and blending of the quads drawn: nearest for a quad laid
    // texel for pixel, no blending for one laid opaque; back to linear and
    // blending when the pass is drawn.
    static void setLaying(rt::gpu::SamplerFilter filter, bool opaque);
    // Appends a quad with this frame's texture coordinates to the draw list.
    void collectQuad(const Frame& f);

    // The per-touch hit marks of the test under way.
    bool hitMark(int touchPointID) const;
    void setHitMark(int touchPointID, bool hit);

    static inline std::array<float, 16> matrix3D{};
    static inline rt::gpu::Program3D* currentProgram = nullptr;
    static inline rt::gpu::SamplerFilter currentFilter = rt::gpu::SamplerFilter::Linear;
    static inline bool currentOpaque = false;
    static inline std::shared_ptr<rt::gpu::Program3D> rgbaNoSetAlphaProgram;
    static inline std::shared_ptr<rt::gpu::Program3D> rgbaSetAlphaProgram;
    static inline std::shared_ptr<rt::gpu::Program3D> noAlphaAndNoSetAlphaProgram;
    static inline std::shared_ptr<rt::gpu::Program3D> noAlphaAndSetAlphaProgram;
    static inline std::shared_ptr<rt::gpu::Program3D> alphaAndNoSetAlphaProgram;
    static inline std::shared_ptr<rt::gpu::Program3D> alphaAndSetAlphaProgram;
    static inline std::shared_ptr<rt::gpu::VertexBuffer3D> vertexBuffer;
    static inline std::shared_ptr<rt::gpu::VertexBuffer3D> uvBuffer;
    static inline std::shared_ptr<rt::gpu::IndexBuffer3D> indexBuffer;

private:
    friend class Sprite3D;

    static void storeSizes(int width, int height, int t_width, int t_height, int max);
    static void buildBuffers(rt::gpu::Context3D& context);
    static void buildPrograms(rt::gpu::Context3D& context);
    static void onContextCreated(const rt::Value& generation);
    static void onContextLost(const rt::Value& generation);
    static void onContextError(const rt::Value& message);
    // The window composes a frame over the kept picture: draw it again.
    static void onContextRedraw(const rt::Value&);

    // The generation of the context last announced: 0 before the first.
    static inline uint32_t contextGeneration = 0;
    static inline size_t live_ = 0;

    Sprite3D* parent_ = nullptr;
    std::vector<std::pair<int, bool>> interactiveList;
};
