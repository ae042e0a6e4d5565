#include <gtest/gtest.h>

#include "runtime/gpu/RecordingContext3D.h"
#include "runtime/gpu/Texture.h"
#include "runtime/loop/RunLoop.h"

// The context's own count of the textures it holds and of their bytes on
// the GPU, as disposing, dropping and a lost context change them.
namespace rt::gpu {
namespace {

TEST(TextureBytesTest, CountsLiveTexturesByTheirFormatsBytes) {
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    auto context = RecordingContext3D::create();
    context->createContext();
    ASSERT_TRUE(context->configureBackBuffer(64, 32));
    auto bgra = context->createTexture(64, 32, TextureFormat::Bgra).value();
    auto dxt1 = context->createTexture(8, 8, TextureFormat::Compressed).value();
    auto dxt5 = context->createTexture(2, 2, TextureFormat::CompressedAlpha).value();
    auto buffer = context->createVertexBuffer(4, 2).value();
    EXPECT_EQ(context->textureCount(), 3u);
    // 64 x 32 texels of four bytes, four DXT1 blocks, one DXT5 block.
    EXPECT_EQ(context->textureBytes(), 64u * 32 * 4 + 4 * 8 + 16);

    dxt1->dispose();
    dxt5.reset();
    EXPECT_EQ(context->textureCount(), 1u);
    EXPECT_EQ(context->textureBytes(), 64u * 32 * 4);
    context->loseContext();
    EXPECT_EQ(context->textureCount(), 0u);
    EXPECT_EQ(context->textureBytes(), 0u);
}

}  // namespace
}  // namespace rt::gpu
