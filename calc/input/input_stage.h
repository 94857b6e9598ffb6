// The input stage of a run: reading the project file, preparing the analysis
// input and echoing it, in their fixed interleaved order.
#pragma once

#include <string_view>

namespace veska {

struct AnalysisInput;
class RunStreams;

// Reads `projectText` into `in`, prepares it and writes the echo to `streams`. Throws
// InputError when the project file does not follow its layout; nothing of the
// echo is written then.
void readPrepareAndEchoInput(AnalysisInput& in, RunStreams& streams, std::string_view projectText);

} // namespace veska
