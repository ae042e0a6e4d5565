#include "engine/gpu/DisplayObject3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/event/EventManager.h"
#include "engine/gpu/Qv3D.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/Frame.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/gpu/util/Prefetch.h"
#include "engine/gpu/util/Program3DSource.h"
#include "runtime/io/Log.h"

using rt::gpu::Context3D;
using rt::gpu::ProgramType;
using rt::gpu::TextureFormat;

namespace {

int even(int v) {
    return v <= 0 ? 0 : v + (v & 1);
}

void report(const rt::gpu::Status& status, std::string_view what) {
    if (!status) rt::log("gpu", std::string(what) + ": " + status.error());
}

template <typename T>
std::shared_ptr<T> made(rt::Result<std::shared_ptr<T>> result, std::string_view what) {
    if (!result) {
        report(rt::gpu::Status::failure(result), what);
        return nullptr;
    }
    return std::move(result).value();
}

}  // namespace

void DisplayObject3D::create3d(std::shared_ptr<Context3D> surface, int width, int height, int t_width,
                               int t_height, int max) {
    if (context3D) {
        context3D->removeNoticeListener(Context3D::Notice::Created, rt::listener(&onContextCreated));
        context3D->removeNoticeListener(Context3D::Notice::Lost, rt::listener(&onContextLost));
        context3D->removeNoticeListener(Context3D::Notice::Error, rt::listener(&onContextError));
        context3D->removeNoticeListener(Context3D::Notice::Redraw, rt::listener(&onContextRedraw));
    }
    // A new surface starts a new life: its first context is a first one.
    if (surface != context3D) contextGeneration = 0;
    context3D = std::move(surface);
    storeSizes(width, height, t_width, t_height, max);
    if (!context3D) return;
    context3D->addNoticeListener(Context3D::Notice::Created, rt::listener(&onContextCreated));
    context3D->addNoticeListener(Context3D::Notice::Lost, rt::listener(&onContextLost));
    context3D->addNoticeListener(Context3D::Notice::Error, rt::listener(&onContextError));
    context3D->addNoticeListener(Context3D::Notice::Redraw, rt::listener(&onContextRedraw));
    context3D->requestContext();
}

void DisplayObject3D::storeSizes(int w, int h, int t_width, int t_height, int m) {
    width = even(w);
    height = even(h);
    widthHalf = width / 2;
    heightHalf = height / 2;
    tWidth = even(t_width);
    tHeight = even(t_height);
    max = std::clamp(m, 1, MAX_CAPACITY);
}

void DisplayObject3D::onContextCreated(const rt::Value&) {
    if (!context3D) return;
    Qv3D::isContextReady = true;
    const uint32_t generation = context3D->generation();
    const uint32_t remembered = std::exchange(contextGeneration, generation);
    if (remembered == 0) {
        rendererInit();
        EventManager::dispatchEvent(CREATE_3D, true);
    } else if (remembered != generation) {
        rendererInit();
        reloadTextures();
    }
}

void DisplayObject3D::onContextLost(const rt::Value&) {
    // Every handle of the old context is invalid now; drawing waits for the
    // new context, and decoding (which makes textures) waits with it.
    Qv3D::isContextReady = false;
    currentProgram = nullptr;
    currentFilter = rt::gpu::SamplerFilter::Linear;
    currentOpaque = false;
    passRecord.forget();
}

void DisplayObject3D::onContextRedraw(const rt::Value&) {
    if (!passRecord.onScreen() || !context3D) return;
    const auto& bg = passRecord.bg();
    (void)context3D->clear(bg[0], bg[1], bg[2], 1);
    drawRecorded(passRecord.uv());
    (void)context3D->present();
}

void DisplayObject3D::onContextError(const rt::Value& message) {
    rt::log("gpu", "no GPU context: " + message.toString());
    EventManager::dispatchEvent(CREATE_3D, false);
}

void DisplayObject3D::reloadTextures() {
    if (!Qv3D::isActivate) {
        needReload = true;
        return;
    }
    needReload = false;
    TextureManager::reLoadAll();
    EventManager::dispatchEvent(RE_CREATE_3D, true);
}

