// One analysis run on the files named in run.files: the streams, the report
// header and the stages of the analysis.
#pragma once

namespace veska {

struct Run;

// Reads the project file, opens the three output files, writes the report
// header and runs the analysis; puts every file in place and returns the
// run's status. Files of the run that are one file, or a project file that
// cannot be read, give status 3 and leave every file as it was; a project
// file that does not follow its layout is reported in the run notes and the
// report and gives status 3. An output file that cannot be created or
// written completely gives status 6 and keeps its previous content; the run
// notes tell it when they can, and run.errors always does. A run that ends
// without another status but whose notes report input errors at some feet
// gives status 7. Never throws.
int runAnalysis(Run& run);

} // namespace veska
