#include "input/input_stage.h"

#include "format/run_streams.h"
#include "input/analysis_input.h"
#include "input/input_echo.h"
#include "input/input_preparation.h"
#include "input/input_reader.h"

namespace veska {

void readPrepareAndEchoInput(AnalysisInput& in, RunStreams& streams, std::string_view projectText) {
    // Told in the run notes as each read ends, so they stand before an
    // error that a shifted line may cause further on.
    readProjectInput(projectText, in, [&streams](const SurplusValues& surplus) {
        writeSurplusValuesWarning(streams, surplus);
    });
    writeLayerThicknessWarnings(in, streams);

    // The header values are echoed as read, before any conversion.
    echoProjectHeader(in, streams);
    echoSoilDepthWarning(in, streams);

    prepareShaftData(in);
    convertToEnglishUnits(in);
    computeDefaultSideCoefficients(in);
    computeDefaultEndBearingCoefficients(in);
    finishShaftData(in);

    echoSafetyFactors(in, streams);
    echoSoilInformationHeading(streams);
    for (int entry = 2; entry <= in.NLAYER; ++entry) {
        layerToProjectUnits(in, entry);
        streams.both(layerBlock(in, entry));
        layerToEnglishUnits(in, entry);
    }

    convertModuli(in);
}

} // namespace veska
