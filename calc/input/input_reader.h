// Reading the project file into the analysis input record, with the steps of
// input preparation that belong to the reading itself: the top depth, integer
// type and rock count of every layer, the no-limit markers of the maximum side
// friction and end bearing, the shaft length and the value of pi.
#pragma once

#include "input/free_reader.h"

#include <string_view>

namespace veska {

struct AnalysisInput;

// Reads the whole project file `text` into `in`; `onSurplus` hears of every
// line that holds more values than its read takes. Throws InputError when
// the file does not follow its layout.
void readProjectInput(std::string_view text, AnalysisInput& in,
                      const SurplusHandler& onSurplus = {});

} // namespace veska
