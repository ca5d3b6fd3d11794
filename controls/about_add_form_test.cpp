/*
 * Checks the about box by building a fresh TAboutAddForm in each test and reading back its labels,
 * hints, focus and visibility. Where activation or keys matter, the test shows the form and waits
 * until its window is active before looking. Opened links go to a UrlCatcher registered for the
 * https and mailto schemes. Those handlers and the current folder belong to the whole process, so
 * the tests that change them put them back at the end.
 */
#include "controls/about_add_form.h"

#include <QDesktopServices>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/nice_label.h"

using namespace quimb;

// Takes the URLs the box asks the desktop to open, so the test opens nothing.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // In order of arrival: the link test reads the web page at index 0 and the mail address at
    // index 1.
    QList<QUrl> urls;
  public slots:
    // setUrlHandler finds this slot by the name "open" at run time, so a renamed slot would still
    // compile but receive nothing.
    void open(const QUrl& url) { urls.append(url); }
};

class AboutAddFormTest : public QObject {
    Q_OBJECT
  private slots:
    void showsTitleVersionNoticesAndLinks() {
        // Not shown in this test, so the texts must be in place once the constructor returns.
        TAboutAddForm form;
        QCOMPARE(QString::fromStdString(FileVersionText()), QString("2.7.4.4"));
        QCOMPARE(form.Revision->text(), QString("2.7.4.4"));
        QCOMPARE(form.ProductName->text(), QString("Quimb95"));
        QCOMPARE(form.Label3->text(), QString("VERZIJA"));
        // The version stands beside the word, not over it.
        QVERIFY(form.Revision->x() > form.Label3->geometry().right());
        QVERIFY(form.License->Caption().starts_with("\\bQuimb95\\b"));
        QVERIFY(form.Add->Caption().find("DIARY.DAT") != std::string::npos);
        QVERIFY(!form.AboutIcon->pixmap().isNull());
        QCOMPARE(form.AboutIcon->pixmap().deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(form.Contact1->toolTip(), QString("POSETITE NAS WEB SAJT"));
        QCOMPARE(form.Contact2->toolTip(), QString("EMAJLIRAJ MI!"));
    }

    void isRefilledAtEveryActivation() {
        TAboutAddForm form;
        QWidget other;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Marker texts: one that survives means no refill ran, one that is replaced means it did.
        form.Revision->setText("x");
        form.License->SetCaption("y");
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(form.Revision->text(), QString("x"));  // nothing while inactive
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.Revision->text(), QString("2.7.4.4"));
        QVERIFY(form.License->Caption().starts_with("\\bQuimb95\\b"));
    }

    // The data folder and the settings file, cut in the middle in the notice when long,
    // read whole in its hint.
    void longPathsReadWholeInTheHint() {
        QTemporaryDir base;
        // Eighty letters in one folder name: finding the full run in the notice would mean it had
        // not been shortened.
        const QString deep = base.path() + QStringLiteral("/a-rather-long-folder-name/") +
                             QString(80, QLatin1Char('d'));
        QVERIFY(QDir().mkpath(deep));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(deep));
        TAboutAddForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.Add->Caption().find(QString(80, QLatin1Char('d')).toStdString()) ==
                std::string::npos);  // cut in the notice
        // Compared with currentPath() and not with deep, because the system may spell the folder
        // differently, for instance when a symbolic link leads to it.
        QVERIFY(form.Add->toolTip().contains(QDir::currentPath()));
        QVERIFY(form.Add->toolTip().contains(QStringLiteral("Pellatine Labs/Quimb95.ini")));
        QDir::setCurrent(before);
    }

    void okEnterAndEscCloseIt() {
        TAboutAddForm form;
        // One form serves all three rounds, so closing must leave it fit to be shown again. Qt
        // tells Return from Enter, the key on the keypad.
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QCOMPARE(QApplication::focusWidget(), form.OKButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QVERIFY2(!form.isVisible(), qPrintable(QString::number(key)));
        }
        form.show();
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }

    void linksOpenTheWebPageAndAMailtoAddress() {
        UrlCatcher catcher;
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        TAboutAddForm form;
        form.show();
        QTest::mouseClick(form.Contact1, Qt::LeftButton, {}, form.Contact1->rect().center());
        // The second link is worked from the keyboard, so mouse and keys are both covered.
        form.Contact2->setFocus();
        QTest::keyClick(form.Contact2, Qt::Key_Space);
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls[0], QUrl("https://quimb95.example.org"));
        QCOMPARE(catcher.urls[1].scheme(), QString("mailto"));
        QCOMPARE(catcher.urls[1].path(), QString("quimb95@example.org"));
        // An address cannot smuggle in headers: "?" and "&" stay in the path.
        const QUrl crafted = MailToUrl("a@b.org?cc=c@d.org&attach=/etc/passwd");
        QVERIFY(crafted.query().isEmpty());
        QCOMPARE(crafted.path(), QString("a@b.org?cc=c@d.org&attach=/etc/passwd"));
        QVERIFY(crafted.toString(QUrl::FullyEncoded).contains("%3Fcc"));
        for (const char* scheme : {"https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
};

QTEST_MAIN(AboutAddFormTest)
#include "about_add_form_test.moc"
