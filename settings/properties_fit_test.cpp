// PRAVILA on a screen too short for it: at scale 2 the test screen (800 x 600 pixels) is
// 400 x 300 logical pixels, and the dialog's controls need about 400. It fits the free
// screen, its buttons stay in sight, and the controls scroll.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "settings/properties_form.h"
#include "settings/settings_keeper.h"

using namespace quimb;

class PropertiesFitTest : public QObject {
    Q_OBJECT
  private slots:
    void fitsTheFreeScreenWithItsButtonsInSight() {
        QWidget main;
        SettingsKeeper keeper(&main);
        keeper.Load();
        TPropertiesForm form(keeper);
        const QRect free = form.screen()->availableGeometry();
        QVERIFY2(form.NaturalSize().height() > free.height(),
                 "the screen is not too short for the dialog: the test proves nothing");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY2(free.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())));
        for (QPushButton* b : {form.bOK, form.bCancel, form.bApply}) {
            QCOMPARE(b->parentWidget(), static_cast<QWidget*>(form.Buttons));
            QVERIFY(form.rect().contains(QRect(b->mapTo(&form, QPoint(0, 0)), b->size())));
        }
        QVERIFY(form.PanelScroll->verticalScrollBar()->isVisible());
        QVERIFY(!form.PanelScroll->horizontalScrollBar()->isVisible());  // room for the bar
        // Tab to the last control above the buttons: the controls scroll to show it.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.cbHints->setFocus();
        QTest::keyClick(form.cbHints, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.cbAutostart));
        const QRect place(form.cbAutostart->mapTo(form.PanelScroll->viewport(), QPoint(0, 0)),
                          form.cbAutostart->size());
        QVERIFY(form.PanelScroll->viewport()->rect().contains(place));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PropertiesFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "properties_fit_test.moc"
