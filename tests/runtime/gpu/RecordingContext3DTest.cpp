/*
 * Drives a RecordingContext3D through its calls and compares the text lines it records, the errors
 * it returns and the notices it sends. The fixture makes a fresh context that logs its notices,
 * and start() brings it up with a 64x32 back buffer and empties both logs, so expected lists hold
 * only what a test caused itself. Native names count up from 1 in order of creation, which is why
 * expected lines carry bare numbers, as in "dispose texture 1". Deferred work runs when a test
 * turns the run loop by hand, so the state can be looked at before and after that turn.
 */
#include "runtime/gpu/RecordingContext3D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/gpu/TextureContainer.h"
#include "runtime/loop/RunLoop.h"

// The checks and bookkeeping of Context3D, seen through the recording back
// end: what reaches a back end, what is refused, and what a context loss
// does to handles and notices.
namespace rt::gpu {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RecordingContext3DTest : public ::testing::Test {
protected:
    // Also called by hand, once per row, in the test that redraws after changes, so it has to
    // replace the context completely. It leaves the notices alone; start() empties them.
    void SetUp() override {
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        context = RecordingContext3D::create();
        for (auto notice : {Context3D::Notice::Created, Context3D::Notice::Lost, Context3D::Notice::Error}) {
            // The notice is captured by value because the loop variable is gone by the time the
            // listener runs. The fixture is captured as a bare pointer, so the listener must not
            // run after the test object is destroyed.
            context->addNoticeListener(notice, rt::listener([this, notice](const Value& payload) {
                                           // Indexed by the enum's value, so the order of the
                                           // names must match Created, Lost, Error counted from 0.
                                           // The trailing space separates the payload: generation
                                           // 1 gives "created 1".
                                           static const char* const names[] = {"created ", "lost ", "error "};
                                           notices.push_back(names[int(notice)] + payload.toString());
                                       }));
        }
    }

    // Uses createContext(), which makes the context at once, where requestContext() would need a
    // turn of the loop. The ASSERT inside ends only this helper, so after a failure here the
    // calling test still runs on.
    void start() {
        context->createContext();
        ASSERT_TRUE(context->configureBackBuffer(64, 32));
        context->clearCalls();
        notices.clear();
    }

    // Unwraps a creation result. A failure is recorded with its error text but does not stop the
    // test, and the null returned would then be dereferenced by a caller that does not check it.
    template <typename T>
    std::shared_ptr<T> made(Result<std::shared_ptr<T>> result) {
        EXPECT_TRUE(result) << result.error();
        return result ? result.value() : nullptr;
    }

