/*
 * Tests the conversion of lines to memo text and back, the caret counts in both directions, and
 * the replacement of characters the page cannot hold. The functions ending in _data fill tables of
 * named rows, and Qt Test runs the function of the same name once for each row. The caret tests
 * build a real QTextDocument, since the counts depend on its blocks.
 */
#include "notes/ui/memo_text.h"

#include <QTest>
#include <QTextDocument>

using namespace quimb;

using LineList = PageLines;
// Lets QVariant carry the lines, which addColumn and QFETCH need for a type of the program's own.
Q_DECLARE_METATYPE(LineList)

class MemoTextTest : public QObject {
    Q_OBJECT
  private slots:
    void linesSurviveTheMemo_data() {
        QTest::addColumn<LineList>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("no lines") << LineList{} << "";
        QTest::newRow("one empty line") << LineList{""} << "\n";
        QTest::newRow("empty last line") << LineList{"a", ""} << "a\n\n";
        QTest::newRow("TABs and an empty middle line")
            << LineList{"Name\tPhone", "", "\tx"} << "Name\tPhone\n\n\tx\n";
        QTest::newRow("Windows-1250 letters") << LineList{"\x8a\x9e\xe8"} << QString("Šžč\n");
    }
    void linesSurviveTheMemo() {
        QFETCH(LineList, lines);
        QFETCH(QString, text);
        QCOMPARE(MemoTextFromLines(lines), text);
        QCOMPARE(LinesFromMemoText(text), lines);
    }

    void typedTextWithoutALastBreakIsStillALine() {
        // Back to memo text these lines would give "a\nb\n", so this case cannot stand in the
        // round-trip table.
        QCOMPARE(LinesFromMemoText("a\nb"), (LineList{"a", "b"}));
    }

    // "ab" CR LF "" CR LF "cd": the memo counts ab\n\ncd.
    void caretCountsALineBreakTwiceInThePage_data() {
        QTest::addColumn<int>("memo");
        QTest::addColumn<int>("file");
        QTest::newRow("start") << 0 << 0;
        QTest::newRow("end of the first line") << 2 << 2;
        QTest::newRow("the empty line") << 3 << 4;
        // Two breaks lie before memo position 4, and each counts once more in the file: 4 + 2 = 6.
        QTest::newRow("start of the third line") << 4 << 6;
        QTest::newRow("end of the text") << 6 << 8;
    }
    void caretCountsALineBreakTwiceInThePage() {
        QFETCH(int, memo);
        QFETCH(int, file);
        QTextDocument doc("ab\n\ncd");
        QCOMPARE(FileCaret(doc, memo), long(file));
        QCOMPARE(MemoCaret(doc, file), memo);
    }

    void caretInsideALineEndOrPastTheTextStaysInTheText() {
        QTextDocument doc("ab\ncd");
        QCOMPARE(MemoCaret(doc, 3), 2);  // between CR and LF: end of "ab"
        QCOMPARE(MemoCaret(doc, 99), 5);
        QCOMPARE(MemoCaret(doc, -4), 0);
        // 99 is first limited to 5, the end of the text, and the one break before it makes 6.
        QCOMPARE(FileCaret(doc, 99), 6L);
    }

    void whatWindows1250CannotHoldBecomesAQuestionMark() {
        QVERIFY(!NeedsCp1250Clean(QString("Šžč € ¤ \t")));
        QCOMPARE(Cp1250Clean(QString("a✓b")), QString("a?b"));
        // A character outside the basic plane is one "?", not two.
        QCOMPARE(Cp1250Clean(QString::fromUtf8("x\xf0\x9f\x98\x80y")), QString("x?y"));
    }
};

QTEST_MAIN(MemoTextTest)
#include "memo_text_test.moc"
