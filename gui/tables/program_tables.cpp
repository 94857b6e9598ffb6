/*
 * Builds the soil layer table D and nine property tables the way the window design does, and keeps
 * them for lookup by soil type. Each table first receives its stored properties, with Loading set,
 * and then its columns through the helper functions. The layer table's table column refers to
 * property tables by Identifier, and propertyTable maps soil types 1 to 9 onto the property tables
 * in the same order as the nine items of the layer table's Soil Type enumeration.
 */
#include "tables/program_tables.h"

#include "tables/enum_column.h"
#include "tables/float_column.h"
#include "tables/int_column.h"
#include "tables/table_column.h"

#include <limits>

namespace veska::tables {

namespace {

QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// A table as the window design creates it: Identifier from the counter, then
// the stored properties.
std::unique_ptr<TGridTable> designTable(TableRegistry& registry, const char* name, int identifier,
                                        const QString& caption, int minRows, int maxRows,
                                        const QString& topLeft, bool hardwiredButton) {
    auto table = std::make_unique<TGridTable>(registry);
    table->setObjectName(QLatin1String(name));
    // Loading is on so that an invalid MinRows is replaced by 1 instead of throwing; SetIdentifier
    // hands the requested identifier to this table and gives its old one to any table that held
    // it.
    table->SetLoading(true);
    table->SetIdentifier(identifier);
    table->SetCaption(caption);
    table->SetMaxRows(maxRows);
    table->SetMinRows(minRows);
    table->SetHardwiredButton(hardwiredButton);
    table->SetRowGroup(1);
    table->SetTopLeft(topLeft);
    table->SetLoading(false);
    return table;
}

std::unique_ptr<TGridTable> designPropertyTable(TableRegistry& registry, const char* name,
                                                int identifier, const QString& caption,
                                                bool hardwired = true) {
    // Every property table has exactly two rows; the top-left text appears only for the hardwired
    // form.
    return designTable(registry, name, identifier, caption, 2, 2,
                       hardwired ? QStringLiteral("Location, 1=Top, 2=Bottom") : QString(),
                       hardwired);
}

void addReal(TGridTable& table, const QStringList& captions, const QString& unitCode = {},
             long double defaultValue = 0) {
    auto column = std::make_unique<TFloatColumn>(table);
    column->SetCaptions(captions);
    column->SetUnitCode(unitCode);
    column->SetDefault(defaultValue);
    table.AddColumn(std::move(column));
}

void addInteger(TGridTable& table, const QStringList& captions, qint32 minimum, qint32 maximum) {
    auto column = std::make_unique<TIntColumn>(table);
    column->SetCaptions(captions);
    // Every integer column starts rows at 0; the range is enforced only while the window is open.
    column->SetDefault(0);
    column->SetRange(minimum, maximum);
    table.AddColumn(std::move(column));
}

void addBlowCounts(TGridTable& table, const QString& secondLine) {
    // Blow counts entered in the window must lie between 0 and 100.
    addInteger(table, {QStringLiteral("Blow Counts"), secondLine}, 0, 100);
}

void addEnumeration(TGridTable& table, const QStringList& captions, const QStringList& items) {
    auto column = std::make_unique<TEnumColumn>(table);
    column->SetCaptions(captions);
    column->SetItems(items);
    table.AddColumn(std::move(column));
}

constexpr QLatin1String unitWeight("F/L2^3");
constexpr QLatin1String stress("F/L2^2");
constexpr QLatin1String modulus("F/L^2");
constexpr QLatin1String depth("L2");

void defineLayerTable(TGridTable& D) {
    // Added first, so this enumeration is column 0, whose nine items later set the template count
    // of the table column.
    addEnumeration(D, {blanks(20) + QStringLiteral("Soil Type") + blanks(22)},
                   {QStringLiteral("sand (FHWA Spec.)"), QStringLiteral("clay (FHWA Spec.)"),
                    QStringLiteral("shale (Reese &Aurora)"),
                    QStringLiteral("strong rock (FHWA - use either side friction or end bearing)"),
                    QStringLiteral("decomposed rock/gravel (FHWA Spec.)"),
                    QStringLiteral("weak rock (FHWA Spec.)"),
                    QStringLiteral("strong rock (side friction+end bearing)"),
                    QStringLiteral("gravelly sand (Rollins et al)"),
                    QStringLiteral("gravel (Rollins et al)")});
    addReal(D, {QStringLiteral("Depth at Bottom "), QStringLiteral("of each Layer")}, depth);

    // Added after the enumeration, so SyncTemplates in AddColumn gives it 9 template entries.
    auto layerData = std::make_unique<TTableColumn>(D);
    layerData->SetCaptions({blanks(19) + QStringLiteral("Layer  Data"), blanks(15)});
    TGridTableList templates;
    // The templates name tables by Identifier, so they resolve through the registry when they are
    // used and follow later identifier swaps.
    for (int identifier : soilTypeTemplateIdentifiers)
        templates.Add(TGridTableList::ByIdentifier(identifier));
    layerData->SetTemplates(templates);
    D.AddColumn(std::move(layerData));

    addReal(D, {QStringLiteral("Max. Side "), QStringLiteral("Friction")}, stress);
    addReal(D, {QStringLiteral("Max. End "), QStringLiteral("Bearing")}, stress);
    // Both LRFD factors default to 1 and have no unit code.
    addReal(D, {QStringLiteral("LRFD Resistance Factor"), QStringLiteral("(Side Friction)")}, {},
            1);
    addReal(D, {QStringLiteral("LRFD Resistance Factor"), QStringLiteral("(End Bearing)")}, {}, 1);
}

void defineSandTable(TGridTable& table) {
    addReal(table, {QStringLiteral("Total Unit Weight"), blanks(1)}, unitWeight);
    addReal(table, {blanks(2), QStringLiteral("Friction Angle")});
    addBlowCounts(table, QStringLiteral("-Optional-"));
    addReal(table, {blanks(2), QStringLiteral("Ko") + blanks(2)});
    addReal(table, {blanks(2), QStringLiteral("Beta") + blanks(2)});
}

void defineCohesiveTable(TGridTable& table) {
    addReal(table, {QStringLiteral("Total Unit Weight"), blanks(1)}, unitWeight);
    addReal(table, {QStringLiteral("Cohesion"), blanks(1)}, stress);
    addBlowCounts(table, QStringLiteral("-Optional-"));
    addReal(table, {QStringLiteral("Alpha"), QStringLiteral("Factor")});
    addReal(table, {QStringLiteral("Bearing Capacity"), QStringLiteral("Coefficient, Nc")});
}

// The two strong-rock tables differ in the captions of columns 3 and 6.
void defineStrongRockTable(TGridTable& table, const QString& thicknessLine,
                           const QStringList& rqdCaptions) {
    addReal(table, {QStringLiteral("Rock Compressive"), QStringLiteral("Strength")}, stress);
    addReal(table, {QStringLiteral("Concrete Compressive"), QStringLiteral("Strength")}, stress);
    addReal(table, {QStringLiteral("Discontinuity"), QStringLiteral("Spacing")}, depth);
    addReal(table, {thicknessLine, QStringLiteral("Thickness")}, depth);
    addReal(table, {QStringLiteral("Socket"), QStringLiteral("Diameter")}, depth);
    addReal(table, {QStringLiteral("Elastic"), QStringLiteral("Modulus")}, modulus);
    addReal(table, rqdCaptions);
}

void defineDecomposedTable(TGridTable& table) {
    addReal(table, {QStringLiteral("Total Unit Weight,"), blanks(1)}, unitWeight);
    addBlowCounts(table, QStringLiteral("(SPT Test)"));
    addReal(table, {QStringLiteral("Poisson's"), QStringLiteral("Ratio")});
    addReal(table, {QStringLiteral("Young's Modulus"), QStringLiteral("-optional-")}, modulus);
    addReal(table, {QStringLiteral("Socket"), QStringLiteral("Diameter")}, depth);
}

void defineWeakRockTable(TGridTable& table) {
    addReal(table, {QStringLiteral("Rock Compressive"), QStringLiteral("Strength")}, stress);
    addEnumeration(table, {QStringLiteral("Interface"), QStringLiteral("Condition")},
                   {QStringLiteral("Rough Surface w/closed joints"),
                    QStringLiteral("Smooth Surface w/closed joints"),
                    QStringLiteral("Rough Surface w/open joints"),
                    QStringLiteral("Smooth Surface w/open joints")});
    addReal(table, {QStringLiteral("Concrete "), QStringLiteral("Slump")}, QStringLiteral("L"));
    addReal(table, {QStringLiteral("Interface Friction"), QStringLiteral("Angle, Deg.")});
    addReal(table, {QStringLiteral("Socket "), QStringLiteral("Diameter")}, depth);
    addReal(table, {QStringLiteral("Elastic Modulus of"), QStringLiteral("Rock Core")}, modulus);
    addReal(table, {QStringLiteral("RQD"), QStringLiteral("(%)")});
}

void defineRollinsTable(TGridTable& table) {
    addReal(table, {QStringLiteral("Total Unit Weight"), QString()}, unitWeight);
    // The range is the full qint32 range, so the window accepts any whole entry.
    addInteger(table, {QStringLiteral("Blow Counts")}, std::numeric_limits<qint32>::min(),
               std::numeric_limits<qint32>::max());
    addReal(table, {QStringLiteral("Beta"), QStringLiteral("(optional)")});
}

} // namespace

// The identifiers 10, 1 to 7, 31 and 32 are set on the tables here, and the last two tables use
// the form that is not hardwired, with no top-left text.
ProgramTables::ProgramTables(TableRegistry& registry)
    : D_(designTable(registry, "D", 10, QStringLiteral("Soil Layer Data"), 1, 20,
                     QStringLiteral("Layer"), false)),
      sand_(designPropertyTable(registry, "tblDataSand", 1, QStringLiteral("Sand Layer Data"))),
      clay_(designPropertyTable(registry, "tblDataClay", 2, QStringLiteral("Clay Layer Data"))),
      shale_(designPropertyTable(registry, "tblDataShale", 3, QStringLiteral("Shale Layer Data"))),
      strongRock_(designPropertyTable(registry, "tblDataStrongRock", 4,
                                      QStringLiteral("Strong Rock Layer Data"))),
      gravel_(designPropertyTable(registry, "tblDataGravel", 5,
                                  QStringLiteral("Decomposed Geo. Layer Data"))),
      weakRock_(designPropertyTable(registry, "tblDataWeakRock", 6,
                                    QStringLiteral("Weak Rock Layer Data"))),
      newStrongRock_(designPropertyTable(registry, "tblNewStrongRock", 7,
                                         QStringLiteral("Strong Rock Layer Data"))),
      gravellySand_(designPropertyTable(registry, "tblDataGravellysand", 31,
                                        QStringLiteral("Gravelly Sand Layer Data"), false)),
      rollinsGravel_(designPropertyTable(registry, "tblRollinsGravel", 32,
                                         QStringLiteral("Gravel Layer Data"), false)) {
    // Columns are added only after all tables exist; clay and shale share one definition, as do
    // gravelly sand and gravel.
    defineLayerTable(*D_);
    defineSandTable(*sand_);
    defineCohesiveTable(*clay_);
    defineCohesiveTable(*shale_);
    // The two strong-rock tables differ only in the captions passed here.
    defineStrongRockTable(*strongRock_, QStringLiteral("Discontinuity"),
                          {blanks(2), QStringLiteral("RQD, %")});
    defineDecomposedTable(*gravel_);
    defineWeakRockTable(*weakRock_);
    defineStrongRockTable(*newStrongRock_, QStringLiteral("Discontinuity"),
                          {QString(), QStringLiteral("RQD,%")});
    defineRollinsTable(*gravellySand_);
    defineRollinsTable(*rollinsGravel_);
}

std::vector<TGridTable*> ProgramTables::all() const {
    return {D_.get(),
            sand_.get(),
            clay_.get(),
            shale_.get(),
            strongRock_.get(),
            gravel_.get(),
            weakRock_.get(),
            newStrongRock_.get(),
            gravellySand_.get(),
            rollinsGravel_.get()};
}

TGridTable* ProgramTables::propertyTable(int soilType) const {
    // Index 0 of all() is D, so it is never returned; soil type 1 gives the sand table and 4 the
    // first strong-rock table.
    if (soilType < 1 || soilType > 9)
        return nullptr;
    return all()[static_cast<std::size_t>(soilType)];
}

} // namespace veska::tables
