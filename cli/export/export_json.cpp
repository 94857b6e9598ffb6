/*
 * Writes ExportData as indented JSON text, built by string concatenation and not by a JSON
 * library. The header fields, units and two column lists come first, then one object per diameter
 * from diameterJson. Report cells pass through jsonNumber and become null when it gives an empty
 * string. Curve values are already in number grammar, so only empty ones become null. The keys
 * designLoad, shaftLength and designLoadReached appear only when the project has a design load or
 * a given shaft length.
 */
#include "export/export_json.h"

#include "export/export_data.h"

#include <cstdio>

namespace veska::cli {

using report::jsonNumber;

namespace {

// A JSON string; the text is taken as UTF-8 and control characters are
// escaped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// A report cell that jsonNumber cannot turn into a number, such as one too wide for its column,
// becomes null.
std::string number(const std::string& printed) {
    const std::string json = jsonNumber(printed);
    return json.empty() ? "null" : json;
}

// A number already in the JSON grammar, or null.
std::string orNull(const std::string& json) {
    return json.empty() ? "null" : json;
}

// The auto parameter takes both the eight result columns and the two settlement columns; only the
// last entry has no comma.
std::string columnsJson(const auto& columns, const std::string& indent) {
    std::string out = "[\n";
    for (std::size_t k = 0; k < columns.size(); ++k) {
        out += indent + "  {\"key\": " + quoted(columns[k].key) +
               ", \"name\": " + quoted(columns[k].name) + ", \"unit\": " + quoted(columns[k].unit) +
               "}" + (k + 1 < columns.size() ? ",\n" : "\n");
    }
    return out + indent + "]";
}

std::string diameterJson(const ExportData& data, const ExportDiameter& diameter) {
    std::string out = "    {\n      \"stemDiameter\": " + number(diameter.stemDiameter) +
                      ",\n      \"baseDiameter\": " + number(diameter.baseDiameter) + ",\n";
    // designLoadReached is written only when the export has a design load; otherwise the key is
    // left out.
    if (!data.designLoad.empty())
        out += std::string("      \"designLoadReached\": ") +
               (diameter.designLoadNotReached ? "false" : "true") + ",\n";
    out += "      \"rows\": [";
    for (std::size_t r = 0; r < diameter.rows.size(); ++r) {
        // Commas go before each element after the first, so no trailing comma appears, which JSON
        // does not allow.
        out += r == 0 ? "\n        [" : ",\n        [";
        for (std::size_t k = 0; k < diameter.rows[r].size(); ++k)
            out += (k == 0 ? "" : ", ") + number(diameter.rows[r][k]);
        out += "]";
    }
    // An empty list closes on its own line as "[]".
    out += diameter.rows.empty() ? "],\n" : "\n      ],\n";
    out += "      \"settlement\": {";
    for (std::size_t c = 0; c < diameter.curves.size(); ++c) {
        const SettlementCurve& curve = diameter.curves[c];
        // Each curve becomes a member of the "settlement" object, e.g. "curve": [[load,
        // settlement], ...].
        out += (c == 0 ? "\n        " : ",\n        ") + quoted(curve.key) + ": [";
        for (std::size_t p = 0; p < curve.points.size(); ++p)
            out += (p == 0 ? "[" : ", [") + orNull(curve.points[p][0]) + ", " +
                   orNull(curve.points[p][1]) + "]";
        out += "]";
    }
    out += diameter.curves.empty() ? "}\n" : "\n      }\n";
    return out + "    }";
}

} // namespace

std::string exportJson(const ExportData& data) {
    std::string out = "{\n";
    // The format name and version are fixed text, not taken from the data.
    out += "  \"format\": \"veska-export\",\n  \"formatVersion\": 2,\n";
    out += "  \"runStatus\": {\"code\": " + std::to_string(data.runStatus) +
           ", \"meaning\": " + quoted(data.runStatusMeaning) + "},\n";
    out += "  \"project\": " + quoted(data.project) + ",\n";
    out += "  \"title\": " + quoted(data.title) + ",\n";
    out += std::string("  \"unitSystem\": ") + (data.si ? "\"SI\"" : "\"English\"") + ",\n";
    out += std::string("  \"designMethod\": ") + (data.lrfd ? "\"LRFD\"" : "\"ASD\"") + ",\n";
    out +=
        std::string("  \"loading\": ") + (data.uplift ? "\"uplift\"" : "\"compression\"") + ",\n";
    // designLoad is inserted without quotes because echoNumber already made it a JSON number;
    // empty means the project has none, so the key is left out instead of being null.
    if (!data.designLoad.empty())
        out += "  \"designLoad\": " + data.designLoad + ",\n";
    if (!data.proposedDepth.empty())
        out += "  \"shaftLength\": " + data.proposedDepth + ",\n";
    out += "  \"units\": {\"length\": " + quoted(data.lengthUnit) +
           ", \"force\": " + quoted(data.forceUnit) + ", \"volume\": " + quoted(data.volumeUnit) +
           ", \"settlement\": " + quoted(data.settlementUnit) + "},\n";
    out += "  \"resultColumns\": " + columnsJson(data.columns, "  ") + ",\n";
    out += "  \"settlementColumns\": " + columnsJson(data.settlementColumns, "  ") + ",\n";
    out += "  \"diameters\": [";
    for (std::size_t d = 0; d < data.diameters.size(); ++d)
        out += (d == 0 ? "\n" : ",\n") + diameterJson(data, data.diameters[d]);
    // With no diameters the array closes on the same line as "[]".
    out += data.diameters.empty() ? "]\n" : "\n  ]\n";
    return out + "}\n";
}

} // namespace veska::cli
