#pragma once

// The soil types of the layer table's first column, by the codes that the
// project file and the computation library use; the library's materials
// bear the same names.
namespace veska::tables {

enum class SoilType {
    Sand = 1,
    Clay = 2,
    ClayShale = 3,
    StrongRockSideOrBase = 4, // strong rock carrying side friction or end bearing
    DecomposedRock = 5,
    WeakRock = 6,
    StrongRockSideAndBase = 7, // strong rock carrying side friction and end bearing
    GravellySand = 8,
    Gravel = 9,
};

inline constexpr int soilTypeCode(SoilType type) {
    return static_cast<int>(type);
}

} // namespace veska::tables
