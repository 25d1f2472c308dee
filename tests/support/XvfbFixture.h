// A test fixture on the SDL2 back end with an X server of its own: skipped where SDL2 is not
// built or the X tools are missing.
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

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

    // One press, moves along Path and release through the X server, in a process of its own: the
    // loops that follow a drag run inside the press.
    static pid_t DragThroughX(POINT From, const std::vector<POINT>& Path) {
        std::vector<std::string> Args{"xdotool", "mousemove", std::to_string(From.X), std::to_string(From.Y),
                                      "sleep", "0.2", "mousedown", "1"};
        for (const POINT& P : Path)
            for (const std::string& A : {std::string("sleep"), std::string("0.1"), std::string("mousemove"),
                                         std::to_string(P.X), std::to_string(P.Y)})
                Args.push_back(A);
        for (const char* A : {"sleep", "0.2", "mouseup", "1"}) Args.push_back(A);
        return Spawn(Args, nullptr);
    }
    // Pumps until Done holds and the drag process (if any) ended, or about five seconds passed.
    template <class F>
    void PumpUntil(pid_t Dragger, F Done) {
        for (int I = 0; I < 500 && !Done(); ++I) X->Pump(1);
        if (Dragger > 0) waitpid(Dragger, nullptr, 0);
        X->Pump(20);
    }

    std::unique_ptr<TSdlOnXvfb> X;
    TTempFolder Folder;

private:
    std::string FScreen;
    int FDpi;
};

}  // namespace xvfb