void DisplayObject3D::rendererInit(int w, int h, int t_width, int t_height, int m) {
    if (w != 0) storeSizes(w, h, t_width, t_height, m);
    Context3D* c = context3D.get();
    if (!c || !c->ready()) return;
    report(c->configureBackBuffer(tWidth, tHeight, 0, false), "back buffer");
    // Mirrored quads are drawn with a negative scale, which turns their
    // triangles around: nothing may be culled.
    c->setCulling(rt::gpu::TriangleFace::None);
    c->setBlendFactors(rt::gpu::BlendFactor::SourceAlpha, rt::gpu::BlendFactor::OneMinusSourceAlpha);
    c->setScissorRectangle(rt::gpu::ScissorRect{0, 0, tWidth, tHeight});
    currentProgram = nullptr;
    currentFilter = rt::gpu::SamplerFilter::Linear;
    currentOpaque = false;
    // New buffers, programs and perhaps sizes: nothing kept stands.
    passRecord.forget();
    passRecord.setPixels(tWidth, tHeight);
    TextureManager::resize();
    uvList.assign(size_t(max) * 8, 0.0f);
    buildBuffers(*c);
    buildPrograms(*c);
}

void DisplayObject3D::buildBuffers(Context3D& c) {
    const int vertices = max * 4;
    // Every quad has the same four corners; the quad matrix places it.
    static constexpr float CORNERS[12] = {-1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0};
    std::vector<float> corners(size_t(vertices) * 3);
    for (int q = 0; q < max; ++q) std::copy(std::begin(CORNERS), std::end(CORNERS), corners.begin() + q * 12);
    vertexBuffer = made(c.createVertexBuffer(vertices, 3), "corner buffer");
    if (vertexBuffer) {
        report(vertexBuffer->uploadFromVector(corners, 0, vertices), "corner upload");
        report(c.setVertexBufferAt(0, vertexBuffer.get(), 0, rt::gpu::VertexFormat::Float3), "corner stream");
    }
    uvBuffer = made(c.createVertexBuffer(vertices, 2), "texture-coordinate buffer");
    if (uvBuffer) {
        report(c.setVertexBufferAt(1, uvBuffer.get(), 0, rt::gpu::VertexFormat::Float2), "coordinate stream");
    }
    // Two triangles per quad sharing the diagonal from corner 0 to corner 2.
    std::vector<uint16_t> indices(size_t(max) * 6);
    for (int q = 0; q < max; ++q) {
        const auto base = uint16_t(q * 4);
        const uint16_t quad[6] = {
            base, uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 2), uint16_t(base + 3), base};
        std::copy(std::begin(quad), std::end(quad), indices.begin() + q * 6);
    }
    indexBuffer = made(c.createIndexBuffer(max * 6), "index buffer");
    if (indexBuffer) report(indexBuffer->uploadFromVector(indices, 0, max * 6), "index upload");
}

void DisplayObject3D::buildPrograms(Context3D& c) {
    auto build = [&c](std::string_view fragment) {
        auto program = made(c.createProgram(), "program");
        if (program) report(program->upload(Program3DSource::VERTEX, fragment), "program upload");
        return program;
    };
    // The texture kinds sample alike, so they share one program per source:
    // every program the driver compiles keeps its code and its compiled
    // variants for the life of the context.
    rgbaNoSetAlphaProgram = build(Program3DSource::PLAIN);
    rgbaSetAlphaProgram = build(Program3DSource::TINTED);
    noAlphaAndNoSetAlphaProgram = alphaAndNoSetAlphaProgram = rgbaNoSetAlphaProgram;
    noAlphaAndSetAlphaProgram = alphaAndSetAlphaProgram = rgbaSetAlphaProgram;
}

void DisplayObject3D::resetRenderer() {
    if (context3D) create3d(nullptr, 0, 0, 0, 0);
    context3D.reset();
    storeSizes(0, 0, 0, 0, 500);
    uvList.clear();
    posUVLen = presentNum = currentPresent = 0;
    startDisplay = endDisplay = nullptr;
    needReload = false;
    passRecord.forget();
    contextGeneration = 0;
    currentProgram = nullptr;
    currentFilter = rt::gpu::SamplerFilter::Linear;
    currentOpaque = false;
    for (auto* p : {&rgbaNoSetAlphaProgram, &rgbaSetAlphaProgram, &noAlphaAndNoSetAlphaProgram,
                    &noAlphaAndSetAlphaProgram, &alphaAndNoSetAlphaProgram, &alphaAndSetAlphaProgram}) {
        p->reset();
    }
    vertexBuffer.reset();
    uvBuffer.reset();
    indexBuffer.reset();
}

