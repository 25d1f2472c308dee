// The program answers usage and bad options itself and loads the tool (shipwright-program.so,
// beside it) only for a build or the window, so that `shipwright /?` starts without the graphics,
// network and display libraries.
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "builder/main/ProgramOptions.h"

int main(int argc, char** argv) {
    const TProgramOptions Options = ParseProgramOptions(std::vector<String>(argv + std::min(argc, 1), argv + argc));
    if (Integer ExitCode; AnswerOptions(Options, ExitCode)) return ExitCode;
    const std::filesystem::path Tool = std::filesystem::canonical("/proc/self/exe").parent_path() / "shipwright-program.so";
    void* Module = dlopen(Tool.c_str(), RTLD_LAZY | RTLD_LOCAL);
    using TProgram = int (*)(int, char**);
    const auto Program = Module ? reinterpret_cast<TProgram>(dlsym(Module, "ShipwrightProgram")) : nullptr;
    if (!Program) {
        std::fprintf(stderr, "Shipwright cannot load %s: %s\n", Tool.c_str(), dlerror());
        return EXIT_FAILURE;
    }
    return Program(argc, argv);
}
