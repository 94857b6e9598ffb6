#pragma once

#include "verify/verify_run.h"

#include <iosfwd>
#include <string>
#include <vector>

// How `veska verify` shows its results: a table for the terminal, JSON
// (cli/schema/verify.schema.json) and the Markdown of VERIFICATION.md.
namespace veska::cli {

struct VerifySummary {
    int cases = 0;
    int quantities = 0; // a case that could not be read or run counts as one failing row
    int agrees = 0;
    int departs = 0;
    int fails = 0;
};

VerifySummary summarise(const std::vector<CaseResult>& results);

void writeTable(std::ostream& out, const std::vector<CaseResult>& results);
void writeJson(std::ostream& out, const std::vector<CaseResult>& results);
void writeMarkdown(std::ostream& out, const std::vector<CaseResult>& results);

} // namespace veska::cli
