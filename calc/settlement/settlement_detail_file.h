// The detail file "TZDATA.DAT" of the soil method. Every evaluation replaces
// the file, so only the last evaluation of the run stays in it: the stage
// keeps that evaluation and writes the file once, when the run ends (or at
// once when an evaluation ends the run), instead of writing it 3 times per
// diameter.
#pragma once

#include "settlement/settlement_curves.h"

#include <memory>

namespace veska {

class TzAnalysis;

class DetailFile {
  public:
    DetailFile() = default;
    DetailFile(const DetailFile&) = delete;
    DetailFile& operator=(const DetailFile&) = delete;
    ~DetailFile(); // writes a pending evaluation

    // The latest evaluation: bound b of `model`, ended with `outcome`.
    void record(std::shared_ptr<const TzAnalysis> model, int bound, SettlementOutcome outcome);

    // Writes the latest evaluation to "TZDATA.DAT" in the current folder.
    void write();

  private:
    std::shared_ptr<const TzAnalysis> model_;
    int bound_ = 0;
    SettlementOutcome outcome_ = SettlementOutcome::Done;
};

} // namespace veska
