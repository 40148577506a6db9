#ifndef GORVANI_TESTS_GLTEST_H
#define GORVANI_TESTS_GLTEST_H

#include "support/offscreengl.h"

#include <gtest/gtest.h>

// A test fixture with a current offscreen context of 256 by 256 pixels.
class GlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gl = std::make_unique<OffscreenGl>();
        ASSERT_TRUE(gl->valid()) << "no OpenGL context with a framebuffer object";
    }
    void TearDown() override { gl.reset(); }

    std::unique_ptr<OffscreenGl> gl;
};

#endif
