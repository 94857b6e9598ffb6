#pragma once

// `veska export` and `veska plot` draw and read results with Qt. They live in
// the sibling program veska-results, so that `veska run` and `veska batch`
// start without loading Qt at all (a run of a project then costs its
// analysis, not the loading of the toolkit's libraries).
namespace veska::cli {

// The file name of the sibling program, beside veska.
inline constexpr const char* resultsProgramName = "veska-results";

// Replaces this process by the sibling program with the same arguments.
// Returns only when that fails, having said why: unavailableStatus when the
// sibling is not there (a build without Qt), 70 when it cannot be started.
int runResultsProgram(char** argv);

} // namespace veska::cli
