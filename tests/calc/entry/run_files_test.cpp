// The files of a run on hostile file systems: names that lead to one file,
// planted links, pipes and folders where a file belongs, a file-size limit
// and a project that cannot be read. A run never writes over its project,
// never writes through a link, and never reports a file it could not write
// completely as written.
#include "entry/run_file_list.h"
#include "run_test_support.h"
#include "veskacalc/veska.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veska::testing {
namespace {

namespace fs = std::filesystem;

// Read once for all tests; every project written and every check that the project survived a run
// compares against this text.
const std::string kProject =
    readFile(std::string(VESKA_SOURCE_DIR) + "/examples/clay_over_sand_en.vkd");

struct Outcome {
    int status;
    std::string console;
    std::string errors;
};

// Runs with the console and the error stream captured, so each test can check the exact ERROR line
// the run writes.
Outcome run(const RunFiles& files) {
    std::ostringstream console;
    std::ostringstream errors;
    const int status = runProject(files, console, &errors);
    return {status, console.str(), errors.str()};
}

// The names in `folder`, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted so that listings compare equal whatever order the directory iterator returns.
    std::sort(names.begin(), names.end());
    return names;
}

class RunFilesTest : public ::testing::Test {
  protected:
    // Each test gets a fresh folder holding p.vkd, the names filesFor derives from it, and a
    // detail file inside the folder. Later listings show those names as p.vko, p.vkp and p.vkr in
    // the same folder.
    RunFilesTest() {
        writeFile(project(), kProject);
        files = filesFor(project());
        files.detail = (folder.path() / "TZDATA.DAT").string();
    }
    fs::path project() const { return folder.path() / "p.vkd"; }
    fs::path at(const char* name) const { return folder.path() / name; }

    // As a member, the folder is made before the constructor body writes the project into it.
    TempFolder folder{"run_files"};
    RunFiles files;
};

TEST_F(RunFilesTest, NamesThatLeadToOneFileAreRefusedBeforeAnythingIsWritten) {
    // Both links are made before the listing is taken, so they count among the names that must
    // still be there afterwards.
    fs::create_hard_link(project(), at("hard.vko"));
    fs::create_symlink(project(), at("soft.vkp"));
    struct Case {
        const char* name;
        // A pointer to member picks which field of a copy of the files each case replaces.
        std::string RunFiles::*file;
        std::string path;
        std::string message;
    };
    const std::string p = project().string();
    // Where the path is spelled differently from the project's, or goes through a link, only part
    // of the message is checked.
    const Case cases[] = {
        {"report is the project", &RunFiles::report, p,
         "the report file \"" + p + "\" is also the project file"},
        {"plot data is the project, spelled otherwise", &RunFiles::plot,
         (folder.path() / "." / "p.vkd").string(), "plot-data file"},
        {"run notes are the report", &RunFiles::notes, files.report,
         "the run-notes file \"" + files.report + "\" is also the report file"},
        {"detail file is the project", &RunFiles::detail, p, "detail file"},
        {"report is a hard link to the project", &RunFiles::report, at("hard.vko").string(),
         "is also the project file"},
        {"plot data is a link to the project", &RunFiles::plot, at("soft.vkp").string(),
         "is also the project file"},
    };
    const std::vector<std::string> before = namesIn(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture's valid files, so the clash it sets is the only fault.
        RunFiles clash = files;
        clash.*c.file = c.path;
        const Outcome out = run(clash);
        EXPECT_EQ(out.status, kInputErrorStatus);
        // rfind from position 0 checks that the errors begin with "ERROR: ".
        EXPECT_EQ(out.errors.rfind("ERROR: ", 0), 0u) << out.errors;
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << out.errors;
        EXPECT_NE(out.errors.find("nothing was written"), std::string::npos);
        // Neither the project nor the folder listing changes: the clash is found before any
        // output, run notes included, is created.
        EXPECT_EQ(readFile(project()), kProject);
        EXPECT_EQ(namesIn(folder.path()), before);
    }
}

TEST_F(RunFilesTest, TheRunFileListCannotNameAFileTwice) {
    // This form of runFromRunFileList reads names.dat from the working folder, so the test moves
    // into its folder and moves back before checking. The working folder is shared by the whole
    // process.
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    writeFile("names.dat", "2012.7.11\np.vkd\np.vko\np.vko\np.vkr\n");
    const int status = runFromRunFileList();
    fs::current_path(previous);
    EXPECT_EQ(status, kInputErrorStatus);
    // Only the list and the project remain; no output was created.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"names.dat", "p.vkd"}));
}

