#include "tests/support/NginxServer.h"

#include <sstream>

void TNginxFixture::Start() {
    FPort = FreeLoopbackPort();
    const std::string State = FState.Path();
    FState.Write("access.log", "");
    FState.Write(
        "nginx.conf",
        "daemon off;\nmaster_process off;\nworker_processes 1;\npid " + State + "/nginx.pid;\n"
        "error_log " + State + "/error.log;\nevents { worker_connections 1024; }\n"
        "http {\n"
        "  log_format connections '$connection $request_method $uri';\n"
        "  access_log " + State + "/access.log connections;\n"
        "  client_body_temp_path " + State + "/body;\n  proxy_temp_path " + State + "/proxy;\n"
        "  fastcgi_temp_path " + State + "/fastcgi;\n  uwsgi_temp_path " + State + "/uwsgi;\n"
        "  scgi_temp_path " + State + "/scgi;\n"
        "  keepalive_requests 1000000;\n  default_type application/octet-stream;\n"
        "  server {\n    listen 127.0.0.1:" + std::to_string(FPort) + ";\n"
        "    location /files/ { alias " + FRoot.Path() + "/; }\n  }\n}\n");
    FProcess = std::make_unique<TPeerProcess>(
        std::vector<std::string>{"/usr/sbin/nginx", "-p", State, "-e", State + "/error.log", "-c", State + "/nginx.conf"},
        false, FPort);
}

std::string TNginxFixture::Url(const std::string& Path) const {
    return "http://127.0.0.1:" + std::to_string(FPort) + Path;
}

std::vector<std::string> TNginxFixture::RequestLog() const {
    std::vector<std::string> Lines;
    std::istringstream Text(FState.Read("access.log"));
    for (std::string Line; std::getline(Text, Line);)
        if (!Line.empty()) Lines.push_back(Line);
    return Lines;
}
