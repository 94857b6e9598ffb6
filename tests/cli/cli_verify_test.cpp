// `veska verify`, run as a user would: the verification cases of the source
// tree, an installed copy that finds its cases beside it, and cases made to
// fail.
#include "cli_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace veska::testing {
namespace {

namespace fs = std::filesystem;

// The verification folder of the source tree, from which the clay project is copied into each
// temporary case folder and which the named-case test passes to --cases.
const fs::path kCases = fs::path(VESKA_SOURCE_DIR) / "verification";

// A case of the clay project cf-clay-en (QS 124.42 tons and QB 47.72 tons
// at 40 ft) with one quantity whose other fields are `fields`.
std::string clayCase(const std::string& fields) {
    return "title: clay\nsource: the test\nkind: closed form\nproject: clay.vkd\n"
           "quantity: side\nwhat: side resistance\n" +
           fields;
}

// A folder of cases holding the clay project and `cases` (name, text).
void writeCases(const fs::path& folder,
                const std::vector<std::pair<std::string, std::string>>& cases) {
    // Every case made by clayCase names the project clay.vkd, which is resolved beside the case
    // files; copy_file fails if the name exists, so this runs once per folder.
    fs::copy_file(kCases / "cf-clay-en.vkd", folder / "clay.vkd");
    // Each name becomes the file's stem, and the runner prints that stem at the start of its table
    // row and of its failure line.
    for (const auto& [name, text] : cases)
        writeFile(folder / (name + ".case"), text);
}

// Keeps, in printed order, the lines that start with the case name followed by a space (the table
// row) or a colon (the failure detail); rfind at position 0 is a prefix test, and the separator
// stops a name from matching a longer name that begins with it.
std::vector<std::string> tableLinesOf(const std::string& output, const std::string& caseName) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
        if (line.rfind(caseName + " ", 0) == 0 || line.rfind(caseName + ":", 0) == 0)
            lines.push_back(line);
    return lines;
}

// The size check comes first so that the unsigned subtraction cannot wrap when `end` is longer
// than `text`.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// From the build folder the cases are the source tree's; the runs write
// nothing into the current folder.
TEST(VerifyCommand, EveryCaseOfTheSourceTreeAgreesOrDepartsAsDocumented) {
    // The run's current folder, checked at the end to still be empty.
    TempFolder folder("verify_all");
    // stdout.txt and stderr.txt go to this second folder so that they never appear in the folder
    // whose emptiness is checked.
    TempFolder outputs("verify_outputs");
    // Without --cases the runner has to locate the cases on its own, even though it runs from an
    // unrelated folder.
    const ShellResult result = runShell("veska verify", folder.path(), outputs.path());
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out.find("FAILS"), std::string::npos) << result.out;
    // A prefix test: the output must open with the table header.
    EXPECT_EQ(result.out.rfind("CASE ", 0), 0u);
    // The summary line must report zero failures.
    EXPECT_NE(result.out.find(" 0 fail.\n"), std::string::npos);
    // Published examples come first; their departures are named.
    const auto das = tableLinesOf(result.out, "das-12-4");
    // ASSERT rather than EXPECT, because das[0] is read on the next line.
    ASSERT_FALSE(das.empty());
    EXPECT_TRUE(endsWith(das[0], "departs as documented")) << das[0];
    // Ordering check: the published example's row is printed before the clay case's.
    EXPECT_LT(result.out.find("das-12-4"), result.out.find("cf-clay-en"));
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