// A run-file list that names itself as an output is refused like any other
// clash; one that is not a regular file is refused without waiting for it.
TEST_F(RunFilesTest, TheRunFileListIsARegularFileThatNoOutputReplaces) {
    // Each case makes the list anew and removes it at the end of its pass, so the next case can
    // put something of another kind under the same name.
    const fs::path list = at("names.dat");
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string error;
    };
    const std::string quotedList = "\"" + list.string() + "\"";
    const Case cases[] = {
        {"list names itself as the report",
         [&] { writeFile(list, "2012.7.11\np.vkd\n" + list.string() + "\np.vkp\np.vkr\n"); },
         "ERROR: the run-file list " + quotedList +
             " is also the report file; nothing was "
             "written\n"},
        {"list is a pipe", [&] { ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0); },
         "ERROR: cannot read the run-file list " + quotedList + ": it is not a regular file\n"},
        {"list is a folder", [&] { fs::create_directory(list); },
         "ERROR: cannot read the run-file list " + quotedList + ": it is a folder\n"},
    };
    const fs::path errors = at("errors.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const std::vector<std::string> before = namesIn(folder.path());
        // In a child of its own, so that a run waiting on the pipe fails the
        // test instead of hanging it.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The alarm kills the child with SIGALRM after 20 seconds, which WIFEXITED below reports
        // as not having ended by itself. _exit hands the run's status to the parent without the
        // child's own exit-time cleanup.
        if (child == 0) {
            ::alarm(20);
            fs::current_path(folder.path());
            std::istringstream answers;
            std::ostringstream console;
            // The errors go to a file because the child's memory is lost when it exits; the parent
            // reads the file.
            std::ofstream errorStream(errors);
            const int status =
                runFromRunFileList(list.string(), answers, false, console, errorStream);
            errorStream.close();
            ::_exit(status);
        }
        int waited = 0;
        // Waits for this child only and requires a normal exit; the exit status is the run's
        // status.
        ASSERT_EQ(::waitpid(child, &waited, 0), child);
        ASSERT_TRUE(WIFEXITED(waited)) << "the run did not end by itself";
        EXPECT_EQ(WEXITSTATUS(waited), kInputErrorStatus);
        EXPECT_EQ(readFile(errors), c.error);
        // The error file is removed before the listing, so the folder compares equal to the one
        // taken before the run.
        fs::remove(errors);
        EXPECT_EQ(namesIn(folder.path()), before);
        fs::remove_all(list);
    }
}

TEST_F(RunFilesTest, PlantedLinksAreReplacedNotWrittenThrough) {
    // Links are planted under the output names and point into another folder: one at an existing
    // file, two at files that do not exist yet.
    const fs::path outside = folder.path() / "outside";
    fs::create_directory(outside);
    writeFile(outside / "precious.txt", "keep me\n");
    fs::create_symlink(outside / "precious.txt", files.report);
    fs::create_symlink(outside / "created-by-a-dangling-link.vkp", files.plot);
    fs::create_symlink(outside / "detail.txt", files.detail);

    const Outcome out = run(files);
    EXPECT_EQ(out.status, kStatusOk) << out.errors;
    EXPECT_EQ(out.errors, "");
    EXPECT_EQ(readFile(outside / "precious.txt"), "keep me\n");
    // Nothing was written through a link: the existing target keeps its text and no dangling
    // target was created.
    EXPECT_EQ(namesIn(outside), std::vector<std::string>{"precious.txt"});
    for (const std::string& name : {files.report, files.plot, files.detail}) {
        // symlink_status does not follow links, so this checks that each link itself was replaced
        // by a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name))) << name;
    }
    // The outputs hold real results, written in place of the links.
    EXPECT_NE(readFile(files.report).find("LAYER NO 3----SAND"), std::string::npos);
    EXPECT_NE(readFile(files.detail).find("T-Z CURVE"), std::string::npos);
}

