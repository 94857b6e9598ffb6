// The input stage of a run: reading the project file, preparing the analysis
// input and echoing it, in their fixed interleaved order.
#pragma once

#include <string_view>

namespace veska {

struct Run;

// Reads `projectText` into run.in, prepares it and writes the echo. Throws
// InputError when the project file does not follow its layout; nothing of the
// echo is written then.
void readPrepareAndEchoInput(Run& run, std::string_view projectText);

} // namespace veska