void DisplayObject3D::beginPass(DisplayObject3D* root) {
    // The buffers hold max quads; a walk may never write past them, even if
    // max was changed without a new configuration.
    max = std::clamp(max, 1, MAX_CAPACITY);
    if (uvList.size() != size_t(max) * 8) uvList.assign(size_t(max) * 8, 0.0f);
    presentNum = currentPresent = posUVLen = 0;
    startDisplay = endDisplay = root;
    if (root) root->next = nullptr;
}

void DisplayObject3D::drawList() {
    if (presentNum <= 0 || !startDisplay || !uvBuffer) return;
    presentList();
    drawRecorded(uvList);
}

void DisplayObject3D::presentList() {
    passRecord.begin(context3D ? std::optional(context3D->textureUploads()) : std::nullopt);
    if (presentNum <= 0 || !startDisplay) return;
    endDisplay->next = nullptr;
    for (DisplayObject3D* node = startDisplay->next; node; node = node->next) node->present();
}

void DisplayObject3D::drawRecorded(std::span<const float> uv) {
    if (!uvBuffer || passRecord.quads().empty()) return;
    const int vertices = std::min({uvBuffer->numVertices(), max * 4, int(uv.size() / 2)});
    report(uvBuffer->uploadFromVector(uv, 0, vertices), "coordinate upload");
    // Drawn only in the draw area: quads wholly outside it are left out.
    const std::optional<rt::gpu::ScissorRect> area = context3D->drawArea();
    const std::span<const PassRecord::Quad> quads = passRecord.quads();
    // The context reads each texture's handle as it binds it: in a large
    // scene, the handle of a quad a few ahead is asked for now.
    constexpr size_t AHEAD = 4;
    const bool ahead = Prefetch::worth(quads.size());
    for (size_t i = 0; i < quads.size(); ++i) {
        if (ahead && i + AHEAD < quads.size()) Prefetch::ask(quads[i + AHEAD].texture.get());
        if (area && !passRecord.meets(quads[i], *area)) continue;
        drawRecordedQuad(quads[i]);
    }
    setLaying(rt::gpu::SamplerFilter::Linear, false);
}

bool DisplayObject3D::opaqueUnder(const rt::gpu::ScissorRect& area) {
    for (const PassRecord::Quad& quad : passRecord.quads()) {
        if (!passRecord.meets(quad, area)) continue;
        if (!quad.opaque) return false;
        const rt::gpu::ScissorRect& p = quad.laid->pixels;
        return p.x <= area.x && p.y <= area.y && p.x + p.width >= area.x + area.width &&
               p.y + p.height >= area.y + area.height;
    }
    return false;
}

// The draw loop calls this, setTextureAt and setProgram for every quad,
// and only this file does: inline, most calls end at their first test.
inline void DisplayObject3D::setLaying(rt::gpu::SamplerFilter filter, bool opaque) {
    Context3D* c = context3D.get();
    if (!c) return;
    if (filter != currentFilter && c->setSamplerFilter(0, filter)) currentFilter = filter;
    if (opaque == currentOpaque) return;
    const bool set = opaque ? bool(c->setBlendFactors(rt::gpu::BlendFactor::One, rt::gpu::BlendFactor::Zero))
                            : bool(c->setBlendFactors(rt::gpu::BlendFactor::SourceAlpha,
                                                      rt::gpu::BlendFactor::OneMinusSourceAlpha));
    if (set) currentOpaque = opaque;
}

void DisplayObject3D::collectQuad(const Frame& f) {
    float* uv = uvList.data() + posUVLen;
    // Corners bottom-left, top-left, top-right, bottom-right.
    uv[0] = float(f.uvx), uv[1] = float(f.uvBottom);
    uv[2] = float(f.uvx), uv[3] = float(f.uvy);
    uv[4] = float(f.uvRight), uv[5] = float(f.uvy);
    uv[6] = float(f.uvRight), uv[7] = float(f.uvBottom);
    posUVLen += 8;
    next = nullptr;
    endDisplay->next = this;
    endDisplay = this;
    ++presentNum;
}

inline void DisplayObject3D::setTextureAt(rt::gpu::Texture* texture) {
    // Asked of the context, which unbinds a texture as it is released: a
    // texture freed and another made at the same address is still bound,
    // and no count of a holder changes as the pass goes from one to another.
    if (context3D->textureAt(0) == texture) return;
    (void)context3D->setTextureAt(0, texture);
}

