/*
 * Drives real message boxes with simulated keys, clicks and drags and checks their answers, looks,
 * size and place. The calls that show a box and wait for its answer block, so those tests first
 * queue their steps through Drive; the steps then run inside the box's own event loop and leave
 * what they saw in a BoxDriver, which the test checks once the call returns. The other tests build
 * a TMessageBoxForm themselves, prepare it, show it without waiting and inspect it directly.
 */
#include "controls/message_box.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "controls/message_symbol.h"
#include "controls/nice_label.h"

using namespace quimb;
using Kind = TMessageBoxForm::Kind;

namespace {

// What a test does to the open box, and what it saw of it.
struct BoxDriver {
    // Must be set before Drive's timer fires, since it is called without a check for an empty
    // function.
    std::function<void(TMessageBoxForm&)> act;
    // Stays false when no box was found or its window did not become active in time.
    bool reached = false;
    bool focusOnOk = false;
};

// Runs `act` on the modal box once it is open. A watchdog closes a box that the
// steps failed to close, so a fault fails the test instead of hanging it.
void Drive(BoxDriver& driver) {
    // A zero timer fires only once an event loop runs, here the one the modal box starts, so the
    // box is already open. The driver is captured by reference and must outlive the blocking call.
    QTimer::singleShot(0, [&driver] {
        auto* box = qobject_cast<TMessageBoxForm*>(QApplication::activeModalWidget());
        // Returning here leaves reached false, and the test's first check then fails.
        if (box == nullptr)
            return;
        driver.reached = QTest::qWaitForWindowActive(box);
        // Read before act, whose keys may move the focus or close the box.
        driver.focusOnOk = QApplication::focusWidget() == box->bOK;
        driver.act(*box);
    });
    QTimer::singleShot(5000, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Ends the modal loop, so the blocked call returns and the test can go on to its
            // checks.
            box->done(-1);
        }
    });
}

// Keys go where a user's keys go: to the focused control.
void Press(TMessageBoxForm& box, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &box, key);
}

// The whole primary screen, including what panels or a taskbar take up.
QRect ScreenArea() {
    return QGuiApplication::primaryScreen()->geometry();
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void askYesNo_data();
    void askYesNo();
    void escDoesNotCloseInformationOrError_data();
    void escDoesNotCloseInformationOrError();
    void kindsShowTheirSymbolAndButtons_data();
    void kindsShowTheirSymbolAndButtons();
    void clientWidthFitsTheMessage_data();
    void clientWidthFitsTheMessage();
    void widthFollowsANewCaption();
    void opensAtThePointerInsideTheScreen_data();
    void opensAtThePointerInsideTheScreen();
    void dragsByItsSurfaceNotByItsButtons();
};

// Each row gives a way to leave the box and the answer AskYesNo must return. Leaving by Esc or by
// closing counts as No. The Tab row shows that Return presses the focused button, not the one that
// had the focus at first.
void MessageBoxTest::askYesNo_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("Return") << "return" << true;
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("click Yes") << "yes" << true;
    QTest::newRow("click No") << "no" << false;
    QTest::newRow("Tab then Enter presses No") << "tab enter" << false;
    QTest::newRow("closed") << "close" << false;
}

void MessageBoxTest::askYesNo() {
    QFETCH(QString, how);
    QFETCH(bool, answer);
    BoxDriver driver;
    driver.act = [how](TMessageBoxForm& box) {
        if (how == "enter")
            Press(box, Qt::Key_Enter);
        if (how == "return")
            Press(box, Qt::Key_Return);
        if (how == "esc")
            Press(box, Qt::Key_Escape);
        if (how == "yes")
            QTest::mouseClick(box.bOK, Qt::LeftButton);
        if (how == "no")
            QTest::mouseClick(box.bCancel, Qt::LeftButton);
        if (how == "tab enter") {
            Press(box, Qt::Key_Tab);
            Press(box, Qt::Key_Return);
        }
        if (how == "close")
            box.close();
    };
    Drive(driver);
    const bool result = AskYesNo("Do you want to Delete this Row ?");
    QVERIFY(driver.reached);
    QVERIFY(driver.focusOnOk);
    QCOMPARE(result, answer);
}

void MessageBoxTest::escDoesNotCloseInformationOrError_data() {
    QTest::addColumn<bool>("error");
    QTest::newRow("information") << false;
    QTest::newRow("error") << true;
}

