#pragma once

#include <QGroupBox>

class QRadioButton;

namespace veska {

class TDataEdit;

namespace project {
class TProgramData;
}

// The "Type of Loading" group of the shaft length and design load dialogs:
// compression, or uplift with the reduction factor of side friction, which
// is open for entry only under uplift.
class TypeOfLoadingGroup : public QGroupBox {
    Q_OBJECT

  public:
    explicit TypeOfLoadingGroup(QWidget* parent = nullptr);

    QRadioButton* OptStatic() const { return optStatic_; }
    QRadioButton* OptCyclic() const { return optCyclic_; }
    TDataEdit* deRCYCL() const { return deRCYCL_; }

    // Compression for a type of loading 1, else uplift with the stored
    // reduction factor.
    void load(const project::TProgramData& project);
    void store(project::TProgramData& project) const;

  private:
    QRadioButton* optStatic_;
    QRadioButton* optCyclic_;
    TDataEdit* deRCYCL_;
};

} // namespace veska
