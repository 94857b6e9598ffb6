#pragma once

#include <iosfwd>

// `veska verify`: runs the verification cases and compares their results
// with the published and hand-computed values they give.
namespace veska::cli {

// Exit statuses of `veska verify` beside 0 (no row fails) and the usage
// error: a row fails, or no cases can be found.
inline constexpr int kVerifyFailed = 1;
inline constexpr int kVerifyNoCases = 3;

int verifyCommand(int argc, char** argv);
void printVerifyHelp(std::ostream& out);

} // namespace veska::cli
