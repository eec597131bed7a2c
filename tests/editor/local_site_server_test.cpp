// The local server for Start: which addresses are local, a site served and answering and
// gone after the server object, and the cases where nothing is started: an occupied port,
// another host, a server already running, PHP missing.
#include "build/local_site_server.h"

#include <glibmm/miscutils.h>
#include <gtest/gtest.h>

#include "run_support.h"
#include "site_server.h"

namespace {

TEST(LocalPortTest, OnlyPlainHttpToThisMachineWithAPortIsLocal) {
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"http://localhost:8000/index.php", 8000},
        {"http://127.0.0.1:8123", 8123},
        {"http://LocalHost:8000/?page=1", 8000},
        {"http://localhost:65535#top", 65535},
        {"http://localhost/index.php", std::nullopt},
        {"http://localhost:/", std::nullopt},
        {"http://localhost:0/", std::nullopt},
        {"http://localhost:65536/", std::nullopt},
        {"http://localhost:80x/", std::nullopt},
        {"http://localhost.example.com:8000/", std::nullopt},
        {"http://example.com:8000/", std::nullopt},
        {"https://localhost:8000/", std::nullopt},
        {"\"http://localhost:8000/\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [address, port] : cases) EXPECT_EQ(LocalPort(address), port) << address;
}

// Each test gets a fresh temporary site folder with an index.php, plus a loopback port of its own
// that it can hand to the server.
class LocalSiteServerTest : public testing::Test {
protected:
    void SetUp() override {
        // Every test of this fixture needs a php program on PATH, so a missing one stops each test
        // here at setup.
        ASSERT_FALSE(Glib::find_program_in_path("php").empty()) << "PHP is not installed";
        // The page computes 1 + 2, so a body containing "served 3" shows that PHP ran the page and
        // did not return its source text.
        WriteFileBytes(site.Root() + "/index.php", "<?php echo 'served ' . (1 + 2);\n");
    }
    std::string Address() const {
        return "http://localhost:" + std::to_string(port.number) + "/index.php";
    }

    TempLayout site;
    LoopbackPort port{false};
};

TEST_F(LocalSiteServerTest, ServesTheSiteUntilItIsDestroyed) {
    // The port is released so the PHP server can bind it; the occupied-port test below builds its
    // own LoopbackPort(true) instead.
    port.Release();
    {
        LocalSiteServer server;
        const std::string line = server.ServeIfNeeded(Address(), site.Root());
        EXPECT_EQ(line, "Serving " + site.Root() + " at http://127.0.0.1:" +
                            std::to_string(port.number) + "/ with PHP's built-in server.\n");
        EXPECT_TRUE(server.IsServing());
        EXPECT_NE(HttpGet(port.number, "/index.php").body.find("served 3"), std::string::npos);
        // Asked again for the same site, it keeps the server it has.
        EXPECT_EQ(server.ServeIfNeeded(Address(), site.Root()), "");
        EXPECT_TRUE(server.IsServing());
    }
    // Once the server object is destroyed at the end of the block, nothing answers on the port any
    // more.
    EXPECT_FALSE(SomethingAnswers(port.number));
}

TEST_F(LocalSiteServerTest, AnOccupiedPortOrAnotherHostStartsNothing) {
    // A port held by LoopbackPort(true) counts as occupied, so no server starts there; the other
    // two addresses fail LocalPort, one for a foreign host and one for having no port.
    const LoopbackPort occupied(true);
    const std::string addresses[] = {
        "http://127.0.0.1:" + std::to_string(occupied.number) + "/",
        "http://example.com:" + std::to_string(port.number) + "/",
        "http://localhost/",
    };
    for (const std::string& address : addresses) {
        LocalSiteServer server;
        EXPECT_EQ(server.ServeIfNeeded(address, site.Root()), "") << address;
        EXPECT_FALSE(server.IsServing()) << address;
    }
}

TEST_F(LocalSiteServerTest, WithoutPhpThePaneSaysHowToInstallIt) {
    port.Release();
    const std::string path = Glib::getenv("PATH");
    // PATH is pointed at the site folder, which holds no php, so the lookup fails; the old PATH is
    // put back right after the call so later tests still find php.
    Glib::setenv("PATH", site.Root());
    LocalSiteServer server;
    const std::string line = server.ServeIfNeeded(Address(), site.Root());
    Glib::setenv("PATH", path);
    EXPECT_NE(line.find("sudo apt-get install php-cli"), std::string::npos) << line;
    // The message ends in a line end, just like the serving line in the first test.
    EXPECT_EQ(line.back(), '\n');
    EXPECT_FALSE(server.IsServing());
}

}  // namespace
