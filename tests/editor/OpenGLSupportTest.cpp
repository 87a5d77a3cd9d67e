/*
 * Checks that a renderer's name is enough to tell software rendering from a graphics card.
 */
#include "editor/shell/OpenGLSupport.h"

#include <gtest/gtest.h>

namespace kerv::test
{
namespace
{

// Mentioning LLVM must not decide: the AMD card names it too and is still a real one, whereas
// llvmpipe is not.
TEST (OpenGLSupportTest, SoftwareRenderersAreToldFromRealOnesByTheirNames)
{
    const std::vector<std::pair<const char*, bool>> cases {
        { "llvmpipe (LLVM 15.0.6, 256 bits)", true },
        { "softpipe", true },
        { "Software Rasterizer", true },
        { "SwiftShader Device (Subzero)", true },
        { "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false },
        { "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
        { "NVIDIA GeForce RTX 3060/PCIe/SSE2", false },
        { "", false },
    };

    for (const auto& [name, isSoftware] : cases)
        EXPECT_EQ (isSoftwareRenderer (name), isSoftware) << name;
}

} // namespace
} // namespace kerv::test
