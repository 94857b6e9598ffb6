/*
 * Turns a project and its layer table into the text of a project file in the current layout: the
 * title, the unit system, two lines of design settings, a line led by the layer count, then one
 * block per row of D. LineWriter collects the words, and writeLayerBlock picks each layer's values
 * through the row layouts the reader also uses. A missing property table or cell is written as 0,
 * so every row keeps the number of values its layout gives.
 */
#include "project/project_file_writer.h"

#include "project/program_data.h"
#include "project/row_layouts.h"
#include "tables/program_tables.h"
#include "units/number_text.h"

namespace veska::project {

namespace {

namespace lc = tables::layer_column;
using tables::TGridTable;

// Builds the lines: every value is followed by one blank, every line by the
// platform's line ending.
class LineWriter {
  public:
    LineWriter& real(long double value) { return word(projectNumber(value)); }
    LineWriter& integer(qint32 value) { return word(QString::number(value)); }
    LineWriter& word(const QString& text) {
        text_ += text;
        text_ += u' ';
        return *this;
    }
    void endLine() { text_ += u'\n'; }
    void line(const QString& text) {
        text_ += text;
        endLine();
    }
    QByteArray bytes() const { return text_.toUtf8(); }

  private:
    QString text_;
};

// The title is one line of the file; a line break in it would shift every
// value after it, so it is written as a blank.
QString singleLine(QString title) {
    for (QChar& c : title)
        if (c == u'\n' || c == u'\r')
            c = u' ';
    return title;
}

// A property table that lacks a cell (it cannot happen with the program's
// tables) gives 0 there rather than a malformed file.
bool hasCell(const TGridTable* table, int column, int row) {
    return table != nullptr && column < table->ColumnCount() && row < table->RowCount();
}

// The field's integer flag decides between GetInt and GetFloat, so an integer column is written in
// plain decimal and a real goes through projectNumber.
void writePropertyValue(LineWriter& out, const TGridTable* table, const RowField& field, int row) {
    const bool present = hasCell(table, field.column, row);
    if (field.integer)
        out.integer(present ? table->Cell(field.column, row).GetInt() : 0);
    else
        out.real(present ? table->Cell(field.column, row).GetFloat() : 0);
}

long double propertyReal(const TGridTable* table, int column, int row) {
    return hasCell(table, column, row) ? table->Cell(column, row).GetFloat() : 0;
}

void writeCoefficients(LineWriter& out, const TGridTable* table, int column) {
    out.real(propertyReal(table, column, 0)).real(propertyReal(table, column, 1)).endLine();
}

// A layer block starts with the soil type and depth. For a type with a layout, it then holds two
// rows built from the same layout. Row 0 takes Property fields from the top row of the layer's
// property table and row 1 from its bottom row, while Layer fields repeat the same D value in both
// rows. Sand and clay or shale blocks end with coefficient lines.
void writeLayerBlock(LineWriter& out, const TGridTable& D, int layer) {
    const int soilType = D.Cell(lc::soilType, layer).GetInt();
    out.integer(soilType).real(D.Cell(lc::depth, layer).GetFloat()).endLine();
    const auto layout = rowLayout(soilType);
    // A type for which rowLayout has no case gives an empty layout, so that block is only its
    // first line.
    if (layout.empty())
        return;
    // May be null; hasCell then turns every Property field of this layer into 0.
    const TGridTable* properties = D.Cell(lc::layerData, layer).GetTable();
    for (int row = 0; row < 2; ++row) {
        for (const RowField& field : layout) {
            switch (field.source) {
            case RowSource::Placeholder:
                out.word(QStringLiteral("0.0"));
                break;
            case RowSource::Property:
                writePropertyValue(out, properties, field, row);
                break;
            case RowSource::Layer:
                out.real(D.Cell(field.column, layer).GetFloat());
                break;
            }
        }
        out.endLine();
    }
    if (soilType == sandType) {
        // Ko when the bottom row has one, else the beta coefficients.
        const bool ko = propertyReal(properties, sand_column::ko, 1) > 0;
        out.integer(ko ? 1 : 2).endLine();
        writeCoefficients(out, properties, ko ? sand_column::ko : sand_column::beta);
    } else if (isCohesiveType(soilType)) {
        writeCoefficients(out, properties, cohesive_column::alpha);
    }
}

} // namespace

QString projectNumber(long double value) {
    return units::formatGeneral(value, 8);
}

QByteArray projectFileText(const TProgramData& data) {
    const TGridTable& D = data.Tables().D();
    LineWriter out;
    out.line(singleLine(data.Title));
    out.integer(data.UnitSystem).endLine();
    out.integer(data.DesignControl)
        .integer(data.LoadType)
        .real(data.UpliftFactor)
        .real(data.OutputIncrement)
        .integer(data.SandTip)
        .integer(data.DesignMethod)
        .endLine();
    out.real(data.MinDiameter)
        .real(data.MaxDiameter)
        .real(data.BaseRatio)
        .real(data.BellAngle)
        .real(data.TopExclusion)
        .real(data.BottomExclusion)
        .real(data.ShaftModulus)
        .endLine();
    // This slot holds the design load when it is given and the shaft length otherwise, so its
    // meaning follows DesignControl written two lines above.
    const bool designLoadGiven = data.DesignControl == design_control::designLoadGiven;
    // The layer count leads the line and equals the number of blocks written by the loop below.
    out.integer(D.RowCount())
        .real(data.WaterDepth)
        .real(designLoadGiven ? data.DesignLoad : data.ShaftLength)
        .real(data.SafetySide)
        .real(data.SafetyBase)
        .endLine();
    for (int layer = 0; layer < D.RowCount(); ++layer)
        writeLayerBlock(out, D, layer);
    return out.bytes();
}

} // namespace veska::project