// An installed copy (bin/veska beside share/veska/verification) finds its
// cases without being told and only reads them.
TEST(VerifyCommand, InstalledCopyFindsItsCasesBesideItAndLeavesThemAsTheyWere) {
    // This folder stands for the install prefix, and the next one for an unrelated current folder.
    TempFolder prefix("verify_installed");
    TempFolder elsewhere("verify_elsewhere");
    const fs::path bin = prefix.path() / "bin";
    const fs::path cases = prefix.path() / "share" / "veska" / "verification";
    fs::create_directories(bin);
    fs::create_directories(cases);
    fs::copy_file(VESKA_CLI, bin / "veska");
    // Only the two clay cases and their projects are copied, so the summary must count exactly
    // those: 8 quantities of 2 cases.
    for (const char* name :
         {"cf-clay-en.case", "cf-clay-en.vkd", "cf-clay-si.case", "cf-clay-si.vkd"})
        fs::copy_file(kCases / name, cases / name);
    // With write permission removed from the cases folder, any file the run tried to create there
    // would fail to be made.
    fs::permissions(cases,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // env -u drops the variable, so the cases can only be found from the binary's own place in the
    // prefix.
    const std::string command = "cd \"" + elsewhere.path().string() +
                                "\" && env -u VESKA_VERIFICATION_DIR \"" +
                                (bin / "veska").string() + "\" verify >\"" +
                                (prefix.path() / "out.txt").string() + "\" 2>&1";
    // The output goes to the prefix rather than to either checked folder.
    const int status = std::system(command.c_str());
    // Write permission is restored right after the run and before any check, so the temporary
    // folder can still be deleted.
    fs::permissions(cases, fs::perms::owner_write, fs::perm_options::add);
    const std::string output = readFile(prefix.path() / "out.txt");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("8 quantities of 2 cases: 8 agree"), std::string::npos) << output;
    // The folder holds exactly the four copied files afterwards: nothing was added or removed.
    EXPECT_EQ(namesIn(cases), (std::vector<std::string>{"cf-clay-en.case", "cf-clay-en.vkd",
                                                        "cf-clay-si.case", "cf-clay-si.vkd"}));
    EXPECT_TRUE(namesIn(elsewhere.path()).empty());
}

