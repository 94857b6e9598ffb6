// The detail file "TZDATA.DAT" of the soil method. Every evaluation replaces
// the file, so only the last evaluation of the run stays in it: the stage
// keeps that evaluation and writes the file once, when the run ends (or at
// once when an evaluation ends the run), instead of writing it 3 times per
// diameter.
#pragma once

#include "settlement/settlement_curves.h"

#include <memory>
#include <string>

namespace veska {

class TzAnalysis;

class DetailFile {
  public:
    DetailFile() = default;
    DetailFile(const DetailFile&) = delete;
    DetailFile& operator=(const DetailFile&) = delete;

    // Where the file goes: "TZDATA.DAT" in the current folder unless the
    // run names another place.
    void setPath(std::string path) { path_ = std::move(path); }
    const std::string& path() const { return path_; }

    // The latest evaluation: bound b of `model`, ended with `outcome`.
    void record(std::shared_ptr<const TzAnalysis> model, int bound, SettlementOutcome outcome);

    // Writes the latest evaluation, if one waits, to the file. A file that
    // cannot be written completely keeps its previous content, and error()
    // says why.
    void write();

    // The reason the last write failed, empty when none did.
    const std::string& error() const { return error_; }

  private:
    std::string path_ = "TZDATA.DAT";
    std::shared_ptr<const TzAnalysis> model_;
    int bound_ = 0;
    SettlementOutcome outcome_ = SettlementOutcome::Done;
    std::string error_;
};

} // namespace veska
