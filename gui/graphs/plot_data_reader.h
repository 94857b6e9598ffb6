#pragma once

#include <QString>

namespace veska::project {
class TProgramData;
class TWordReader;
} // namespace veska::project

// Reads the plot-data file that an analysis run writes beside its project
// into the program's twelve graph definitions. The file is a sequence of
// numbers: per diameter a header (diameter count, row count, settlement-
// bounds indicator), the capacity rows and the load-settlement rows. The
// first header's diameter count says how many blocks are read; each block
// is read by its own row count and indicator.
namespace veska::graphs {

class ProgramGraphs;

// Reads `path`, written for `project`, into `graphs`: curve counts, point
// counts, captions, curve names and units, the capacity curves, the
// settlement curves, the combined graphs and the layer strips. Every curve
// holds as many points as the longest block (a shorter block repeats its
// last point). The largest settlement-bounds indicator of the blocks becomes
// the project's SettlementCurves; when some blocks have the bounds, the
// bound curves of the others are empty.
// Projects of the older layout read five numbers per capacity row and get
// their allowable values from the project's factors of safety. On success
// graphs.resultsLoaded() is emitted. A file that cannot be read, ends early,
// or holds a word that is not the number expected raises
// project::EInOutError and leaves the graphs and the project as they were.
void readPlotData(const QString& path, project::TProgramData& project, ProgramGraphs& graphs);
// The same from a word reader over the file's text.
void readPlotData(project::TWordReader& reader, project::TProgramData& project,
                  ProgramGraphs& graphs);

} // namespace veska::graphs