    std::shared_ptr<RecordingContext3D> context;
    std::vector<std::string> notices;
    // A handle a case keeps alive until its draw.
    std::shared_ptr<VertexBuffer3D> kept;
};

TEST_F(RecordingContext3DTest, ContextArrivesOnALaterTurn) {
    context->requestContext();
    // The request alone changes nothing yet, so a caller can still add its listeners after asking
    // for the context.
    EXPECT_FALSE(context->ready());
    EXPECT_THAT(notices, IsEmpty());
    RunLoop::instance().turn();
    EXPECT_TRUE(context->ready());
    // The payload of the notice is the generation, which the next check reads directly.
    EXPECT_THAT(notices, ElementsAre("created 1"));
    EXPECT_EQ(context->generation(), 1u);
}

TEST_F(RecordingContext3DTest, LossInvalidatesEveryHandleAndANewContextCountsOn) {
    start();
    auto texture = made(context->createTexture(16, 16, TextureFormat::Bgra));
    auto buffer = made(context->createVertexBuffer(4, 5));
    auto program = made(context->createProgram());
    // Bound on purpose, so that the loss has to deal with a texture that is in use and not only
    // with idle handles.
    ASSERT_TRUE(context->setTextureAt(0, texture.get()));
    EXPECT_EQ(context->liveNames(), 3u);

    context->loseContext();
    EXPECT_THAT(notices, ElementsAre("lost 1"));
    EXPECT_FALSE(context->ready());
    // The handles are still owned by this test, so validity must come from the context's state and
    // not from the lifetime of the shared pointers.
    EXPECT_FALSE(texture->valid());
    EXPECT_FALSE(buffer->valid());
    EXPECT_FALSE(program->valid());
    EXPECT_EQ(context->liveObjectCount(), 0u);
    EXPECT_EQ(context->liveNames(), 0u);

    // Empties the log after the loss, so the check for no calls below covers only what is tried on
    // dead handles and on the lost context.
    context->clearCalls();
    std::vector<uint8_t> texels(16 * 16 * 4);
    EXPECT_THAT(texture->uploadFromBgra(texels, 16, 16).error(), HasSubstr("lost"));
    EXPECT_FALSE(context->createVertexBuffer(4, 2));  // the probe of a lost context fails
    EXPECT_FALSE(context->clear());
    texture.reset();  // a dead handle's destructor reaches nothing
    EXPECT_THAT(context->calls(), IsEmpty());

    context->createContext();
    EXPECT_THAT(notices, ElementsAre("lost 1", "created 2"));
    EXPECT_FALSE(context->clear()) << "a new context starts without a back buffer";
    ASSERT_TRUE(context->configureBackBuffer(64, 32));
    auto again = made(context->createTexture(16, 16, TextureFormat::Bgra));
    EXPECT_TRUE(again->uploadFromBgra(texels, 16, 16));
    // Names 1 to 3 went to the texture, buffer and program of the first generation. The creation
    // refused while the context was lost used up no name, so the next one is 4.
    EXPECT_EQ(again->nativeName(), 4u) << "names are never reused";
}

TEST_F(RecordingContext3DTest, DisposingAHandleUnbindsIt) {
    start();
    auto texture = made(context->createTexture(8, 8, TextureFormat::Compressed));
    auto buffer = made(context->createVertexBuffer(4, 5));
    auto program = made(context->createProgram());
    context->setTextureAt(2, texture.get());
    // Offset 3 plus the two floats of Float2 ends exactly at the vertex size of 5, the last offset
    // that fits.
    context->setVertexBufferAt(1, buffer.get(), 3, VertexFormat::Float2);
    context->setProgram(program.get());
    context->clearCalls();
    EXPECT_EQ(context->textureAt(2), texture.get());

    texture->dispose();
    // Goes through the destructor instead of dispose(); the expected calls show that both ways
    // unbind first and dispose after. The binding was made from a raw pointer and does not keep
    // the buffer alive.
    buffer.reset();
    program->dispose();
    EXPECT_THAT(context->calls(),
                ElementsAre("setTextureAt 2 none", "dispose texture 1", "setVertexBufferAt 1 none",
                            "dispose vertexBuffer 2", "setProgram none", "dispose program 3"));
    // What the draw pass asks before binding: a texture made where this one
    // was must not pass for bound.
    EXPECT_EQ(context->textureAt(2), nullptr);
    EXPECT_FALSE(context->setTextureAt(0, texture.get()));
    EXPECT_EQ(context->textureAt(0), nullptr) << "a refused texture is not bound";
    EXPECT_EQ(context->liveNames(), 0u);
}

TEST_F(RecordingContext3DTest, RefusedCallsReachNoBackEnd) {
    start();
    auto texture = made(context->createTexture(16, 16, TextureFormat::Compressed));
    auto bgraTexture = made(context->createTexture(16, 16, TextureFormat::Bgra));
    auto buffer = made(context->createVertexBuffer(4, 5));
    auto indices = made(context->createIndexBuffer(6));
    auto program = made(context->createProgram());
    // A second context, itself up and working, so its texture is refused for belonging elsewhere
    // and not for being invalid.
    auto other = RecordingContext3D::create();
    other->createContext();
    auto foreign = made(other->createTexture(16, 16, TextureFormat::Bgra));
    std::vector<uint8_t> texels(16 * 16 * 4);
    std::vector<float> floats(64);
    // Compressed data comes in 4x4 blocks. 16x16 texels are 16 blocks, at 16 bytes each with alpha
    // 256 bytes, so this container is well formed and wrong only in its format.
    auto dxt5 =
        TextureContainer::write(TextureFormat::CompressedAlpha, 16, 16, std::vector<uint8_t>(256)).value();
    // 8x16 texels are 2 by 4 blocks of 8 bytes, 64 in all: the right format for the texture but
    // the wrong size.
    auto dxt1Small =
        TextureContainer::write(TextureFormat::Compressed, 8, 16, std::vector<uint8_t>(64)).value();
    auto badCode =
        TextureContainer::write(TextureFormat::Compressed, 16, 16, std::vector<uint8_t>(128)).value();
    // Overwrites the format code in an otherwise valid container; the expected error quotes this
    // 6.
    badCode[6] = 6;
    context->clearCalls();

    // The calls run while the table is being filled, in row order, and the loop below only looks
    // at the results. Some rows sit just past a limit: two registers from 127 reach 128, offset 3
    // plus Float3 needs 6 floats of a 5-float vertex, vertices 2 to 4 overrun a buffer of 4, and
    // two vertices need 10 floats where 9 are given. The 8x32 texels have the same byte count as
    // 16x16, so only a comparison of the sizes can tell them apart.
    struct Case {
        const char* name;
        Status status;
        // A piece of text the error must contain, so the rest of the wording may change without
        // breaking the row.
        const char* error;
        // What the caller got wrong is a plain failure; bad data has its kind.
        ErrorKind kind = ErrorKind::Failed;
    } cases[] = {
        {"anti-aliasing", context->configureBackBuffer(64, 32, 4), "anti-aliasing"},
        {"depth buffer", context->configureBackBuffer(64, 32, 0, true), "depth"},
        {"back buffer too big", context->configureBackBuffer(9000, 32), "out of range"},
        {"texels for a compressed texture", texture->uploadFromBgra(texels, 16, 16), "container"},
        {"texels of another size", bgraTexture->uploadFromBgra(texels, 8, 32), "8x32"},
        {"texels too few", bgraTexture->uploadFromBgra(std::span(texels).first(100), 16, 16), "length",
         ErrorKind::Malformed},
        {"container of another format", texture->uploadCompressed(dxt5), "compressedAlpha",
         ErrorKind::Malformed},
        {"container of another size", texture->uploadCompressed(dxt1Small), "8x16", ErrorKind::Malformed},
        {"container with a bad format code", texture->uploadCompressed(badCode), "invalid texture format 6",
         ErrorKind::Malformed},
        {"not a container", texture->uploadCompressed(texels), "signature", ErrorKind::Malformed},
        {"sampler 8", context->setTextureAt(8, texture.get()), "sampler"},
        {"texture of another context", context->setTextureAt(0, foreign.get()), "another context"},
        {"vertex register 128",
         context->setProgramConstantsFromVector(ProgramType::Vertex, 127, std::span(floats).first(8)),
         "range"},
        {"fragment register 28",
         context->setProgramConstantsFromVector(ProgramType::Fragment, 28, std::span(floats).first(4)),
         "range"},
        {"part of a register",
         context->setProgramConstantsFromVector(ProgramType::Vertex, 0, std::span(floats).first(3)), "whole"},
        {"stream past the vertex", context->setVertexBufferAt(0, buffer.get(), 3, VertexFormat::Float3),
         "offset"},
        {"stream 8", context->setVertexBufferAt(8, buffer.get()), "stream"},
        {"negative scissor", context->setScissorRectangle(ScissorRect{0, 0, -1, 5}), "negative"},
        {"draw without a program", context->drawTriangles(*indices), "program"},
        {"vertex buffer out of range", buffer->uploadFromVector(floats, 2, 3), "range"},
        {"vertex data too short", buffer->uploadFromVector(std::span(floats).first(9), 0, 2), "less data",
         ErrorKind::Truncated},
        {"index data out of range", indices->uploadFromVector(std::vector<uint16_t>(6), 4, 3), "range"},
        {"empty program", program->upload("", "void main() {}"), "empty"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.status) << c.name;
        EXPECT_THAT(c.status.error(), HasSubstr(c.error)) << c.name;
        EXPECT_EQ(c.status.kind(), c.kind) << c.name;
    }
    // The log was emptied before the table was filled, so one recorded line would mean that a
    // refused call got through to the back end.
    EXPECT_THAT(context->calls(), IsEmpty());

    // The sizes are a width that is no power of two, a zero width, a power of two that is too
    // large, and a negative height.
    const std::pair<int, int> badSizes[] = {{100, 64}, {0, 16}, {4096, 4096}, {16, -16}};
    for (auto [width, height] : badSizes) {
        EXPECT_FALSE(context->createTexture(width, height, TextureFormat::Bgra)) << width << "x" << height;
    }
    // A 16-bit index can name 65536 vertices, so the last one of 65537 could never be drawn.
    EXPECT_FALSE(context->createVertexBuffer(65537, 4));
    EXPECT_FALSE(context->createVertexBuffer(4, 65));
    EXPECT_FALSE(context->createIndexBuffer(0));
    EXPECT_THAT(context->calls(), IsEmpty());
}

TEST_F(RecordingContext3DTest, DrawsAreCheckedAgainstTheBuffers) {
    start();
    auto quad = made(context->createVertexBuffer(4, 5));
    auto indices = made(context->createIndexBuffer(12));
    auto program = made(context->createProgram());
    ASSERT_TRUE(program->upload("vertex", "fragment"));
    // The first six indices use vertices 0 to 3 and the last six use 4 to 7, so with a 4-vertex
    // buffer bound the first two triangles are good and the other two are not.
    ASSERT_TRUE(indices->uploadFromVector(std::vector<uint16_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}, 0, 12));
    context->setProgram(program.get());
    context->setVertexBufferAt(0, quad.get(), 0, VertexFormat::Float3);
    context->clearCalls();

