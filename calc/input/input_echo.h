// The echo of the input in the report: title, load or length, uplift factor,
// number of layers, water table, the soil-depth warning, factors of safety and
// the soil information of every layer, in the project's own units.
#pragma once

#include <string>

namespace veska {

struct AnalysisInput;
class RunStreams;
struct SurplusValues;

// Title, design load or shaft length, uplift factor, number of layers and
// water table depth, as read.
void echoProjectHeader(const AnalysisInput& in, RunStreams& streams);

// The warning when the given shaft length reaches below the last layer.
void echoSoilDepthWarning(const AnalysisInput& in, RunStreams& streams);

// The warning, to the run notes only, on a line of the project file that
// holds more values than its read takes.
void writeSurplusValuesWarning(RunStreams& streams, const SurplusValues& surplus);

// The warning, to the run notes only, on each layer whose bottom is its top
// (the bottom of the layer above, or the ground surface), from the depths as
// read.
void writeLayerThicknessWarnings(const AnalysisInput& in, RunStreams& streams);

// Factors of safety (allowable stress design only).
void echoSafetyFactors(const AnalysisInput& in, RunStreams& streams);

void echoSoilInformationHeading(RunStreams& streams);

// The echo of one layer entry (2 is the top layer), from its values in the
// project's units. Writing the coefficient lines also settles the layer's
// friction angles (clay, clay shale) and sand choice (gravelly sand, gravel).
std::string layerBlock(AnalysisInput& in, int entry);

} // namespace veska
