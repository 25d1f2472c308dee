#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win/Unc.h"

namespace fs = std::filesystem;

namespace {

class UncTest : public testing::Test {
protected:
    void SetUp() override {
        String Template = (fs::temp_directory_path() / "unctest.XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Root = Template;
        fs::create_directories(Root + "/fileserver/updates/app");
        SetUncRoot(Root + "/");
    }
    void TearDown() override {
        SetUncRoot("");
        fs::remove_all(Root);
    }
    static DWORD Connect(const char* Remote, const char* LocalName = nullptr) {
        NETRESOURCE Resource;
        Resource.lpRemoteName = const_cast<LPSTR>(Remote);
        Resource.lpLocalName = const_cast<LPSTR>(LocalName);
        return WNetAddConnection2(&Resource, "secret", "user", 0);
    }

    String Root;
};

TEST_F(UncTest, SharePathsMapUnderTheRoot) {
    const std::pair<const char*, String> Cases[] = {
        {R"(\\fileserver\updates\app\nu.inf)", Root + "/fileserver/updates/app/nu.inf"},
        {"//fileserver/updates/app/nu.inf", Root + "/fileserver/updates/app/nu.inf"},
        {R"(\\fileserver\updates)", Root + "/fileserver/updates"},
        {R"(\\fileserver\\updates\\\app\)", Root + "/fileserver/updates/app"},
        {R"(\\fileserver)", ""},                                   // no share
        {R"(\\fileserver\updates\..\..\..\etc\passwd)", ""},      // never leaves the root
        {R"(\\..\updates)", ""},
        {"/srv/updates/nu.inf", "/srv/updates/nu.inf"},          // a plain folder stays
        {R"(relative\dir\file)", "relative/dir/file"},
    };
    for (const auto& [Path, Expected] : Cases) EXPECT_EQ(MapUncPath(Path), Expected) << Path;
    EXPECT_TRUE(IsUncPath("//a/b"));
    EXPECT_FALSE(IsUncPath("/a/b"));

    SetUncRoot("");
    EXPECT_EQ(MapUncPath(R"(\\fileserver\updates)"), "");
}

TEST_F(UncTest, ConnectingChecksThatTheShareIsReachable) {
    EXPECT_EQ(Connect(R"(\\fileserver\updates)"), NO_ERROR);
    EXPECT_EQ(Connect("//fileserver/updates/app"), NO_ERROR);
    EXPECT_EQ(Connect(R"(\\otherserver\updates)"), ERROR_BAD_NETPATH);
    EXPECT_EQ(Connect(R"(\\fileserver\missing)"), ERROR_BAD_NET_NAME);
    EXPECT_EQ(Connect(R"(\\fileserver\updates\..\..)"), ERROR_BAD_NET_NAME);
    EXPECT_EQ(Connect(R"(\\fileserver\updates)", "Z:"), ERROR_BAD_DEVICE);
    EXPECT_EQ(Connect(Root.c_str()), NO_ERROR);  // a plain folder
    EXPECT_EQ(Connect((Root + "/missing").c_str()), ERROR_BAD_NETPATH);
    EXPECT_EQ(WNetAddConnection2(nullptr, nullptr, nullptr, 0), ERROR_INVALID_PARAMETER);

    // The same share, written either way, is one connection.
    EXPECT_EQ(WNetCancelConnection2("//fileserver/updates", CONNECT_UPDATE_PROFILE, TRUE), NO_ERROR);
    EXPECT_EQ(WNetCancelConnection2(R"(\\fileserver\updates)", CONNECT_UPDATE_PROFILE, TRUE),
              ERROR_NOT_CONNECTED);
    EXPECT_EQ(WNetCancelConnection2(R"(\\fileserver\updates\app)", 0, TRUE), NO_ERROR);
    EXPECT_EQ(WNetCancelConnection2(Root.c_str(), 0, TRUE), NO_ERROR);

    SetUncRoot("");
    EXPECT_EQ(Connect(R"(\\fileserver\updates)"), ERROR_NO_NETWORK);
}

}  // namespace