    EXPECT_TRUE(context->drawTriangles(*indices, 0, 2));
    EXPECT_TRUE(context->drawTriangles(*indices, 3, 0)) << "nothing to draw is no error";
    // The arguments are the first index and the number of triangles. Starting at 6 reads vertices
    // up to 7 while the bound stream ends at 3.
    EXPECT_THAT(context->drawTriangles(*indices, 6, 2).error(), HasSubstr("beyond the bound vertex buffers"));
    // Without a range the whole index buffer is drawn, so the bad second half is included.
    EXPECT_THAT(context->drawTriangles(*indices).error(), HasSubstr("beyond the bound vertex buffers"));
    // Two triangles from index 9 need indices 9 to 14, and the buffer ends at 11.
    EXPECT_THAT(context->drawTriangles(*indices, 9, 2).error(), HasSubstr("beyond the index buffer"));
    // Even a draw of no triangles must start within the buffer: 13 lies past its 12 indices, while
    // the empty draw from 3 above was accepted.
    EXPECT_THAT(context->drawTriangles(*indices, 13, 0).error(), HasSubstr("first index"));
    // Only the first draw is recorded: index buffer name 2, first index 0, 2 triangles. The empty
    // draw succeeded but reached no back end.
    EXPECT_THAT(context->calls(), ElementsAre("drawTriangles 2 0 2"));

