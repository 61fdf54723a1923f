#pragma once
// TAbout, the About box: a picture of handwritten forms of tener, the
// program's name and version, where the verbs are kept, the keyboard
// shortcuts, and an OK button.

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

class TAbout : public QDialog {
    Q_OBJECT

  public:
    explicit TAbout(QWidget* parent = nullptr);

    // Shows the data file's full path.
    void setDataFile(const QString& path);

    // Escape closes the box with the result OK; true when the key was used.
    bool btOKKeyDown(int key);

    // The 201 x 151 picture: forms of tener in black ink on white.
    static QImage drawPicture();

    QLabel* Image1 = nullptr;
    QLabel* laTitle = nullptr;
    QLabel* laDescription = nullptr;
    QLabel* laRevised = nullptr;
    QLabel* laDataFile = nullptr;
    QLabel* laShortcuts = nullptr;
    QPushButton* btOK = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
