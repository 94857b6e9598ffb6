/*
 * Reads a project file word by word through TWordReader into a TProgramData and the tables it
 * reaches. ProjectFileReader follows the file's fixed order: title, unit system, control line,
 * shaft values, and the layer count with water depth, load or length and safety factors. It then
 * reads each layer's type, depth, a top and a bottom row laid out by rowLayout, and its
 * coefficient line. readProjectFile empties every table first and turns any exception into failure
 * text. In every case it refills the tables to their minimum rows and clears their change marks.
 */
#include "project/project_file_reader.h"

#include "project/in_out_error.h"
#include "project/program_data.h"
#include "project/row_layouts.h"
#include "project/word_reader.h"
#include "tables/program_tables.h"
#include "tables/table_errors.h"
#include "tables/table_registry.h"

#include <algorithm>

namespace veska::project {

namespace {

namespace lc = tables::layer_column;
using tables::TGridTable;

// Reads the values of a project file in order into the project and its tables.
class ProjectFileReader {
  public:
    ProjectFileReader(TProgramData& data, TWordReader& reader, bool currentLayout)
        : data_(data), in_(reader), currentLayout_(currentLayout), D_(data.Tables().D()) {}

    void read() {
        data_.Title = in_.ReadLine();
        // The unit system is set before any value is read, so the values that follow are stored as
        // they stand in the file's units rather than converted.
        data_.SetUnits(std::clamp(in_.ReadInteger(), 1, 2));
        readControls();
        readShaft();
        const int layers = readLayerCountAndLoads();
        for (int layer = 0; layer < layers; ++layer)
            readLayer(layer);
    }

  private:
    void readControls() {
        data_.DesignControl = in_.ReadInteger();
        data_.LoadType = in_.ReadInteger();
        data_.UpliftFactor = in_.ReadReal();
        data_.OutputIncrement = in_.ReadReal();
        // The control line differs by layout. The current one ends with the sand-tip and
        // design-method choices; the older one holds the sand-tip choice only when it has five
        // words, and otherwise it stays 1.
        if (currentLayout_) {
            data_.SandTip = in_.ReadInteger();
            data_.DesignMethod = in_.ReadInteger();
        } else {
            data_.SandTip = in_.WordCount() == 5 ? in_.ReadInteger() : 1;
        }
    }

    void readShaft() {
        data_.MinDiameter = in_.ReadReal();
        data_.MaxDiameter = in_.ReadReal();
        data_.BaseRatio = in_.ReadReal();
        data_.BellAngle = in_.ReadReal();
        data_.TopExclusion = in_.ReadReal();
        data_.BottomExclusion = in_.ReadReal();
        data_.ShaftModulus = in_.ReadReal();
    }

    int readLayerCountAndLoads() {
        const int layers = in_.ReadInteger();
        // The layer table holds at most MaxRows layers; a larger count can
        // only come from a damaged file and must not make a huge table.
        if (layers < 1 || layers > D_.MaxRows())
            in_.Reject(
                QStringLiteral("The number of layers must be between 1 and %1.").arg(D_.MaxRows()));
        D_.SetRowCount(layers);
        data_.WaterDepth = in_.ReadReal();
        // One value stands for either quantity, chosen by the design control read earlier, and the
        // other is set to 0.
        const long double loadOrLength = in_.ReadReal();
        const bool designLoadGiven = data_.DesignControl == design_control::designLoadGiven;
        data_.DesignLoad = designLoadGiven ? loadOrLength : 0;
        data_.ShaftLength = designLoadGiven ? 0 : loadOrLength;
        data_.SafetySide = in_.ReadReal();
        data_.SafetyBase = in_.ReadReal();
        return layers;
    }

