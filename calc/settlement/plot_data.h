// The plot-data file: one block per stem diameter with its header counts,
// the two lead-in rows, the capacity rows and the load-settlement sets.
#pragma once

#include "settlement/settlement_curves.h"

#include <array>
#include <string>
#include <vector>

namespace veska {

// One capacity row as the report holds it (report units).
struct PlotCapacityRow {
    float length = 0.f;
    float qs = 0.f;
    float qb = 0.f; // in uplift the weight of the shaft
    float qu = 0.f;
    float qdn = 0.f;          // ASD allowable total of the row
    float factoredSide = 0.f; // LRFD side at the row's depth index, tons
    float factoredBase = 0.f; // LRFD base at the row's depth index, tons
};

struct PlotDesign {
    bool lrfd = false;
    bool si = false;
    float FST = 1.f;
    float FSB = 1.f;
};

// Numbers 1 to 7 of a capacity row of the plot-data file.
std::array<float, 7> plotCapacityNumbers(const PlotCapacityRow& row, const PlotDesign& design);

struct PlotBlock {
    int diameterCount = 1; // the diameters the series computes: as many blocks as the file holds
    int indicator = 0;     // settlement-bounds indicator: above 1 writes three sets
    std::vector<std::array<float, 7>> rows;
};

// The text of one diameter block.
std::string plotBlockText(const PlotBlock& block, const CurveColumns& columns);

} // namespace veska
