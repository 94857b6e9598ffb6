// The stem diameters of a run: DSTART first, then steps of half a foot
// (0.1524 m in SI projects) for as long as DIALIM + 0.02 ft lies above the
// diameter reached.
#pragma once

namespace veska {

struct AnalysisInput;

// The step from one diameter of the series to the next, ft.
float diameterStep(const AnalysisInput& in);

// Whether the series goes on to the diameter D, ft.
bool seriesGoesOnTo(const AnalysisInput& in, float D);

// The number of diameters the series computes, by the same steps and test.
int diameterCount(const AnalysisInput& in);

} // namespace veska
