// All state of one analysis run. A run object is created for every call of
// the library, so each call starts from the initial state; nothing of a run
// survives it.
#pragma once

#include "capacity/capacity_state.h"
#include "entry/report_header.h"
#include "format/run_streams.h"
#include "input/analysis_input.h"
#include "settlement/settlement_state.h"
#include "veskacalc/veska.h"

namespace veska {

struct Run {
    explicit Run(std::ostream& console) : streams(console), errors(&console) {}

    RunFiles files;
    std::string runFileList; // the run-file list the files came from, if any
    RunStreams streams;
    std::ostream* errors; // where the failures of the run's files are told
    AnalysisInput in;
    CapacityState capacity;
    SettlementState settlement;
    int status = 0;              // returned by the entry point
    Clock clock = localDateTime; // date and time of the report header
};

} // namespace veska
