// The nine materials a layer can be, by the soil-type codes of the project
// file, and the groups in which the design rules take them. The comparisons
// here are of whole codes; where a rule compares the code as read (a real
// number), SoilCode keeps what a fractional code such as 2.5 means to it.
#pragma once

namespace veska {

enum class Material : int {
    None = 0, // no layer
    Sand = 1,
    Clay = 2,
    ClayShale = 3,
    StrongRockSideOrBase = 4, // strong rock carrying side friction or end bearing
    DecomposedRock = 5,       // intermediate geomaterial
    WeakRock = 6,
    StrongRockSideAndBase = 7, // strong rock carrying side friction and end bearing
    GravellySand = 8,
    Gravel = 9,
};

// The material of a whole soil-type code; None outside 1 to 9.
constexpr Material materialOf(int code) {
    return code >= 1 && code <= 9 ? static_cast<Material>(code) : Material::None;
}

// Sand, clay, clay shale, gravelly sand and gravel.
constexpr bool isSoil(Material m) {
    return (m >= Material::Sand && m <= Material::ClayShale) || m == Material::GravellySand ||
           m == Material::Gravel;
}

// The four rock types of the rock rules (strong, decomposed and weak rock).
constexpr bool isRockLike(Material m) {
    return m >= Material::StrongRockSideOrBase && m <= Material::StrongRockSideAndBase;
}

// Both kinds of strong rock: the socket rules of side and base.
constexpr bool isStrongRock(Material m) {
    return m == Material::StrongRockSideOrBase || m == Material::StrongRockSideAndBase;
}

// Clay and clay shale: alpha, Nc and the undrained strength.
constexpr bool isCohesive(Material m) {
    return m == Material::Clay || m == Material::ClayShale;
}

// Sand, gravelly sand and gravel: the base from the friction angle or the
// blow count.
constexpr bool isGranular(Material m) {
    return m == Material::Sand || m == Material::GravellySand || m == Material::Gravel;
}

// Gravelly sand and gravel: the beta rules of their own.
constexpr bool isGravelly(Material m) {
    return m == Material::GravellySand || m == Material::Gravel;
}

// Decomposed and weak rock: their rules give the raw side value themselves.
constexpr bool isWeakOrDecomposedRock(Material m) {
    return m == Material::DecomposedRock || m == Material::WeakRock;
}

// The materials whose total unit weight the effective stress needs.
constexpr bool needsUnitWeight(Material m) {
    return m == Material::Sand || isCohesive(m) || m == Material::DecomposedRock;
}

// A soil-type code as read: its whole part names the material; a fractional
// part (2.5) places it between two materials for the rules that compare the
// code as a real number, and makes it equal to none.
struct SoilCode {
    Material material = Material::None;
    bool fractional = false;

    // The code equals the material's own.
    constexpr bool is(Material m) const { return material == m && !fractional; }
    // The code lies below or above the material's own.
    constexpr bool below(Material m) const { return material < m; }
    constexpr bool above(Material m) const { return material > m || (material == m && fractional); }
};

// The layers counted as rock-like when read: type 4 and every type from 6 on.
constexpr bool countsAsRockLike(SoilCode code) {
    return code.is(Material::StrongRockSideOrBase) || !code.below(Material::WeakRock);
}

} // namespace veska
