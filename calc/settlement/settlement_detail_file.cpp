#include "settlement/settlement_detail_file.h"

#include "settlement/tz_analysis.h"

#include <fstream>

namespace veska {

DetailFile::~DetailFile() {
    try {
        write();
    } catch (...) {
        // A run that cannot write its detail file still ends normally.
    }
}

void DetailFile::record(std::shared_ptr<const TzAnalysis> model, int bound,
                        SettlementOutcome outcome) {
    model_ = std::move(model);
    bound_ = bound;
    outcome_ = outcome;
}

void DetailFile::write() {
    if (!model_) {
        return;
    }
    std::ofstream detail("TZDATA.DAT", std::ios::out | std::ios::trunc);
    model_->writeDetail(detail, bound_, outcome_);
    model_.reset();
}

} // namespace veska
