/*
 * Runs the input stage on run.in: reads the project file, echoes the header as read, then prepares
 * and converts the data and echoes the factors and each layer.
 */
#include "input_stage.h"

#include "input_echo.h"
#include "input_preparation.h"
#include "input_reader.h"
#include "run.h"

namespace veska {

void readPrepareAndEchoInput(Run& run, std::string_view projectText) {
    AnalysisInput& in = run.in;
    readProjectInput(projectText, in);

    // The header values are echoed as read, before any conversion.
    echoProjectHeader(run);
    echoSoilDepthWarning(run);

    prepareShaftData(in);
    convertToEnglishUnits(in);
    computeDefaultSideCoefficients(in);
    computeDefaultEndBearingCoefficients(in);
    finishShaftData(in);

    echoSafetyFactors(run);
    echoSoilInformationHeading(run);
    for (int entry = 2; entry <= in.NLAYER; ++entry) {
        // Each layer goes to project units only for its echo, then back to English units.
        layerToProjectUnits(in, entry);
        run.streams.both(layerBlock(in, entry));
        layerToEnglishUnits(in, entry);
    }

    convertModuli(in);
}

} // namespace veska