    // Indices 4..7 are fine once the bound stream has 8 vertices.
    auto eight = made(context->createVertexBuffer(8, 5));
    context->setVertexBufferAt(0, eight.get(), 0, VertexFormat::Float3);
    context->clearCalls();
    EXPECT_TRUE(context->drawTriangles(*indices));
    EXPECT_THAT(context->calls(), ElementsAre("drawTriangles 2 0 4"));

    // The smallest bound stream counts, until it is unbound or disposed.
    context->setVertexBufferAt(1, quad.get(), 0, VertexFormat::Float2);
    EXPECT_THAT(context->drawTriangles(*indices).error(), HasSubstr("beyond the bound vertex buffers"));
    context->setVertexBufferAt(1, nullptr, 0, VertexFormat::Float2);
    EXPECT_TRUE(context->drawTriangles(*indices));
    context->setVertexBufferAt(1, quad.get(), 0, VertexFormat::Float2);
    // Disposing the buffer takes it off stream 1, which leaves stream 0 with its 8 vertices as the
    // only limit.
    quad->dispose();
    EXPECT_TRUE(context->drawTriangles(*indices));

    // A buffer bound to two streams and destroyed leaves both, and the count
    // is taken again only once neither names it.
    auto four = made(context->createVertexBuffer(4, 5));
    context->setVertexBufferAt(1, four.get(), 0, VertexFormat::Float2);
    // Offset 2 with Float2 still fits the 5-float vertex, so both bindings are good and only the
    // count of 4 vertices causes the refusal.
    context->setVertexBufferAt(2, four.get(), 2, VertexFormat::Float2);
    EXPECT_THAT(context->drawTriangles(*indices).error(), HasSubstr("beyond the bound vertex buffers"));
    four.reset();
    EXPECT_TRUE(context->drawTriangles(*indices));
}

