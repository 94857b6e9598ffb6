#pragma once

#include <QFlags>
#include <QPageLayout>
#include <QPageSize>
#include <optional>

class QPrinter;
class QWidget;

namespace veska::graphs {

enum class TPageOption {
    poDefaultMinMargins = 1 << 0,
    poDisableMargins = 1 << 1,
    poMargins = 1 << 2,
    poMinMargins = 1 << 3,
    poDisableOrientation = 1 << 4,
    poDisablePaper = 1 << 5,
    poDisablePrinter = 1 << 6,
    poHundredthsOfMillimeters = 1 << 7,
    poThousandthsOfInches = 1 << 8,
};
using TPageOptions = QFlags<TPageOption>;

// The page setup of the graph windows: options, page margins that never go
// below their minimums, and the paper size and orientation of the last
// confirmed dialog, in the unit the options choose (thousandths of an inch
// or hundredths of a millimetre). Execute shows the platform's page-setup
// dialog.
class TPageSetupDialog {
  public:
    TPageOptions Options() const { return options_; }
    // Adding one of two exclusive options (the default or own minimum
    // margins; millimetres or inches) drops the other.
    void setOptions(TPageOptions value);

    int MarginLeft() const { return marginLeft_; }
    int MarginTop() const { return marginTop_; }
    int MarginRight() const { return marginRight_; }
    int MarginBottom() const { return marginBottom_; }
    // A margin is stored at least as large as its minimum.
    void setMarginLeft(int value);
    void setMarginTop(int value);
    void setMarginRight(int value);
    void setMarginBottom(int value);

    int MinMarginLeft() const { return minMarginLeft_; }
    int MinMarginTop() const { return minMarginTop_; }
    int MinMarginRight() const { return minMarginRight_; }
    int MinMarginBottom() const { return minMarginBottom_; }
    // A minimum is stored at most as large as its margin.
    void setMinMarginLeft(int value);
    void setMinMarginTop(int value);
    void setMinMarginRight(int value);
    void setMinMarginBottom(int value);

    // The paper of the last confirmed dialog, upright (0 before one).
    int PaperLength() const { return paperLength_; }
    int PaperWidth() const { return paperWidth_; }
    // That paper, or nothing before a dialog was confirmed.
    std::optional<QPageSize> Paper() const;
    // The orientation of the last confirmed dialog, or nothing before one.
    std::optional<QPageLayout::Orientation> Orientation() const { return orientation_; }

    // Shows the page-setup dialog for `printer` with these margins, the
    // chosen paper and orientation (before any choice, the printer's paper
    // turned to `proposed`); on confirmation takes the paper, its
    // orientation and the margins from it. The printer itself is not
    // changed. True when confirmed.
    bool Execute(const QPrinter& printer, QWidget* parent,
                 QPageLayout::Orientation proposed = QPageLayout::Portrait);

  private:
    // Units of the options per inch.
    double unitsPerInch() const;

    TPageOptions options_{TPageOption::poDefaultMinMargins, TPageOption::poHundredthsOfMillimeters};
    int marginLeft_ = 0;
    int marginTop_ = 0;
    int marginRight_ = 0;
    int marginBottom_ = 0;
    int minMarginLeft_ = 0;
    int minMarginTop_ = 0;
    int minMarginRight_ = 0;
    int minMarginBottom_ = 0;
    int paperLength_ = 0;
    int paperWidth_ = 0;
    std::optional<QPageLayout::Orientation> orientation_;
};

} // namespace veska::graphs

Q_DECLARE_OPERATORS_FOR_FLAGS(veska::graphs::TPageOptions)
