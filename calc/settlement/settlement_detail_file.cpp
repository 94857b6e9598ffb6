/*
 * Keeps only the latest soil-method evaluation and builds the detail text from it when write is
 * called, so evaluations that are later replaced cost no file output.
 */
#include "settlement/settlement_detail_file.h"

#include "format/output_file.h"
#include "settlement/tz_analysis.h"

#include <string>

namespace veska {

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
    const std::string text = model_->detailText(bound_, outcome_);
    // Releasing the model before the file opens means a second write with no new record returns at
    // once.
    model_.reset();
    OutputFile file;
    if (file.open(path_)) {
        file.write(text);
        file.commit();
    }
    error_ = file.error();
}

} // namespace veska
