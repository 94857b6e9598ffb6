#pragma once

#include "tables/grid_table.h"

#include <memory>
#include <vector>

// The ten tables of the program's main window: the soil layer table D and
// one property table per soil type, whose copies D nests in its layers.
// The main window sets the Comments of D, tblDataSand and tblDataClay, and
// shows D's two LRFD columns only under the LRFD design method.
namespace veska::tables {

// Identifiers of the property tables, in the order of D's soil types 1 to 9.
inline constexpr int soilTypeTemplateIdentifiers[] = {1, 2, 3, 4, 5, 6, 7, 31, 32};

// Column indices of D.
namespace layer_column {
inline constexpr int soilType = 0;
inline constexpr int depth = 1;
inline constexpr int layerData = 2;
inline constexpr int maxSideFriction = 3;
inline constexpr int maxEndBearing = 4;
inline constexpr int lrfdSide = 5;
inline constexpr int lrfdEndBearing = 6;
} // namespace layer_column

class ProgramTables {
  public:
    // Creates the ten tables as the window design holds them: each takes an
    // Identifier from the counter, then its stored properties, then its
    // columns; none has rows yet.
    explicit ProgramTables(TableRegistry& registry);

    TGridTable& D() const { return *D_; }
    TGridTable& tblDataSand() const { return *sand_; }
    TGridTable& tblDataClay() const { return *clay_; }
    TGridTable& tblDataShale() const { return *shale_; }
    TGridTable& tblDataStrongRock() const { return *strongRock_; }
    TGridTable& tblDataGravel() const { return *gravel_; }
    TGridTable& tblDataWeakRock() const { return *weakRock_; }
    TGridTable& tblNewStrongRock() const { return *newStrongRock_; }
    TGridTable& tblDataGravellysand() const { return *gravellySand_; }
    TGridTable& tblRollinsGravel() const { return *rollinsGravel_; }

    // All ten, D first, then the property tables in the order of soil types.
    std::vector<TGridTable*> all() const;
    // The property table of soil type 1 to 9, nullptr for any other.
    TGridTable* propertyTable(int soilType) const;

  private:
    std::unique_ptr<TGridTable> D_;
    std::unique_ptr<TGridTable> sand_;
    std::unique_ptr<TGridTable> clay_;
    std::unique_ptr<TGridTable> shale_;
    std::unique_ptr<TGridTable> strongRock_;
    std::unique_ptr<TGridTable> gravel_;
    std::unique_ptr<TGridTable> weakRock_;
    std::unique_ptr<TGridTable> newStrongRock_;
    std::unique_ptr<TGridTable> gravellySand_;
    std::unique_ptr<TGridTable> rollinsGravel_;
};

} // namespace veska::tables