TEST_F(RunFilesTest, PipesAndFoldersAreNeitherReadNorReplaced) {
    // Nobody else opens the pipe, so opening it would wait for a partner; each case expects a
    // refusal instead.
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
    fs::create_directory(at("folder"));
    struct Case {
        const char* name;
        std::string RunFiles::*file;
        const char* path;
        int status;
        const char* message;
    };
    // A project that cannot be read is an input error. A result file that cannot be created is an
    // output failure, and by then the run notes exist.
    const Case cases[] = {
        {"project is a pipe", &RunFiles::project, "pipe", kInputErrorStatus,
         "cannot read the project file \"%\": it is not a regular file"},
        {"project is a folder", &RunFiles::project, "folder", kInputErrorStatus,
         "cannot read the project file \"%\": it is a folder"},
        {"plot data is a pipe", &RunFiles::plot, "pipe", kStatusOutputFailed,
         "cannot create the plot-data file \"%\": it is not a regular file"},
        {"report is a folder", &RunFiles::report, "folder", kStatusOutputFailed,
         "cannot create the report file \"%\": it is a folder"},
    };
    const std::vector<std::string> before = namesIn(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFiles odd = files;
        odd.*c.file = at(c.path).string();
        std::string message = c.message;
        // The % in each message becomes the full path the case set.
        message.replace(message.find('%'), 1, at(c.path).string());
        const Outcome out = run(odd);
        EXPECT_EQ(out.status, c.status);
        EXPECT_EQ(out.errors, "ERROR: " + message + "\n");
        // The pipe and the folder stay what they were; no run removes or replaces them.
        EXPECT_TRUE(fs::is_fifo(at("pipe")));
        EXPECT_TRUE(fs::is_directory(at("folder")));
        // A run that cannot start writes no results; the notes say why
        // when they could be created.
        std::vector<std::string> expected = before;
        if (c.status == kStatusOutputFailed) {
            // In the output-failed cases the notes hold exactly the error line, and the notes file
            // is the only new name.
            EXPECT_EQ(readFile(odd.notes), out.errors);
            expected.push_back("p.vkr");
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(namesIn(folder.path()), expected);
        // The notes are removed after each case so the next one starts from the same listing;
        // after an input error there are none to remove.
        fs::remove(odd.notes);
    }
}

TEST_F(RunFilesTest, MissingProjectCreatesNoFileAndNamesTheReason) {
    files.project = at("absent.vkd").string();
    const Outcome out = run(files);
    EXPECT_EQ(out.status, kInputErrorStatus);
    EXPECT_EQ(out.errors, "ERROR: cannot read the project file \"" + files.project +
                              "\": No such file or directory\n");
    // Only the project is left: not even the run notes are created when the project cannot be
    // read.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"p.vkd"});
}

// A file-size limit (as a full disk would) cuts the report short: the run
// fails with its own status, the notes and the error stream name the file,
// and the previous report and plot data stay as they were, together.
TEST_F(RunFilesTest, FileSizeLimitFailsTheRunAndKeepsThePreviousResults) {
    // Earlier results are planted so the test can see that the failed run leaves them untouched.
    writeFile(files.report, "previous report\n");
    writeFile(files.plot, "previous plot data\n");
    const fs::path errors = folder.path() / "errors.txt";
    // The size limit and the ignored signal are set in a child so that they do not bind the test
    // process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Above the plot data, the detail file and the notes, below the report.
        const rlimit limit{20000, 20000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG, reported as "File too
        // large", instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        std::ofstream errorStream(errors);
        std::ostringstream console;
        const int status = runProject(files, console, &errorStream);
        errorStream.close();
        ::_exit(status);
    }
    int waited = 0;
    ASSERT_EQ(::waitpid(child, &waited, 0), child);
    ASSERT_TRUE(WIFEXITED(waited));
    EXPECT_EQ(WEXITSTATUS(waited), kStatusOutputFailed);
    const std::string message =
        "ERROR: cannot write the report file \"" + files.report +
        "\": File too large; the previous report and plot data are left as they were\n";
    EXPECT_EQ(readFile(errors), message);
    const std::string notes = readFile(files.notes);
    // The message is the last text in the notes: its last occurrence ends exactly at the end of
    // the file.
    EXPECT_EQ(notes.size() - notes.rfind(message), message.size()) << notes;
    EXPECT_EQ(readFile(files.report), "previous report\n");
    EXPECT_EQ(readFile(files.plot), "previous plot data\n");
    // The report and plot names exist but hold the earlier contents, and no other name was left
    // beside them.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"TZDATA.DAT", "errors.txt", "p.vkd",
                                                                "p.vko", "p.vkp", "p.vkr"}));
}

TEST_F(RunFilesTest, DetailFileThatCannotBeWrittenFailsTheRunInTheNotes) {
    // A folder under the detail name makes that one output fail while the others are written.
    fs::create_directory(files.detail);
    const Outcome out = run(files);
    EXPECT_EQ(out.status, kStatusOutputFailed);
    const std::string message = "ERROR: cannot write the detail file \"" + files.detail +
                                "\": it is a folder; the previous file is left as it was\n";
    EXPECT_EQ(out.errors, message);
    const std::string notes = readFile(files.notes);
    EXPECT_EQ(notes.size() - notes.rfind(message), message.size()) << notes;
    // The results themselves are complete.
    EXPECT_NE(readFile(files.report).find("LAYER NO 3----SAND"), std::string::npos);
}

// The first run creates the results; the second replaces them after the report's mode is set to
// 0640.
TEST_F(RunFilesTest, ReplacedResultsKeepTheirPermissionsAndLeaveNoTemporaryFile) {
    ASSERT_EQ(run(files).status, kStatusOk);
    ::chmod(files.report.c_str(), 0640);
    ASSERT_EQ(run(files).status, kStatusOk);
    struct stat info {};
    ASSERT_EQ(::stat(files.report.c_str(), &info), 0);
    // Only the permission bits are compared; the replaced report keeps 0640.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Exactly the five files of a run are listed, so replacing them left no temporary file behind.
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"TZDATA.DAT", "p.vkd", "p.vko", "p.vkp", "p.vkr"}));
}

} // namespace
} // namespace veska::testing
