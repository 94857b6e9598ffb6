#pragma once

#include "verify/verify_case.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Running the verification cases and judging each compared quantity.
namespace veska::cli {

enum class Verdict { Agrees, DepartsAsDocumented, Fails };

// The words the table prints for a verdict.
const char* verdictWords(Verdict verdict);

struct QuantityResult {
    std::string name;
    std::optional<double> published; // the value compared with, in `unit`
    std::string publishedText;       // as the table shows it
    std::optional<double> veska;     // the program's value in `unit`
    std::string veskaText;           // as the table shows it
    std::string unit;
    std::optional<double> ratio; // VESKA / published
    Verdict verdict = Verdict::Fails;
    std::string note; // why it fails
};

struct CaseResult {
    std::string id;
    std::optional<VerificationCase> description; // none when it could not be read
    std::string error; // the description could not be read or the project not run
    std::vector<QuantityResult> quantities;
};

// Reads the case NAME.case in `casesFolder` and runs its project (and the
// projects it compares with) in `workFolder`, which it makes; the cases
// folder is only read.
CaseResult runCase(const std::filesystem::path& casesFolder, const std::string& id,
                   const std::filesystem::path& workFolder);

// The verdict of a quantity read as `veska` (in the published unit).
Verdict judge(const Quantity& quantity, double published, double veska, std::string& note);

// A value as the table shows it: five significant digits, no trailing zeros.
std::string shownValue(double value);

} // namespace veska::cli