inline void DisplayObject3D::setProgram(rt::gpu::Program3D* program) {
    if (program == currentProgram) return;
    if (context3D->setProgram(program)) currentProgram = program;
}

rt::gpu::Program3D* DisplayObject3D::programFor(TextureFormat format, bool tinted) {
    switch (format) {
        case TextureFormat::Bgra:
            return (tinted ? rgbaSetAlphaProgram : rgbaNoSetAlphaProgram).get();
        case TextureFormat::Compressed:
            return (tinted ? noAlphaAndSetAlphaProgram : noAlphaAndNoSetAlphaProgram).get();
        case TextureFormat::CompressedAlpha:
            return (tinted ? alphaAndSetAlphaProgram : alphaAndNoSetAlphaProgram).get();
    }
    return nullptr;
}

void DisplayObject3D::drawQuad(const TextureData& texture, const Frame& f, const StageValue& s) {
    Context3D* c = context3D.get();
    if (!c || !indexBuffer) return;
    // Scale the unit quad to the frame, move it to its centre, then turn the
    // result about the screen centre: the matrix is R x T x S, column-major.
    const double a = f.sx * s.scaleX, b = f.sy * s.scaleY;
    const double cx = (f.nx * s.scaleX + s.x) / widthHalf - 1;
    const double cy = 1 - (f.ny * s.scaleY + s.y) / heightHalf;
    if (s.rotation == 0) {
        matrix3D = {float(a), 0, 0, 0, 0, float(b), 0, 0, 0, 0, 1, 0, float(cx), float(cy), 0, 1};
    } else {
        const double r = s.rotation * std::numbers::pi / 180, co = std::cos(r), si = std::sin(r);
        matrix3D = {float(co * a),
                    float(si * a),
                    0,
                    0,
                    float(-si * b),
                    float(co * b),
                    0,
                    0,
                    0,
                    0,
                    1,
                    0,
                    float(co * cx - si * cy),
                    float(si * cx + co * cy),
                    0,
                    1};
    }
    const auto& k = s.rgba;
    const bool plain = k[0] == 1 && k[1] == 1 && k[2] == 1 && k[3] == 1;
    const std::array<float, 4> factors = {float(k[0]), float(k[1]), float(k[2]), float(k[3])};
    const size_t at = size_t(currentPresent) * 8;
    const std::span<const float> uv =
        at + 8 <= uvList.size() ? std::span<const float>(uvList).subspan(at, 8) : std::span<const float>();
    passRecord.add(texture.texture(), programFor(texture.format(), !plain), matrix3D, factors, !plain,
                   currentPresent, uv);
}

void DisplayObject3D::drawRecordedQuad(const PassRecord::Quad& q) {
    Context3D* c = context3D.get();
    if (!c || !indexBuffer) return;
    setLaying(q.laid ? rt::gpu::SamplerFilter::Nearest : rt::gpu::SamplerFilter::Linear, q.opaque);
    c->setProgramConstantsFromMatrix(ProgramType::Vertex, 0, q.matrix, true);
    setTextureAt(q.texture.get());
    if (q.tinted) c->setProgramConstantsFromVector(ProgramType::Fragment, 0, q.factors);
    setProgram(q.program);
    c->drawTriangles(*indexBuffer, q.slot * 6, 2);
}

bool DisplayObject3D::interactive(const std::shared_ptr<InteractiveEvent>&) {
    return false;
}

void DisplayObject3D::addUv(const StageValue&) {}

void DisplayObject3D::present() {
    ++currentPresent;
}

void DisplayObject3D::dispose() {
    // Held: the parent may own the last reference to this node.
    std::shared_ptr<rt::Object> keep = weak_from_this().lock();
    if (parent_) parent_->removeChild(this);
    visible = true;
    QvEventDispatcher::dispose();
}

bool DisplayObject3D::hitMark(int touchPointID) const {
    for (const auto& [id, hit] : interactiveList) {
        if (id == touchPointID) return hit;
    }
    return false;
}

void DisplayObject3D::setHitMark(int touchPointID, bool hit) {
    for (auto& [id, mark] : interactiveList) {
        if (id == touchPointID) {
            mark = hit;
            return;
        }
    }
    interactiveList.emplace_back(touchPointID, hit);
}