void MessageBoxTest::escDoesNotCloseInformationOrError() {
    QFETCH(bool, error);
    BoxDriver driver;
    bool openAfterEsc = false;
    driver.act = [&openAfterEsc](TMessageBoxForm& box) {
        Press(box, Qt::Key_Escape);
        // Taken between the two keys, because after Return the box is gone and the test could no
        // longer tell which key closed it.
        openAfterEsc = box.isVisible() && QApplication::activeModalWidget() == &box;
        Press(box, Qt::Key_Return);
    };
    Drive(driver);
    if (error) {
        ShowError("COM Port \\uNOT\\u Available");
    } else {
        ShowInformation("Dialing \\b555 1234\\b. Lift the Handset. Click OK when Ringing.");
    }
    QVERIFY(driver.reached);
    QVERIFY(driver.focusOnOk);
    QVERIFY(openAfterEsc);
}

void MessageBoxTest::kindsShowTheirSymbolAndButtons_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<MessageSymbol>("symbol");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<QString>("cancelText");  // empty when hidden
    QTest::newRow("information") << Kind::Information << MessageSymbol::TickedBox
                                 << QColor(0, 128, 0) << "OK"
                                 << "";
    QTest::newRow("error") << Kind::Error << MessageSymbol::CrossedBox << QColor(128, 0, 0) << "OK"
                           << "";
    QTest::newRow("question") << Kind::Question << MessageSymbol::Drop << QColor(0, 0, 255) << "Yes"
                              << "No";
}

void MessageBoxTest::kindsShowTheirSymbolAndButtons() {
    QFETCH(Kind, kind);
    QFETCH(MessageSymbol, symbol);
    QFETCH(QColor, color);
    QFETCH(QString, okText);
    QFETCH(QString, cancelText);
    TMessageBoxForm box(kind);
    PrepareMessageBox(box, "Text");
    // show() returns at once, unlike the modal calls, so the box can be inspected right here. The
    // visibility check on bCancel needs it too: a child of a hidden window is never visible.
    box.show();
    QCOMPARE(box.windowTitle(), QString("PORUKA"));
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
    QCOMPARE(box.lSymbol->Symbol(), symbol);
    QCOMPARE(box.lSymbol->Color(), color);
    QCOMPARE(box.bOK->text(), okText);
    QVERIFY(box.bOK->isDefault());
    QVERIFY(!box.bOK->icon().isNull());
    QCOMPARE(box.bCancel->isVisible(), !cancelText.isEmpty());
    if (!cancelText.isEmpty())
        QCOMPARE(box.bCancel->text(), cancelText);

    // The symbol is drawn in its colour inside its place.
    const QImage picture = box.lSymbol->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grabbed picture counts device pixels: at a ratio of 2 it is 114 by 122.
    QCOMPARE(picture.size(), QSize(57, 61) * picture.devicePixelRatio());
    // Counts exact matches only, so blended edge pixels are left out; the limit below is far under
    // the 3477 pixels of the area at ratio 1.
    int inColor = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) inColor += picture.pixel(x, y) == color.rgb();
    QVERIFY2(inColor > 100, qPrintable(QString::number(inColor)));
}

void MessageBoxTest::clientWidthFitsTheMessage_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("widestLine");  // as drawn, plain
    QTest::newRow("one line") << QByteArray("Do you want to Delete this Row ?")
                              << "Do you want to Delete this Row ?";
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("two lines") << QByteArray("Short\r\nA longer second line")
                               << "A longer second line";
    // bCancel ends at 64 + 53 = 117, so text under 41 pixels wide gives a client width short of
    // that; the width still follows the text alone.
    QTest::newRow("narrower than the buttons") << QByteArray("Hi") << "Hi";
}

void MessageBoxTest::clientWidthFitsTheMessage() {
    QFETCH(QByteArray, text);
    QFETCH(QString, widestLine);
    TMessageBoxForm box(Kind::Question);
    PrepareMessageBox(box, text.toStdString());
    box.show();
    const int textWidth = QFontMetrics(box.lMessage->font()).horizontalAdvance(widestLine);
    QCOMPARE(box.lMessage->width(), textWidth);
    QCOMPARE(box.ClientWidth(), textWidth + 76);
    QCOMPARE(box.ClientHeight(), 104);
    // The buttons keep their places whatever the width.
    QCOMPARE(box.bOK->geometry(), QRect(4, 72, 53, 25));
    QCOMPARE(box.bCancel->geometry(), QRect(64, 72, 53, 25));
}

