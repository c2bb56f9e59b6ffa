// The download requests against a server on this machine: the text of a
// successful answer, failures of every kind, and a file that is stored only
// when it came whole.

#include "shell/ui/http_client.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/shell/loopback_server.h"
#include "tests/support/qt_env.h"
#include "tests/support/temp_dir.h"

namespace http_client_test {

namespace {

// Reads in binary so the bytes compare exactly as stored. A file that cannot be opened gives an
// empty string, so a missing file and an empty one look alike here.
std::string Tresc(const std::string& Plik) {
    std::ifstream f(Plik, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
};

TEST_F(HttpClientTest, OnlyHttpsOrThisMachineIsAsked) {
    struct TPrzypadek {
        const char* Url;
        bool Dozwolony;
    };
    const TPrzypadek przypadki[] = {
        {"https://orva-kt.example.org/download/orva.ver", true},
        {"http://orva-kt.example.org/download/orva.ver", false},
        {"http://127.0.0.1:8080/a", true},
        {"http://localhost/a", true},
        {"http://[::1]:80/a", true},
        {"ftp://127.0.0.1/a", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"orva.ver", false},
    };
    for (const TPrzypadek& p : przypadki) EXPECT_EQ(HttpAdresDozwolony(p.Url), p.Dozwolony) << p.Url;
    // Filled beforehand, so that a refused request is seen to leave the caller's text alone.
    std::string tekst = "bez zmian";
    EXPECT_FALSE(HttpPobierzTekst("http://orva-kt.example.org/download/orva.ver", tekst));
    EXPECT_EQ(tekst, "bez zmian");
}

TEST_F(HttpClientTest, TextOfASuccessfulAnswerOnly) {
    // The answers are used up in order, one per request, so the calls below must keep this order.
    // The 404 carries the same body as the good answer, so only its status can make the request
    // fail.
    TSerwerHttpTestowy serwer({{200, "ver=2025.01.15", -1, false},
                           {404, "ver=2025.01.15", -1, false},
                           {200, "ver=2025.01.15 i dalej", 6, false},
                           {200, std::string(100, 'x'), -1, false}});
    std::string tekst;
    ASSERT_TRUE(HttpPobierzTekst(serwer.Adres() + "/download/orva.ver?rand=7", tekst));
    EXPECT_EQ(tekst, "ver=2025.01.15");
    // Overwrites the text of the first answer; the single check after the three failures then
    // covers them all.
    tekst = "bez zmian";
    EXPECT_FALSE(HttpPobierzTekst(serwer.Adres() + "/a", tekst)) << "an error page";
    EXPECT_FALSE(HttpPobierzTekst(serwer.Adres() + "/b", tekst)) << "an answer cut short";
    THttpUstawienia maly;
    // The fourth answer has 100 characters, twice this limit.
    maly.MaxTekst = 50;
    EXPECT_FALSE(HttpPobierzTekst(serwer.Adres() + "/c", tekst, maly)) << "longer than a version file";
    EXPECT_EQ(tekst, "bez zmian");
    // The query string reaches the server unchanged, and each failed address was asked just once.
    EXPECT_EQ(serwer.Zadania(), (std::vector<std::string>{"GET /download/orva.ver?rand=7 HTTP/1.1", "GET /a HTTP/1.1",
                                                          "GET /b HTTP/1.1", "GET /c HTTP/1.1"}));
}

TEST_F(HttpClientTest, ARedirectionIsFollowedOnlyToAnAddressThatMayBeAsked) {
    // Must be built before the other server, whose second redirection contains this one's address.
    TSerwerHttpTestowy cel({{200, "ver=2025.01.15", -1, false, ""}});
    TSerwerHttpTestowy serwer({{302, "", -1, false, "Location: http://orva-kt.example.org/download/orva.ver\r\n"},
                           {302, "", -1, false, "Location: " + cel.Adres() + "/download/orva.ver\r\n"}});
    std::string tekst = "bez zmian";
    EXPECT_FALSE(HttpPobierzTekst(serwer.Adres() + "/a", tekst)) << "plain HTTP elsewhere";
    EXPECT_EQ(tekst, "bez zmian");
    ASSERT_TRUE(HttpPobierzTekst(serwer.Adres() + "/b", tekst)) << "this machine";
    EXPECT_EQ(tekst, "ver=2025.01.15");
    // One request only: the redirection from /b.
    EXPECT_EQ(cel.Zadania(), std::vector<std::string>{"GET /download/orva.ver HTTP/1.1"});
}

TEST_F(HttpClientTest, ASilentServerFailsAfterTheTimeOut) {
    TSerwerHttpTestowy serwer({{200, "", -1, true}});
    THttpUstawienia krotko;
    // Milliseconds; a short limit keeps the test from waiting long on the silent server.
    krotko.LimitCzasuMs = 300;
    std::string tekst;
    EXPECT_FALSE(HttpPobierzTekst(serwer.Adres() + "/download/orva.ver", tekst, krotko));
}

TEST_F(HttpClientTest, AFileIsStoredOnlyWhenItCameWhole) {
    TempDir k;
    const std::string plik = k / "orva.zip";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the first download.
    std::ofstream(plik, std::ios::binary) << "stare";
    const std::string archiwum(5000, 'Z');
    TSerwerHttpTestowy serwer({{200, archiwum, 1000, false}, {500, "blad", -1, false}, {200, archiwum, -1, false}});
    // Cut short, then an error: the old file stays as it was.
    EXPECT_FALSE(HttpPobierzPlik(serwer.Adres() + "/download/orva.zip", plik));
    EXPECT_EQ(Tresc(plik), "stare");
    EXPECT_FALSE(HttpPobierzPlik(serwer.Adres() + "/download/orva.zip", plik));
    EXPECT_EQ(Tresc(plik), "stare");
    ASSERT_TRUE(HttpPobierzPlik(serwer.Adres() + "/download/orva.zip", plik));
    EXPECT_EQ(Tresc(plik), archiwum);
    // No temporary file stays in the folder.
    int32_t pliki = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(k.Path())) ++pliki;
    // The one entry is orva.zip itself; a partial file left by either failed download would raise
    // the count.
    EXPECT_EQ(pliki, 1);
    // A folder that cannot be written: false.
    EXPECT_FALSE(HttpPobierzPlik(serwer.Adres() + "/x", k / "brak/orva.zip"));
}

}  // namespace

}  // namespace http_client_test