// Each row's verdict and the reason a failing one gives.
TEST(VerifyCommand, VerdictsOfQuantities) {
    // An empty `reason` means only the verdict at the end of the row is checked; a non-empty one
    // also requires a detail line that contains it.
    struct Example {
        const char* name;
        std::string fields;
        const char* verdict;
        const char* reason;
    };
    // Every example reads QS at 40 ft, where the clay project gives 124.42 tons. 124.4 is 0.02
    // off, within 0.1% (0.124). 124.5 is 0.08 off, within 0.1 tons. 248.84 kips converts to 124.42
    // tons. 130 is 5.58 off, over 4%, beyond 2%. 'documented' pairs a departure with an expected
    // value equal to the program's 124.42. 'wrong-hand-value' expects 120. 'undocumented' gives an
    // expected value without a departure.
    const std::vector<Example> examples{
        {"agrees", "read: QS at 40.0\npublished: 124.4 tons\ntolerance: 0.1%\n", "agrees", ""},
        {"absolute-tolerance", "read: QS at 40.0\npublished: 124.5 tons\ntolerance: 0.1 tons\n",
         "agrees", ""},
        {"converted", "read: QS at 40.0\npublished: 248.84 kips\ntolerance: 0.1%\n", "agrees", ""},
        {"wrong-value", "read: QS at 40.0\npublished: 130 tons\ntolerance: 2%\n", "FAILS",
         "differs from the published value by more than 2%"},
        {"documented",
         "read: QS at 40.0\npublished: 130 tons\ntolerance: 1%\n"
         "departure: the side is shorter\nexpected: 124.42 tons\n",
         "departs as documented", ""},
        {"wrong-hand-value",
         "read: QS at 40.0\npublished: 130 tons\ntolerance: 1%\n"
         "departure: the side is shorter\nexpected: 120 tons\n",
         "FAILS", "the program's rule by hand gives 120, VESKA 124.42"},
        {"undocumented",
         "read: QS at 40.0\npublished: 130 tons\ntolerance: 1%\n"
         "expected: 124.42 tons\n",
         "FAILS", "no departure is documented"},
        {"no-such-row", "read: QS at 70.0\npublished: 1 tons\ntolerance: 1%\n", "FAILS",
         "the report has no row at the length 70"},
        {"no-such-diameter", "read: QS at 40.0 diameter 2\npublished: 1 tons\ntolerance: 1%\n",
         "FAILS", "the report has no diameter 2 (it has 1)"},
        {"wrong-dimension", "read: QS at 40.0\npublished: 1 psf\ntolerance: 1%\n", "FAILS",
         "the reading is in tons, which cannot be compared with psf"},
    };
    TempFolder folder("verify_verdicts");
    std::vector<std::pair<std::string, std::string>> cases;
    for (const Example& e : examples)
        cases.emplace_back(e.name, clayCase(e.fields));
    // All ten cases sit in one folder beside the single clay project and run in a single
    // invocation.
    writeCases(folder.path(), cases);
    // runCli writes cli_output.txt into this same folder, which is why the final count is the
    // cases plus two (clay.vkd and the output).
    const CommandResult result =
        runCli("verify --cases \"" + folder.path().string() + "\"", folder.path());
    // Status 1 because at least one row fails.
    EXPECT_EQ(result.exitCode, 1) << result.output;
    for (const Example& e : examples) {
        const auto lines = tableLinesOf(result.output, e.name);
        // ASSERT, because lines[0] is read below.
        ASSERT_GE(lines.size(), 1u) << e.name << "\n" << result.output;
        EXPECT_TRUE(endsWith(lines[0], e.verdict)) << lines[0];
        if (*e.reason != '\0') {
            // A failing row is followed by exactly one detail line.
            ASSERT_EQ(lines.size(), 2u) << e.name << "\n" << result.output;
            // The detail line is the case name, the quantity name 'side' from clayCase, then
            // 'FAILS: '.
            EXPECT_EQ(lines[1].rfind(std::string(e.name) + " side: FAILS: ", 0), 0u) << lines[1];
            EXPECT_NE(lines[1].find(e.reason), std::string::npos) << lines[1];
        }
    }
    // The folder of cases holds nothing more after the runs.
    EXPECT_EQ(namesIn(folder.path()).size(), examples.size() + 2);
}

// A description that does not follow its layout fails its case with the
// line at fault; the other cases still run.
TEST(VerifyCommand, MalformedDescriptionsFailTheirCaseWithTheLine) {
    // Only 'good' can agree: it publishes exactly 124.42 tons. 'no-project' names a project file
    // that does not exist in the folder.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"good", clayCase("read: QS at 40.0\npublished: 124.42 tons\ntolerance: 0.2%\n")},
        {"bad-reading", clayCase("read: QS somewhere\npublished: 1 tons\ntolerance: 1%\n")},
        {"bad-unit", clayCase("read: QS at 40.0\npublished: 1 furlongs\ntolerance: 1%\n")},
        {"unknown-field", clayCase("colour: red\n")},
        {"no-expected", clayCase("read: QS at 40.0\npublished: 1 tons\ntolerance: 1%\n"
                                 "departure: the side is shorter\n")},
        {"no-project", "title: t\nsource: s\nkind: closed form\nproject: absent.vkd\n"
                       "quantity: q\nread: QS at 1.0\npublished: 1 tons\ntolerance: 1%\n"},
    };
    TempFolder folder("verify_malformed");
    writeCases(folder.path(), cases);
    const CommandResult result =
        runCli("verify --cases \"" + folder.path().string() + "\"", folder.path());
    EXPECT_EQ(result.exitCode, 1) << result.output;
    const std::vector<std::pair<std::string, std::string>> expected{
        {"bad-reading", "bad-reading: FAILS: bad-reading.case: line 7: cannot read 'QS somewhere'"},
        {"bad-unit", "bad-unit: FAILS: bad-unit.case: line 8: the published value has an unknown "
                     "unit 'furlongs'"},
        {"unknown-field", "unknown-field: FAILS: unknown-field.case: line 7: unknown field "
                          "'colour'"},
        {"no-expected", "no-expected: FAILS: no-expected.case: line 5: quantity 'side' names a "
                        "departure without the value the program's rule gives"},
        {"no-project", "no-project: FAILS: cannot copy the project"},
    };
    // Even with a malformed description, each case prints a FAILS row followed by the message
    // line.
    for (const auto& [name, message] : expected) {
        const auto lines = tableLinesOf(result.output, name);
        ASSERT_EQ(lines.size(), 2u) << name << "\n" << result.output;
        EXPECT_TRUE(endsWith(lines[0], "FAILS")) << lines[0];
        EXPECT_EQ(lines[1].rfind(message, 0), 0u) << lines[1];
    }
    // Each case has one quantity, so six quantities; the malformed cases count as failures without
    // stopping the others.
    EXPECT_NE(result.output.find("6 quantities of 6 cases: 1 agree, 0 depart as documented, "
                                 "5 fail."),
              std::string::npos)
        << result.output;
}