// A draw found fine is not checked again in full while the state stands:
// every change that could make it wrong makes the next draw checked again.
TEST_F(RecordingContext3DTest, ADrawIsCheckedAgainAfterEveryChangeOfItsState) {
    // Owns the objects of one row. They are bound through raw pointers, so they must live here
    // until the last draw of that row.
    struct Drawing {
        std::shared_ptr<VertexBuffer3D> quad;
        std::shared_ptr<IndexBuffer3D> indices;
        std::shared_ptr<Program3D> program;
    };
    struct Case {
        const char* name;
        // Run after the draw has been accepted; it makes a single kind of change to the context or
        // to one of the objects.
        std::function<void(RecordingContext3D&, Drawing&)> change;
        const char* refusal;
    };
    // The first row writes vertex 4 into index position 5, the end of the second triangle, while
    // the bound quad has only vertices 0 to 3.
    const std::vector<Case> cases = {
        {"indices beyond the stream uploaded",
         [](auto&, Drawing& d) { ASSERT_TRUE(d.indices->uploadFromVector(std::vector<uint16_t>{4}, 5, 1)); },
         "beyond the bound vertex buffers"},
        {"a smaller stream bound",
         [this](auto& c, Drawing&) {
             // Three vertices end at 2, and the quad's indices go up to 3.
             auto three = made(c.createVertexBuffer(3, 5));
             c.setVertexBufferAt(1, three.get(), 0, VertexFormat::Float2);
             // Without this the buffer would be destroyed when the lambda returns, which would
             // unbind it again, and the draw would be accepted.
             kept = three;
         },
         "beyond the bound vertex buffers"},
        {"the program uploaded and failing",
         [](auto& c, Drawing& d) {
             // The program was uploaded successfully before, so this row shows that a failed
             // second upload does not leave the old one usable.
             c.failNextProgram("error");
             EXPECT_FALSE(d.program->upload("vertex", "fragment"));
         },
         "no program uploaded"},
        {"no program set", [](auto& c, Drawing&) { c.setProgram(nullptr); }, "no program uploaded"},
        {"the program disposed", [](auto&, Drawing& d) { d.program->dispose(); }, "no program uploaded"},
        {"the index buffer disposed", [](auto&, Drawing& d) { d.indices->dispose(); },
         "index buffer disposed"},
        {"the context lost", [](auto& c, Drawing&) { c.loseContext(); }, "no GPU context"},
        {"the context disposed", [](auto& c, Drawing&) { c.dispose(); }, "disposed"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Gives the row a new context; otherwise the rows that lose or dispose it would spoil
        // those after them.
        SetUp();
        start();
        Drawing d{made(context->createVertexBuffer(4, 5)), made(context->createIndexBuffer(6)),
                  made(context->createProgram())};
        ASSERT_TRUE(d.program->upload("vertex", "fragment"));
        ASSERT_TRUE(d.indices->uploadFromVector(std::vector<uint16_t>{0, 1, 2, 2, 3, 0}, 0, 6));
        context->setProgram(d.program.get());
        context->setVertexBufferAt(0, d.quad.get(), 0, VertexFormat::Float3);
        ASSERT_TRUE(context->drawTriangles(*d.indices, 0, 2));
        // A second accepted draw over part of the same indices, so that the change must also undo
        // what was learned from a smaller range.
        ASSERT_TRUE(context->drawTriangles(*d.indices, 3, 1));
        row.change(*context, d);
        // Repeats exactly the first accepted draw, so only the change in between can explain the
        // refusal.
        EXPECT_THAT(context->drawTriangles(*d.indices, 0, 2).error(), HasSubstr(row.refusal));
        // Let go before the next SetUp() replaces the context this buffer belongs to.
        kept.reset();
    }
}

TEST_F(RecordingContext3DTest, ConstantsScissorAndBlendReachTheBackEnd) {
    start();
    // Column-major, translation (5, 6, 7): transposed puts the rows in the
    // registers, so row 0 is (1, 0, 0, 5).
    std::array<float, 16> matrix = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 5, 6, 7, 1};
    context->setProgramConstantsFromMatrix(ProgramType::Vertex, 0, matrix, true);
    // The 16 floats fill four registers, so the second matrix starts at 4, clear of the first.
    // Untransposed, the values go out in the order they are stored.
    context->setProgramConstantsFromMatrix(ProgramType::Vertex, 4, matrix, false);
    context->setProgramConstantsFromVector(ProgramType::Fragment, 0, std::vector<float>{1, 1, 1, 0.999f});
    // Clipped to the 64x32 back buffer: x runs from -8 to 92 and becomes 0 to 64, y runs from 20
    // to 120 and becomes 20 to 32, which gives 0 20 64 12.
    context->setScissorRectangle(ScissorRect{-8, 20, 100, 100});
    context->setBlendFactors(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
    context->setCulling(TriangleFace::None);
    EXPECT_THAT(context->calls(),
                ElementsAre("setConstants vertex 0 [1 0 0 5 0 2 0 6 0 0 3 7 0 0 0 1]",
                            "setConstants vertex 4 [1 0 0 0 0 2 0 0 0 0 3 0 5 6 7 1]",
                            "setConstants fragment 0 [1 1 1 0.999]", "setScissorRectangle 0 20 64 12",
                            "setBlendFactors sourceAlpha oneMinusSourceAlpha", "setCulling none"));

    // The scissor follows a new back buffer size.
    context->clearCalls();
    // The scissor is sent again without being set again. Its top edge at 20 lies beyond the new
    // height of 16, so it is clipped to an empty rectangle at 16 and not to a negative height.
    context->configureBackBuffer(32, 16);
    EXPECT_THAT(context->calls(), ElementsAre("configureBackBuffer 32x16", "setScissorRectangle 0 16 32 0"));
}

TEST_F(RecordingContext3DTest, AsyncUploadIsReadyOnALaterTurnUnlessDropped) {
    start();
    auto container =
        TextureContainer::write(TextureFormat::CompressedAlpha, 8, 8, std::vector<uint8_t>(64)).value();
    auto texture = made(context->createTexture(8, 8, TextureFormat::CompressedAlpha));
    context->clearCalls();
    int ready = 0;
    ASSERT_TRUE(texture->uploadCompressedAsync(container, rt::listener([&] { ++ready; })));
    // The texels go to the back end during the call itself; only the ready notice waits for the
    // next turn.
    EXPECT_THAT(context->calls(), ElementsAre("uploadCompressed 1 8x8 compressedAlpha"));
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(texture->readyPending());
    RunLoop::instance().turn();
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(texture->readyPending());

    // Cancelled, replaced by a second upload, or lost with the context: the
    // notice of that upload never comes.
    texture->uploadCompressedAsync(container, rt::listener([&] { ready += 10; }));
    texture->cancelReady();
    // The listeners add different powers of ten, so the sum tells which of them ran. Only the last
    // upload reports: 1 from before plus 1000 is 1001.
    texture->uploadCompressedAsync(container, rt::listener([&] { ready += 100; }));
    texture->uploadCompressedAsync(container, rt::listener([&] { ready += 1000; }));
    RunLoop::instance().turn();
    EXPECT_EQ(ready, 1001);
    texture->uploadCompressedAsync(container, rt::listener([&] { ready += 10000; }));
    // The notice is still pending here, and the turn that follows must not deliver it for a
    // texture that died with its context.
    context->loseContext();
    RunLoop::instance().turn();
    EXPECT_EQ(ready, 1001);

    // A refused upload posts nothing.
    context->createContext();
    auto fresh = made(context->createTexture(8, 8, TextureFormat::Compressed));
    // The container has alpha and this texture's format does not, so the upload is refused. A
    // notice posted all the same would set the counter to -1.
    EXPECT_FALSE(fresh->uploadCompressedAsync(container, rt::listener([&] { ready = -1; })));
    RunLoop::instance().turn();
    EXPECT_EQ(ready, 1001);
}

TEST_F(RecordingContext3DTest, ProgramFailureCarriesTheLogAndBlocksDrawing) {
    start();
    auto program = made(context->createProgram());
    auto indices = made(context->createIndexBuffer(3));
    context->failNextProgram("0:1(1): error: syntax error");
    Status status = program->upload("vertex", "fragment");
    // The log given to the back end comes back word for word as the error of the upload.
    EXPECT_EQ(status.error(), "0:1(1): error: syntax error");
    EXPECT_FALSE(program->uploaded());
    // The refusal is looked for at the draw and not here. The index buffer has no data either, yet
    // the error must name the program.
    context->setProgram(program.get());
    EXPECT_THAT(context->drawTriangles(*indices).error(), HasSubstr("no program uploaded"));
}

TEST_F(RecordingContext3DTest, ErrorAndDisposeEndTheContext) {
    context->failContext("no GL ES 3");
    EXPECT_THAT(notices, ElementsAre("error no GL ES 3"));
    EXPECT_FALSE(context->ready());

    // A reported error is not final: the same context object can still be brought up. Only
    // dispose() below ends it for good.
    start();
    auto texture = made(context->createTexture(4, 4, TextureFormat::Bgra));
    context->dispose();
    EXPECT_FALSE(texture->valid());
    // The texture handle is still held here, so its name was released by the context and not by
    // the handle's destructor.
    EXPECT_EQ(context->liveNames(), 0u);
    EXPECT_THAT(context->clear().error(), HasSubstr("disposed"));
    context->createContext();
    EXPECT_FALSE(context->ready()) << "a disposed context stays disposed";
}

// A texture knows which squares of its last texels are all opaque: a quad
// laid there needs neither blending nor a clear below it.
TEST_F(RecordingContext3DTest, ATextureKnowsWhereItsTexelsAreOpaque) {
    start();
    constexpr int S = Texture::OPAQUE_BLOCK;
    // Four squares across and two down, so a rectangle can cover one square, several, or parts of
    // two.
    auto texture = made(context->createTexture(4 * S, 2 * S, TextureFormat::Bgra));
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->opaqueIn(0, 0, S, S)) << "nothing uploaded yet";
    // With every byte 255, all alphas start opaque. The one changed below is at x = 2S + 5, y = S
    // + 3; the index counts 4S texels per row and 4 bytes per texel, and the final 3 picks alpha
    // in BGRA.
    std::vector<uint8_t> bgra(size_t(4 * S) * size_t(2 * S) * 4, 255);
    // One texel not quite opaque in the square at column 2, row 1.
    bgra[(size_t(S + 3) * size_t(4 * S) + size_t(2 * S + 5)) * 4 + 3] = 254;
    ASSERT_TRUE(texture->uploadFromBgra(bgra, 4 * S, 2 * S));
    struct Case {
        int x, y, w, h;
        bool opaque;
    };
    // The answer is kept per square, not per texel: the 2x1 rectangle at 2S - 1 misses the changed
    // texel but touches its square, so it counts as not opaque. Rectangles that leave the texture
    // or have no width are never opaque.
    for (const Case& c : std::vector<Case>{{0, 0, 4 * S, S, true},
                                           {0, 0, 2 * S, 2 * S, true},
                                           {3 * S, S, S, S, true},
                                           {2 * S, S, S, S, false},
                                           {2 * S - 1, S, 2, 1, false},
                                           {0, 0, 4 * S + 1, S, false},
                                           {-1, 0, S, S, false},
                                           {0, 0, 0, S, false}}) {
        EXPECT_EQ(texture->opaqueIn(c.x, c.y, c.w, c.h), c.opaque)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    // Texels uploaded again, all opaque now.
    std::fill(bgra.begin(), bgra.end(), uint8_t(255));
    ASSERT_TRUE(texture->uploadFromBgra(bgra, 4 * S, 2 * S));
    // The new upload replaces what was known of the old texels, so the square refused before no
    // longer counts against the whole.
    EXPECT_TRUE(texture->opaqueIn(0, 0, 4 * S, 2 * S));
}

}  // namespace
}  // namespace rt::gpu
