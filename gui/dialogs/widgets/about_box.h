#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace veska {

// The about box ("About VESKA"): the program's name, version, purpose,
// today's date and the release date in the user's short date format, and
// the notice of the Qt toolkit the program is built on. Shown modally,
// centred on the screen.
class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProductName() const { return productName_; }
    QLabel* Version() const { return version_; }
    QLabel* TodaysDate() const { return todaysDate_; }
    QLabel* ReleaseDate() const { return releaseDate_; }
    QPushButton* OKButton() const { return okButton_; }
    QPushButton* AboutQtButton() const { return aboutQtButton_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The version and the dates, filled each time the box is shown.
    void fill();

    QLabel* productName_;
    QLabel* version_;
    QLabel* todaysDate_;
    QLabel* releaseDate_;
    QPushButton* okButton_;
    QPushButton* aboutQtButton_;
};

} // namespace veska
