#pragma once

#include <iosfwd>

// `veska plot`: a result graph or the shaft elevation as a picture file,
// without a display.
namespace veska::cli {

int plotCommand(int argc, char** argv);
void printPlotHelp(std::ostream& out);

} // namespace veska::cli
