#pragma once

#include <string>

// The export as a JSON document; cli/schema/export.schema.json describes it.
// Result values are the report's numbers (null where the report's column was
// too narrow), the curves' values those of the plot data.
namespace veska::cli {

struct ExportData;

std::string exportJson(const ExportData& data);

} // namespace veska::cli
