#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace veska::tables {
class TGridTable;
}

// The values of a project that the computation library refuses as input
// errors (the run ends with the input-error status and computes nothing),
// and the layers it only warns of, found before a run so that the user
// learns of them at the field, by its name. The checks follow the library's
// own: the values as the project file holds them, read as the library's
// 32-bit reals.
namespace veska::project {

class TProgramData;

struct InputFault {
    // The library refuses the project; false: it runs and warns in its notes.
    bool error = true;
    // The window that holds the field and the field as that window names it.
    QString window;
    QString field;
    // What is wrong with the value, as a sentence without its end.
    QString problem;
    // The row of the layer table for a value of a layer, else -1.
    int layer = -1;
};

// Every fault of the project, in the order of the project file.
std::vector<InputFault> inputFaults(const TProgramData& data);

// Whether any fault is an error.
bool hasErrors(const std::vector<InputFault>& faults);

// One line per fault: "window, field: problem."
QString faultLines(const std::vector<InputFault>& faults);

// The fault of the depth at the bottom of `layer` (a row of the layer table
// D) against the bottom of the layer above it, the ground surface for the
// first: an error when it lies above, a warning when the layer has no
// thickness; nothing when it lies below.
std::optional<InputFault> layerDepthFault(const tables::TGridTable& D, int layer);

} // namespace veska::project
