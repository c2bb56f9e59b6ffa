// Opening with the system's opener: the target as its one argument without a
// shell, no waiting for the opener (it may hold the viewer until the user
// closes it), and the openers that could not open their target told apart
// from those that could or are still running.

#include "core/desktop.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace desktop_test {

namespace {

std::string ReadFile(const std::string& Name) {
    std::ifstream in(Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A shell script of the test that stands for the opener.
std::string Script(const TempDir& Dir, const std::string& Name, const std::string& Body) {
    const std::string path = Dir / Name;
    std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << Body << "\n";
    chmod(path.c_str(), 0755);
    return path;
}

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override { SetOpenHandler({}); }
    void TearDown() override {
        WaitForOpeners();
        TakeOpenFailures();
        SetOpenProgram("");
    }
    TempDir dir_;
};

TEST_F(DesktopTest, OpenersThatCannotOpenTheirTargetAreToldApart) {
    // A file of the program left open: the opener must not get it. The shell
    // standing for the opener has files of its own (its script, from fd 10
    // up), so the check asks where the number leads, not whether it is open.
    const std::string otwarty = dir_ / "otwarty";
    std::ofstream(otwarty) << "x";
    const int fd = open(otwarty.c_str(), O_RDONLY);
    ASSERT_GE(fd, 3);
    struct TCase {
        const char* Note;
        std::string Program;
        bool Started;
        int32_t ExitCode;  // 0: no failure reported
    };
    const TCase cases[] = {
        {"no opener installed", dir_ / "brak", false, 0},
        {"the opener opened it", "true", true, 0},
        {"nothing opens a target of that kind", Script(dir_, "brak_programu", "exit 3"), true, 3},
        {"the opener was killed", Script(dir_, "zabity", "kill -9 $$"), true, -1},
        {"the opener gets only the standard files",
         Script(dir_, "pliki",
                "[ \"$(readlink /proc/$$/fd/" + std::to_string(fd) + ")\" = '" + otwarty + "' ] && exit 5; exit 0"),
         true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Note);
        SetOpenProgram(c.Program);
        EXPECT_EQ(OpenWithDefaultHandler("/a/b.pdf"), c.Started);
        WaitForOpeners();
        const std::vector<TOUOpenFailure> expected =
            c.ExitCode == 0 ? std::vector<TOUOpenFailure>{} : std::vector<TOUOpenFailure>{{"/a/b.pdf", c.ExitCode}};
        EXPECT_EQ(TakeOpenFailures(), expected);
        EXPECT_TRUE(TakeOpenFailures().empty()) << "each failure is told once";
    }
    close(fd);
}

TEST_F(DesktopTest, TheTargetIsTheOnlyArgumentAndOptionsAreRefused) {
    const std::string wynik = dir_ / "argumenty";
    SetOpenProgram(Script(dir_, "zapis", "printf '%s|' \"$@\" > '" + wynik + "'"));
    EXPECT_TRUE(OpenWithDefaultHandler("mailto:a b;c $(x)"));
    WaitForOpeners();
    EXPECT_EQ(ReadFile(wynik), "mailto:a b;c $(x)|");
    // Refused before anything is started.
    SetOpenProgram("false");
    EXPECT_FALSE(OpenWithDefaultHandler(""));
    EXPECT_FALSE(OpenWithDefaultHandler("-h"));
    WaitForOpeners();
    EXPECT_TRUE(TakeOpenFailures().empty());
}

TEST_F(DesktopTest, TheProgramDoesNotWaitForTheOpener) {
    // An opener that failed at once, then one that opens a pipe and waits
    // there until the test opens it too: it runs until the test lets it go,
    // as a viewer runs until the user closes it. Had a call waited for it,
    // it would never return.
    SetOpenProgram("false");
    EXPECT_TRUE(OpenWithDefaultHandler("/x.pdf"));
    WaitForOpeners();
    const std::string rura = dir_ / "rura";
    ASSERT_EQ(mkfifo(rura.c_str(), 0600), 0);
    SetOpenProgram("cat");
    EXPECT_TRUE(OpenWithDefaultHandler(rura));
    // The failure is told while the other opener runs on, which is none.
    EXPECT_EQ(TakeOpenFailures(), (std::vector<TOUOpenFailure>{{"/x.pdf", 1}}));
    EXPECT_TRUE(TakeOpenFailures().empty());
    // Opening the pipe for writing waits until the opener has it open for
    // reading; closed again, it gives the opener its end and the opener ends.
    const int fd = open(rura.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    close(fd);
    WaitForOpeners();
    EXPECT_TRUE(TakeOpenFailures().empty());
}

}  // namespace

}  // namespace desktop_test