TEST(VerifyCommand, NamedCasesAndTheFolderOfCases) {
    TempFolder folder("verify_named");
    TempFolder outputs("verify_outputs");
    // Names work with or without the .case suffix. cf-clay-en is given twice yet counted once, so
    // the summary reports 2 cases.
    ShellResult named = runShell("veska verify --cases \"" + kCases.string() +
                                     "\" cf-clay-en cf-uplift-en.case cf-clay-en",
                                 folder.path(), outputs.path());
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_NE(named.out.find("8 quantities of 2 cases"), std::string::npos) << named.out;

    ::setenv("VESKA_VERIFICATION_DIR", kCases.c_str(), 1);
    // std::system passes on the test process's environment, so the variable set just above points
    // the runner at the cases; it is unset straight after so later runs do not see it.
    const ShellResult byVariable =
        runShell("veska verify cf-shale-en", folder.path(), outputs.path());
    ::unsetenv("VESKA_VERIFICATION_DIR");
    EXPECT_EQ(byVariable.exitCode, 0) << byVariable.err;
    EXPECT_NE(byVariable.out.find("2 quantities of 1 case:"), std::string::npos);

    const ShellResult unknown =
        runShell("veska verify --cases \"" + kCases.string() + "\" no-such-case", folder.path(),
                 outputs.path());
    // An unknown case name is a command-line error: status 64, with the name in the message.
    EXPECT_EQ(unknown.exitCode, 64);
    EXPECT_NE(unknown.err.find("no case 'no-such-case'"), std::string::npos) << unknown.err;

    const ShellResult missing =
        runShell("veska verify --cases \"" + (folder.path() / "absent").string() + "\"",
                 folder.path(), outputs.path());
    // A --cases folder that does not exist gives status 3.
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_NE(missing.err.find("no verification cases found"), std::string::npos);

    // The folder exists but holds no *.case file, because the shell outputs were kept in the other
    // folder; this also gives status 3.
    const ShellResult empty = runShell("veska verify --cases \"" + folder.path().string() + "\"",
                                       folder.path(), outputs.path());
    EXPECT_EQ(empty.exitCode, 3);
    EXPECT_NE(empty.err.find("no cases (*.case)"), std::string::npos);

    // Two output formats at once, --cases with no value, and an unknown option each give 64 and
    // print the usage.
    for (const char* line :
         {"veska verify --json --markdown", "veska verify --cases", "veska verify --colour"}) {
        const ShellResult wrong = runShell(line, folder.path(), outputs.path());
        EXPECT_EQ(wrong.exitCode, 64) << line;
        EXPECT_NE(wrong.err.find("Usage: veska verify"), std::string::npos) << line;
    }
}

} // namespace
} // namespace veska::testing
