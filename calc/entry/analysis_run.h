// One analysis run on the files named in run.files: the streams, the report
// header and the stages of the analysis.
#pragma once

namespace veska {

struct Run;

// Opens the project file and the three output files, writes the report header
// and runs the analysis; closes every file and returns the run's status. A
// project file that cannot be read or does not follow its layout, or an
// output file that cannot be created, is reported in the run notes (and the
// report when open) and gives status 3. Never throws.
int runAnalysis(Run& run);

} // namespace veska
