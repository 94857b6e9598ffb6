#include "project/row_layouts.h"

#include "tables/program_tables.h"

namespace veska::project {

namespace {

namespace lc = tables::layer_column;

constexpr RowField placeholder{RowSource::Placeholder, -1, false};
constexpr RowField real(int column) {
    return {RowSource::Property, column, false};
}
constexpr RowField integer(int column) {
    return {RowSource::Property, column, true};
}
constexpr RowField layer(int column) {
    return {RowSource::Layer, column, false};
}

constexpr RowField maxSide = layer(lc::maxSideFriction);
constexpr RowField maxEnd = layer(lc::maxEndBearing);
constexpr RowField lrfdSide = layer(lc::lrfdSide);
constexpr RowField lrfdEnd = layer(lc::lrfdEndBearing);

// Layout A, sand: Nc, unit weight, friction angle, cohesion, blow count.
constexpr RowField sand[] = {placeholder, real(0), real(1),  placeholder, integer(2),
                             maxSide,     maxEnd,  lrfdSide, lrfdEnd};
// Layout A, clay and shale: Nc, unit weight, friction angle, cohesion, blow count.
constexpr RowField cohesive[] = {real(4), real(0), placeholder, real(1), integer(2),
                                 maxSide, maxEnd,  lrfdSide,    lrfdEnd};
// Layout B, strong rock: rock and concrete strength, spacing, thickness,
// socket diameter, side limit, modulus, RQD, end limit.
constexpr RowField strongRock[] = {real(0), real(1), real(2), real(3),  real(4), maxSide,
                                   real(5), real(6), maxEnd,  lrfdSide, lrfdEnd};
// Layout C, decomposed rock: unit weight, blow count, Poisson's ratio,
// modulus, socket diameter.
constexpr RowField decomposed[] = {real(0), integer(1), real(2),  real(3), real(4),
                                   maxSide, maxEnd,     lrfdSide, lrfdEnd};
// Layout D, weak rock: strength, interface condition, slump, interface
// friction angle, socket diameter, side limit, modulus, RQD, end limit.
constexpr RowField weakRock[] = {real(0), integer(1), real(2), real(3),  real(4), maxSide,
                                 real(5), real(6),    maxEnd,  lrfdSide, lrfdEnd};
// Layout E, gravelly sand and gravel: unit weight, blow count, beta.
constexpr RowField gravel[] = {real(0), integer(1), real(2), maxSide, maxEnd, lrfdSide, lrfdEnd};

} // namespace

std::span<const RowField> rowLayout(int soilType) {
    using tables::SoilType;
    switch (static_cast<SoilType>(soilType)) {
    case SoilType::Sand:
        return sand;
    case SoilType::Clay:
    case SoilType::ClayShale:
        return cohesive;
    case SoilType::StrongRockSideOrBase:
    case SoilType::StrongRockSideAndBase:
        return strongRock;
    case SoilType::DecomposedRock:
        return decomposed;
    case SoilType::WeakRock:
        return weakRock;
    case SoilType::GravellySand:
    case SoilType::Gravel:
        return gravel;
    }
    return {};
}

} // namespace veska::project