void MessageBoxTest::widthFollowsANewCaption() {
    TMessageBoxForm box(Kind::Information);
    PrepareMessageBox(box, "Short");
    box.show();
    // Set on the label itself after the box is shown: the form must follow without being prepared
    // again.
    box.lMessage->SetCaption("A much longer message than before");
    QCOMPARE(box.ClientWidth(), box.lMessage->width() + 76);
    QCOMPARE(
        box.lMessage->width(),
        QFontMetrics(box.lMessage->font()).horizontalAdvance("A much longer message than before"));
}

void MessageBoxTest::opensAtThePointerInsideTheScreen_data() {
    QTest::addColumn<QPoint>("fromBottomRight");  // the pointer, from the screen's far corner
    QTest::addColumn<bool>("pulledInX");
    QTest::addColumn<bool>("pulledInY");
    QTest::newRow("room enough") << QPoint(-600, -400) << false << false;
    QTest::newRow("lower right corner") << QPoint(-5, -5) << true << true;
    QTest::newRow("right edge") << QPoint(-20, -400) << true << false;
    QTest::newRow("bottom edge") << QPoint(-600, -30) << false << true;
}

void MessageBoxTest::opensAtThePointerInsideTheScreen() {
    QFETCH(QPoint, fromBottomRight);
    QFETCH(bool, pulledInX);
    QFETCH(bool, pulledInY);
    const QRect screen = ScreenArea();
    // Built from x plus width because QRect::right() is one less. With a screen of 1920 by 1080 at
    // the origin, the offset (-600, -400) puts the pointer at (1320, 680).
    const QPoint pointer =
        QPoint(screen.x() + screen.width(), screen.y() + screen.height()) + fromBottomRight;
    QCursor::setPos(pointer);
    // Some platforms ignore setPos; the position checks below would then mean nothing, so the test
    // stops here.
    QCOMPARE(QCursor::pos(), pointer);

    TMessageBoxForm box(Kind::Error);
    PrepareMessageBox(box, "You can \\uNOT\\u Delete a Category with sub Categories");
    box.show();
    // Pulled in, the far edges lie one pixel inside the screen.
    QCOMPARE(box.x(), pulledInX ? screen.x() + screen.width() - box.width() - 1 : pointer.x());
    QCOMPARE(box.y(), pulledInY ? screen.y() + screen.height() - box.height() - 1 : pointer.y());
    // With a box 300 wide on a 1920 wide screen, x is pulled in to 1920 - 300 - 1 = 1619 and
    // right() is 1918.
    QVERIFY(box.geometry().right() < screen.x() + screen.width());
    QVERIFY(box.geometry().bottom() < screen.y() + screen.height());
}

void MessageBoxTest::dragsByItsSurfaceNotByItsButtons() {
    QCursor::setPos(100, 100);
    TMessageBoxForm box(Kind::Question);
    PrepareMessageBox(box, "Do you want to Delete \\bWork\\b ?");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.pos();

    // Presses on the message and on the symbol move the box.
    QTest::mousePress(box.lMessage, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(box.lMessage, QPoint(32, 12));
    QTest::mouseRelease(box.lMessage, Qt::LeftButton, {}, QPoint(32, 12));
    // The press at (2, 2) and the move to (32, 12) shift the box by (30, 10). The release uses the
    // same local point, which the move has carried along, and must not shift it again.
    QCOMPARE(box.pos(), start + QPoint(30, 10));

    QTest::mousePress(box.lSymbol, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(box.lSymbol, QPoint(5, 30));
    QTest::mouseRelease(box.lSymbol, Qt::LeftButton, {}, QPoint(5, 30));
    // This drag adds (-5, 20) to the earlier (30, 10).
    QCOMPARE(box.pos(), start + QPoint(25, 30));

    // A press that starts on a button leaves the box where it is.
    const QPoint before = box.pos();
    QTest::mousePress(box.bCancel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(box.bCancel, QPoint(45, 45));
    QCOMPARE(box.pos(), before);
    QVERIFY(box.isVisible());
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
