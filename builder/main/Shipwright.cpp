// The program answers usage and bad options itself and loads the tool (shipwright-program.so,
// beside it) only for a build or the window, so that `shipwright /?` starts without the graphics,
// network and display libraries.
#include <dlfcn.h>
#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "builder/main/ProgramOptions.h"

namespace {

// The system's font configuration is read on a thread of its own while the tool loads and makes its
// window, so that the tool's first font finds it read (fontconfig reads it once per process).
class TFontConfigurationReader {
public:
    TFontConfigurationReader() {
        void* Fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
        auto* Init = Fontconfig ? dlsym(Fontconfig, "FcInit") : nullptr;
        FStarted = Init && pthread_create(&FThread, nullptr, Read, Init) == 0;
    }
    ~TFontConfigurationReader() { Wait(); }  // a program that ends before its first font still ends after the read
    // Before the tool's first font: were it to ask for the configuration while it is being read, it
    // would read it a second time. Fonts may be first asked for on any thread.
    void Wait() {
        std::call_once(FJoined, [this] {
            if (FStarted) pthread_join(FThread, nullptr);
        });
    }

private:
    static void* Read(void* Init) {
        reinterpret_cast<int (*)()>(Init)();
        return nullptr;
    }
    pthread_t FThread{};
    bool FStarted = false;
    std::once_flag FJoined;
};

TFontConfigurationReader* FontConfiguration = nullptr;  // while the tool runs

void AwaitFontConfiguration() {
    if (FontConfiguration) FontConfiguration->Wait();
}

}  // namespace

int main(int argc, char** argv) {
    const TProgramOptions Options = ParseProgramOptions(std::vector<String>(argv + std::min(argc, 1), argv + argc));
    if (Integer ExitCode; AnswerOptions(Options, ExitCode)) return ExitCode;
    TFontConfigurationReader Reader;
    FontConfiguration = &Reader;
    const std::filesystem::path Tool = std::filesystem::canonical("/proc/self/exe").parent_path() / "shipwright-program.so";
    void* Module = dlopen(Tool.c_str(), RTLD_LAZY | RTLD_LOCAL);
    using TProgram = int (*)(int, char**, void (*)());
    const auto Program = Module ? reinterpret_cast<TProgram>(dlsym(Module, "ShipwrightProgram")) : nullptr;
    if (!Program) {
        std::fprintf(stderr, "Shipwright cannot load %s: %s\n", Tool.c_str(), dlerror());
        return EXIT_FAILURE;
    }
    const int ExitCode = Program(argc, argv, AwaitFontConfiguration);
    Reader.Wait();
    FontConfiguration = nullptr;
    return ExitCode;
}
