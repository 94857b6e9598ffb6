#pragma once

#include "verify/verify_units.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A verification case: a project and the quantities of its results that are
// compared with a published or hand-computed value, as its description file
// (NAME.case beside NAME.vkd) gives them. verification/README.md describes
// the file.
namespace veska::cli {

// Where a compared value stands in the results of a run.
struct Reading {
    enum class Kind {
        Column,      // a column of the capacity table at a length
        UnitSide,    // the side resistance gained between two lengths per unit of shaft area
        UnitBase,    // the base resistance at a length over the base area
        Coefficient, // a side or end-bearing coefficient of the input echo
    };
    Kind kind = Kind::Column;
    std::string column; // Column: "QS", "QB", "WT", "QU", "QBD", "QDN", "VOLUME" ...
    double at = 0.0;    // Column, UnitBase: the length of the row
    double from = 0.0;  // UnitSide: the lengths of the two rows
    double to = 0.0;
    int diameter = 1;        // the diameter of the series, counted from 1
    std::string coefficient; // Coefficient: "alpha", "beta", "K" or "Nc"
    int layer = 0;           // Coefficient: the layer, counted from 1 at the top
    bool top = true;         // Coefficient: at the layer's top, else at its bottom
    std::string text;        // as written
};

// The value a quantity is compared with: a number in a unit, or what
// another project of the folder gives at a reading (the same case in the
// other unit system).
struct ComparedValue {
    double value = 0.0;
    std::optional<Unit> unit; // none for a reference: the reading's unit
    std::string text;         // as written
    std::string referenceProject;
    Reading referenceReading;
    bool isReference() const { return !referenceProject.empty(); }
};

struct Tolerance {
    double value = 0.0;
    bool relative = true; // a fraction of the compared value; else in its unit
    std::string text;
};

struct Quantity {
    std::string name; // short, unique within the case
    std::string what; // what it is, in words
    Reading reading;
    ComparedValue published;
    Tolerance tolerance;
    std::string departure;          // where the program's rule differs from the source's
    std::optional<double> expected; // the program's own rule by hand, in the published unit
    std::string expectedText;
    std::vector<std::string> hand; // the arithmetic of the hand computation
};

struct VerificationCase {
    std::string id; // the file's name without ".case"
    std::string title;
    std::string source;  // book or report, edition, example, page
    std::string kind;    // "published" or "closed form"
    std::string project; // file name of the project beside the description
    std::string model;   // how the project stands for the example
    std::vector<Quantity> quantities;
};

// A description that does not follow its layout: the line and what is wrong.
class CaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

VerificationCase parseCase(const std::string& id, const std::string& text);
VerificationCase readCaseFile(const std::filesystem::path& file);

// A reading as written in a description ("QS at 40.0", "unit-side from 15 to
// 25", "beta of layer 1 at bottom"); throws CaseError.
Reading parseReading(const std::string& text);

} // namespace veska::cli
