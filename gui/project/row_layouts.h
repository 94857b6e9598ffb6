#pragma once

#include "tables/soil_type.h"

#include <span>

// The row layouts of the layer blocks of a project file: which value stands
// at each position of a row and where it lives in the program's tables. The
// writer and the reader of project files share them, so both hold the same
// order.
namespace veska::project {

// Where a value of a row comes from.
enum class RowSource {
    Placeholder, // the fixed "0.0"; read and discarded
    Property,    // a column of the layer's own property table, top or bottom row
    Layer,       // a column of the layer table D, the same in both rows
};

struct RowField {
    RowSource source;
    int column;   // column index in its table; unused for a placeholder
    bool integer; // an integer column (written in plain decimal)
};

// The values of a row of soil type 1 to 9, in file order; the last two are
// the LRFD resistance factors, which the older layout omits. An empty span
// for any other type.
std::span<const RowField> rowLayout(int soilType);

// Number of values of a row in the older layout.
inline std::size_t olderRowLength(std::span<const RowField> layout) {
    return layout.size() - 2;
}

// Coefficient lines after the two rows.
namespace sand_column {
inline constexpr int ko = 3;
inline constexpr int beta = 4;
} // namespace sand_column
namespace cohesive_column {
inline constexpr int alpha = 3;
} // namespace cohesive_column

inline constexpr int sandType = tables::soilTypeCode(tables::SoilType::Sand);
inline bool isCohesiveType(int soilType) {
    return soilType == tables::soilTypeCode(tables::SoilType::Clay) ||
           soilType == tables::soilTypeCode(tables::SoilType::ClayShale);
}
// Rock and decomposed-rock layers: saving such a project clears the
// settlement-curve count of the last results.
inline bool isRockType(int soilType) {
    return soilType >= tables::soilTypeCode(tables::SoilType::StrongRockSideOrBase) &&
           soilType <= tables::soilTypeCode(tables::SoilType::StrongRockSideAndBase);
}

} // namespace veska::project