    void readLayer(int layer) {
        const int soilType = in_.ReadInteger();
        const auto layout = rowLayout(soilType);
        // A layer without a type of its own has no rows, and the library
        // refuses a project that holds one: the file is refused here, as a
        // layer count outside the table is.
        if (layout.empty())
            in_.Reject(QStringLiteral("The soil type must be between 1 and 9."));
        D_.Cell(lc::soilType, layer).SetInt(soilType);
        D_.Cell(lc::depth, layer).SetFloat(in_.ReadReal());
        TGridTable* properties = D_.Cell(lc::layerData, layer).GetTable();
        if (properties == nullptr)
            return;
        // Each layer has a top row and a bottom row, read in that order.
        properties->SetRowCount(2);
        for (int row = 0; row < 2; ++row)
            readRow(layout, *properties, layer, row);
        if (soilType == sandType) {
            const int choice = in_.ReadInteger();
            // For sand a choice word decides where the two coefficients go: 1 sends them to Ko,
            // and anything else to beta.
            readCoefficients(*properties, choice == 1 ? sand_column::ko : sand_column::beta);
        } else if (isCohesiveType(soilType)) {
            readCoefficients(*properties, cohesive_column::alpha);
        }
    }

    void readRow(std::span<const RowField> layout, TGridTable& properties, int layer, int row) {
        // olderRowLength gives the fields both layouts share, and these are read from every row.
        const std::size_t withoutFactors = olderRowLength(layout);
        for (std::size_t i = 0; i < withoutFactors; ++i)
            readField(layout[i], properties, layer, row);
        // The LRFD factors only when the line holds them; older rows keep
        // the table's defaults.
        if (static_cast<std::size_t>(in_.WordCount()) == layout.size())
            for (std::size_t i = withoutFactors; i < layout.size(); ++i)
                readField(layout[i], properties, layer, row);
    }

    void readField(const RowField& field, TGridTable& properties, int layer, int row) {
        switch (field.source) {
        case RowSource::Placeholder:
            // The word is read and dropped so that the reader stays on the next field.
            in_.ReadReal();
            break;
        case RowSource::Property:
            if (field.integer)
                properties.Cell(field.column, row).SetInt(in_.ReadInteger());
            else
                properties.Cell(field.column, row).SetFloat(in_.ReadReal());
            break;
        case RowSource::Layer:
            D_.Cell(field.column, layer).SetFloat(in_.ReadReal());
            break;
        }
    }

    void readCoefficients(TGridTable& properties, int column) {
        properties.Cell(column, 0).SetFloat(in_.ReadReal());
        properties.Cell(column, 1).SetFloat(in_.ReadReal());
    }

    TProgramData& data_;
    TWordReader& in_;
    bool currentLayout_;
    TGridTable& D_;
};

} // namespace

std::optional<QString> readProjectFile(TProgramData& data, TWordReader& reader,
                                       bool currentLayout) {
    const auto tables = data.Tables().all();
    // Tables are emptied first so that no row of an earlier project survives the read.
    for (TGridTable* table : tables)
        table->SetRowCount(0);
    data.CurrentLayout = currentLayout;
    std::optional<QString> failure;
    try {
        ProjectFileReader(data, reader, currentLayout).read();
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    // This step runs on success and failure alike, so the tables always hold at least their
    // minimum rows and report no changes.
    for (TGridTable* table : tables) {
        table->SetRowCount(std::max(table->RowCount(), table->MinRows()));
        table->ResetChanged();
    }
    return failure;
}

std::optional<QString> readProjectFile(TProgramData& data, const QString& fileName,
                                       bool currentLayout) {
    try {
        TWordReader reader(fileName);
        return readProjectFile(data, reader, currentLayout);
    } catch (const EInOutError& error) {
        // A file that cannot be opened still records the layout the caller asked for.
        data.CurrentLayout = currentLayout;
        return error.message();
    }
}

std::optional<QString> readingFailure(const TWordReader& reader, bool currentLayout) {
    tables::TableRegistry registry;
    tables::ProgramTables tables(registry);
    TProgramData trial(tables);
    // The trial reads from a copy of the reader into a throwaway project and tables, so the
    // caller's project is untouched and only the failure text is kept.
    TWordReader words = reader;
    return readProjectFile(trial, words, currentLayout);
}

bool isOlderLayout(const TWordReader& reader) {
    if (reader.LineCount() < 3)
        return false;
    // Line index 2 is the control line. Four or five words there mark the older layout; any other
    // count, or a file of fewer than three lines, counts as current.
    const int values = reader.Line(2).Count();
    return values == 4 || values == 5;
}

} // namespace veska::project
