#include "gui/main/quelvo2.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <cmath>

#include "gui/common/WindowFonts.h"

namespace {

// The box's size in the design, the least it takes.
constexpr QSize clientSize(462, 300);
constexpr QSize pictureSize(201, 151);
// The picture is shown smaller than it is drawn.
constexpr QSize shownPictureSize(161, 113);
constexpr QSize okButtonSize(75, 25);

// One handwritten word of the picture: where its baseline starts, how large
// it is and how far the hand let it slant off the horizontal.
struct tInkWord {
    const char16_t* text;
    int x, y;
    int pixelSize;
    qreal angle;
    bool underlined;
};

const tInkWord inkWords[] = {
    {u"tuviste", 10, 30, 19, -7.0, true},   {u"tenías", 112, 24, 17, 4.0, false},
    {u"tendré", 22, 66, 18, 3.0, false},    {u"tengo", 120, 62, 16, -5.0, true},
    {u"tuvimos", 8, 104, 17, -3.0, false},  {u"tienen", 116, 100, 18, 6.0, false},
    {u"tendrían", 40, 140, 16, -2.0, true}, {u"tenga", 146, 134, 14, -8.0, false},
};

QFont inkFont(int pixelSize) {
    QFont font = windowFont(QStringLiteral("Times New Roman"), pixelSize);
    font.setItalic(true);
    return font;
}

// A slightly wavering stroke under a word, as a pen would leave it.
void drawUnderline(QPainter& painter, qreal width) {
    QPainterPath stroke(QPointF(0, 4));
    stroke.cubicTo(QPointF(width * 0.3, 6), QPointF(width * 0.6, 2), QPointF(width, 5));
    painter.drawPath(stroke);
}

// Letter by letter, each a little off the line and off the slant, as a hand
// writes; the wobble is a fixed function of the letter's place, so the
// picture is the same every time.
void drawWord(QPainter& painter, const tInkWord& word) {
    painter.save();
    painter.translate(word.x, word.y);
    painter.rotate(word.angle);
    painter.setFont(inkFont(word.pixelSize));
    const QString text = QString::fromUtf16(word.text);
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qreal phase = static_cast<qreal>(i) * 1.9 + word.x * 0.05;
        painter.save();
        painter.translate(x, 0.6 * std::sin(phase));
        painter.rotate(3.0 * std::sin(phase * 1.3));
        painter.drawText(QPointF(0, 0), QString(text.at(i)));
        painter.restore();
        x += painter.fontMetrics().horizontalAdvance(text.at(i)) - 0.4;
    }
    if (word.underlined)
        drawUnderline(painter, x);
    painter.restore();
}

void centreOnDesktop(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                               screen->availableGeometry()));
}

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

} // namespace

QImage TAbout::drawPicture() {
    QImage picture(pictureSize, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const tInkWord& word : inkWords)
        drawWord(painter, word);
    return picture;
}

// The picture beside the title, the description and the date; under them
// the data file, the shortcuts and OK in the bottom right corner.
TAbout::TAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(scaledWindowFont(QStringLiteral("MS Sans Serif"), 11));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(shownPictureSize);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap::fromImage(drawPicture()));
    Image1->setAccessibleName(tr("Handwritten forms of tener"));

    laTitle = label(this, "laTitle", tr("Quelvora %1").arg(QStringLiteral(QUELVORA_VERSION)));
    laTitle->setFont(windowFont(QStringLiteral("Times New Roman"), 24));
    laDescription = label(this, "laDescription",
                          tr("A database of Spanish verbs for drilling,\n"
                             "with the conjugation of every verb."));
    laRevised = label(this, "laRevised", tr("Revised March 2003"));
    laDataFile = label(this, "laDataFile", QString());
    laDataFile->setWordWrap(true);
    laDataFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setDataFile(QStringLiteral("lexidata.dat"));
    laShortcuts = label(this, "laShortcuts",
                        tr("Keyboard shortcuts:\n"
                           "Ctrl+S   save the changes\n"
                           "Ctrl+N   new verb (in the infinitive box: \u00F1)\n"
                           "Ctrl+D   duplicate the selected verb\n"
                           "Ctrl+F   find a verb by any of its forms\n"
                           "Ctrl+R   practise     Ctrl+P   print or export\n"
                           "Ctrl+Q   quit (asks to save changes)\n"
                           "Delete   in the list: delete the selected verb"));

    btOK = new QPushButton(tr("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setMinimumSize(btOK->sizeHint().expandedTo(okButtonSize));
    btOK->setDefault(true);
    btOK->installEventFilter(this);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* heading = new QVBoxLayout;
    heading->setSpacing(6);
    for (QLabel* line : {laTitle, laDescription, laRevised})
        heading->addWidget(line);
    heading->addStretch(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(15);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(heading, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 3, 4);
    column->addLayout(top);
    column->addWidget(laDataFile);
    column->addWidget(laShortcuts);
    column->addStretch(1);
    column->addWidget(btOK, 0, Qt::AlignRight);
    // The design size, or what a larger font needs.
    setFixedSize(column->sizeHint().expandedTo(clientSize));
    btOK->setFocus();
    centreOnDesktop(*this);
}

void TAbout::setDataFile(const QString& path) {
    laDataFile->setText(tr("Verbs are kept in %1").arg(path));
}

bool TAbout::btOKKeyDown(int key) {
    if (key != Qt::Key_Escape)
        return false;
    accept();
    return true;
}

bool TAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btOK && event->type() == QEvent::KeyPress)
        return btOKKeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}
