// The main window: start-up, saving, closing and the About box.
#include <QtTest>

#include "GuiTestSupport.h"
#include "quelvo1.h"

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheFile();
};

void TestMainWindow::opensOnTheFile() {
    TWindowFixture fixture({makeVerb("hablar", "speak"), makeVerb("comer", "eat")});
    TMain& main = fixture.openShown();
    QCOMPARE(main.rowCount(), 2);
    QCOMPARE(main.selectedRow(), 0);
}

QUELVORA_GUI_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
