// nginx on 127.0.0.1 with a free port, serving a folder under /files/: a fast server for
// benchmarks, and one that logs which connection carried each request.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestServers.h"

class TNginxFixture {
public:
    void Start();
    void Stop() { FProcess.reset(); }
    int Port() const { return FPort; }
    const TTempFolder& Folder() const { return FRoot; }
    // "http://127.0.0.1:<port>" + Path.
    std::string Url(const std::string& Path) const;
    // One line per request answered: "<connection number> <method> <path>".
    std::vector<std::string> RequestLog() const;

private:
    TTempFolder FRoot;
    TTempFolder FState;
    std::unique_ptr<TPeerProcess> FProcess;
    int FPort = 0;
};
