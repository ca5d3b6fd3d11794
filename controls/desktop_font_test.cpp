/*
 * Checks that labels and buttons resolve to the desktop's general family in whatever weight or
 * slant they are drawn. GeneralFamily gives the expected name, resolved through QFontInfo because
 * the system font may carry only an alias. CheckFamilies walks a window's children against it, and
 * the tests pass it boxes that are built but not shown.
 */
#include "controls/desktop_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "controls/about_add_form.h"
#include "controls/message_box.h"
#include "controls/nice_label.h"

using namespace quimb;

namespace {

QString GeneralFamily() {
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
}

// Every text of the window, in whatever face it is drawn (bold, italic, large), comes
// from the desktop's general family.
void CheckFamilies(QWidget& window) {
    const QString family = GeneralFamily();
    // Counts the widgets compared, so that a window whose children match none of the types cannot
    // pass unexamined. The question box reaches 3 with its message label and two buttons.
    int checked = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QPushButton*>(w) &&
            !qobject_cast<TNiceLabel*>(w))
            continue;
        for (bool bold : {false, true})
            for (bool italic : {false, true}) {
                QFont f = w->font();
                // Styles are only added: a label that is already bold stays bold in all four
                // rounds.
                f.setBold(f.bold() || bold);
                f.setItalic(f.italic() || italic);
                QVERIFY2(QFontInfo(f).family() == family,
                         qPrintable(w->objectName() + ": " + QFontInfo(f).family() + " " +
                                    f.toString()));
            }
        ++checked;
    }
    QVERIFY(checked >= 3);
}

}  // namespace

class DesktopFontTest : public QObject {
    Q_OBJECT
  private slots:
    void TheDesktopFontIsTheGeneralFont() {
        QCOMPARE(QFontInfo(DesktopFont()).family(), GeneralFamily());
        QCOMPARE(DesktopFontPixels(11).pixelSize(), 11);
        QCOMPARE(QFontInfo(DesktopFontPixels(24)).family(), GeneralFamily());
    }

    void MessageBoxesUseIt() {
        TMessageBoxForm box(TMessageBoxForm::Kind::Question);
        PrepareMessageBox(box, "\\bBold\\b and \\iitalic\\i text");
        CheckFamilies(box);
    }

    void TheAboutBoxUsesIt() {
        TAboutAddForm form;
        CheckFamilies(form);
        // A matching family says nothing of style, so these make sure the form has real bold and
        // italic text.
        QVERIFY(QFontInfo(form.ProductName->font()).bold());
        QVERIFY(QFontInfo(form.Label3->font()).italic());
    }
};

QTEST_MAIN(DesktopFontTest)
#include "desktop_font_test.moc"
