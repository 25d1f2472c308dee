// A test fixture on the SDL2 back end with an X server of its own: skipped where SDL2 is not
// built or the X tools are missing.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

namespace xvfb {

class TSdlOnXvfbTest : public ::testing::Test {
protected:
    explicit TSdlOnXvfbTest(std::string Screen = "800x600x24", int Dpi = 0) : FScreen(std::move(Screen)), FDpi(Dpi) {}

    void SetUp() override {
#ifndef SHIPWRIGHT_HAVE_SDL2
        GTEST_SKIP() << "SDL2 is not built";
#endif
        if (const std::string Tool = MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
        X = std::make_unique<TSdlOnXvfb>(FScreen, FDpi);
        ASSERT_FALSE(X->Display().empty());
    }
    void TearDown() override { X.reset(); }

    std::unique_ptr<TSdlOnXvfb> X;
    TTempFolder Folder;

private:
    std::string FScreen;
    int FDpi;
};

}  // namespace xvfb
