#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "notes/notes.h"

namespace quimb {
namespace {

std::string Record(int level, char view, const std::string& name,
                   const std::string& widths = std::string()) {
    std::string line = "\xff";
    line += char('0' + level);
    line += view;
    if (widths.empty())
        for (int i = 0; i < 10; ++i) line += "0064";
    else
        line += widths;
    return line + name + "\r\n";
}

// The tree as text: one line per category, indented by level, with view, icon,
// widths and page lines; two trees are the same when their outlines are. Strings here are
// appended rather than built with "literal" + string: GCC 12 at -O3 warns falsely
// (-Wrestrict) on the latter.
void Outline(const Category& c, std::string& out) {
    out += std::string(std::size_t(c.Level() - 1) * 2, ' ') + "[" + c.Name() + "]";
    out += " icon " + std::to_string(c.ImageIndex);
    if (c.Page) {
        out += " view " + std::to_string(c.Page->AsTable) + " widths";
        for (auto w : c.Page->ColWidths) out.append(" ").append(std::to_string(w));
        for (const auto& line : c.Page->Lines)
            out.append("\n").append(std::size_t(c.Level()) * 2, ' ').append("|").append(line);
    } else {
        out += " no page";
    }
    out += "\n";
    for (int i = 0; i < c.ChildCount(); ++i) Outline(*c.Child(i), out);
}

std::string Outline(const Notes& notes) {
    std::string out;
    if (notes.RootCategory())
        Outline(*notes.RootCategory(), out);
    return out;
}

class NotesFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        notes.DataFolder = dir.path().toStdString();
    }
    std::string FilePath() const { return (notes.DataFolder / "NOTES.DAT").string(); }
    void WriteFile(const std::string& bytes) {
        std::ofstream(FilePath(), std::ios::binary) << bytes;
    }
    std::string ReadFile() const {
        std::ifstream in(FilePath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Loads `bytes`, saves, loads the result again: both trees and both files agree.
    void ExpectStable(const std::string& bytes) {
        WriteFile(bytes);
        notes.LoadNotes();
        const std::string first = Outline(notes);
        ASSERT_TRUE(notes.SaveNotes());
        const std::string saved = ReadFile();
        notes.LoadNotes();
        EXPECT_EQ(Outline(notes), first);
        ASSERT_TRUE(notes.SaveNotes());
        EXPECT_EQ(ReadFile(), saved);
    }

    QTemporaryDir dir;
    Notes notes;
};

TEST_F(NotesFileTest, MissingOrEmptyFileGivesTheDefaultTreeWithTheRootSelected) {
    for (bool present : {false, true}) {
        if (present)
            WriteFile("");
        EXPECT_TRUE(notes.LoadNotes());
        EXPECT_EQ(Outline(notes),
                  "[My Notes] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n"
                  "  [@Address Books] icon 0 no page\n"
                  "    [Business] icon 0 no page\n"
                  "    [Services] icon 0 no page\n"
                  "    [Personal] icon 0 no page\n"
                  "  [@To Do] icon 0 no page\n"
                  "    [Work] icon 0 no page\n"
                  "    [Home] icon 0 no page\n");
        EXPECT_EQ(notes.Selected(), notes.RootCategory());
    }
}

TEST_F(NotesFileTest, DefaultTreeIsWrittenWithDefaultWidthsAndNoPageLines) {
    notes.LoadNotes();
    ASSERT_TRUE(notes.SaveNotes());
    EXPECT_EQ(ReadFile(), Record(1, '0', "My Notes") + Record(2, '0', "@Address Books") +
                              Record(3, '0', "Business") + Record(3, '0', "Services") +
                              Record(3, '0', "Personal") + Record(2, '0', "@To Do") +
                              Record(3, '0', "Work") + Record(3, '0', "Home"));
}

TEST_F(NotesFileTest, RecordOfExactly43BytesIsARootWithEmptyNameAndPage) {
    const std::string file = Record(1, '0', "");
    ASSERT_EQ(file.size(), 43u + 2);
    WriteFile(file);
    notes.LoadNotes();
    EXPECT_EQ(Outline(notes), "[] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n");
    ASSERT_TRUE(notes.SaveNotes());
    EXPECT_EQ(ReadFile(), file);
}

TEST_F(NotesFileTest, ThreeLevelsComeBackByteForByte) {
    const std::string file = Record(1, '0', " My Notes ") + "Name\tPhone\r\n\r\n" +
                             Record(2, '1', "Friends", "0100020003000400050006000700080009009999") +
                             "Name\tPhone\r\nAna\t011 123\r\n\r\n\r\n" + Record(3, '0', "Old") +
                             Record(3, '1', "New") + "x\r\n" + Record(2, '0', "Work") +
                             "\tthird\r\n";
    WriteFile(file);
    notes.LoadNotes();
    EXPECT_EQ(Outline(notes),
              "[ My Notes ] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n"
              "  |Name\tPhone\n"
              "  |\n"
              "  [Friends] icon 1 view 1 widths 100 200 300 400 500 600 700 800 900 9999\n"
              "    |Name\tPhone\n"
              "    |Ana\t011 123\n"
              "    |\n"
              "    |\n"
              "    [Old] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n"
              "    [New] icon 1 view 1 widths 64 64 64 64 64 64 64 64 64 64\n"
              "      |x\n"
              "  [Work] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n"
              "    |\tthird\n");
    ASSERT_TRUE(notes.SaveNotes());
    EXPECT_EQ(ReadFile(), file);
}

// Files edited or synced on other systems: a lone CR and a lone LF each end a line
// like CR LF, and the file is written back with CR LF.
TEST_F(NotesFileTest, LinesEndedByCrAloneOrLfAloneReadLikeCrLf) {
    const std::string root =
        "\xff"
        "10" +
        std::string(40, '0') + "Root";
    const std::string child =
        "\xff"
        "20" +
        std::string(40, '0') + "Child";
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"CR alone", root + "\rone\r\rtwo\r" + child + "\r"},
        {"LF alone", root + "\none\n\ntwo\n" + child + "\n"},
        {"mixed", root + "\r\none\n\rtwo\r\n" + child},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.file);
        ASSERT_TRUE(notes.LoadNotes());
        EXPECT_EQ(Outline(notes),
                  "[Root] icon 0 view 0 widths 0 0 0 0 0 0 0 0 0 0\n"
                  "  |one\n"
                  "  |\n"
                  "  |two\n"
                  "  [Child] icon 0 view 0 widths 0 0 0 0 0 0 0 0 0 0\n");
        ASSERT_TRUE(notes.SaveNotes());
        EXPECT_EQ(ReadFile(), root + "\r\none\r\n\r\ntwo\r\n" + child + "\r\n");
    }
}

// Byte 26 ends the file when only line ends and more of it follow; before anything else
// the file was not read whole, and it is never replaced.
TEST_F(NotesFileTest, ByteTwentySixEndsTheFile) {
    for (const std::string& after : {std::string("\x1a\r\n\x1a"), std::string("\x1alost\r\n")}) {
        const bool whole = after.find("lost") == std::string::npos;
        SCOPED_TRACE(whole);
        WriteFile(Record(1, '0', "Root") + "kept" + after + Record(2, '0', "Lost"));
        if (whole)
            WriteFile(Record(1, '0', "Root") + "kept" + after);
        EXPECT_EQ(notes.LoadNotes(), whole);
        EXPECT_EQ(Outline(notes),
                  "[Root] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n  |kept\n");
    }
}

TEST_F(NotesFileTest, DamagedRecordFieldsReadAsZero) {
    struct Case {
        std::string line;
        std::string outline;
    } cases[] = {
        // view not a digit: text, icon 0; level not a digit: placed as the root
        {"\xffxy"
         "??12"
         "0064"
         "12ab"
         "-001"
         "0x10"
         "",
         "[] icon 0 view 0 widths 0 64 12 0 0 0 0 0 0 0\n"},
        {"\xff"
         "15"
         "0100"
         "02",
         "[] icon 1 view 5 widths 100 2 0 0 0 0 0 0 0 0\n"},
        {"\xff", "[] icon 0 view 0 widths 0 0 0 0 0 0 0 0 0 0\n"},
        {"\xff"
         "10" +
             std::string(40, '9') + "  name with blanks  ",
         "[  name with blanks  ] icon 0 view 0 widths 9999 9999 9999 9999 9999 9999 9999 9999 9999 "
         "9999\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteFile(c.line + "\r\n");
        notes.LoadNotes();
        EXPECT_EQ(Outline(notes), c.outline);
    }
}

TEST_F(NotesFileTest, ARiseOfMoreThanOneLevelIsReadAsOne) {
    WriteFile(Record(1, '0', "A") + Record(4, '0', "B") + Record(5, '0', "C") +
              Record(2, '0', "D") + Record(9, '0', "E"));
    notes.LoadNotes();
    std::string names;
    for (const Category* c = notes.RootCategory(); c;) {
        names += std::to_string(c->Level()) + c->Name() + " ";
        c = c->ChildCount() ? c->Child(c->ChildCount() - 1) : nullptr;
    }
    EXPECT_EQ(names, "1A 2D 3E ");
    EXPECT_EQ(notes.RootCategory()->Child(0)->Name(), "B");
    EXPECT_EQ(notes.RootCategory()->Child(0)->Child(0)->Name(), "C");
}

// The level of the record before is the file's, not the depth the tree reached: a rise
// of any size adds a child, the same level a sibling, and a drop goes up one category
// per level from the record before, then adds beside the category reached.
TEST_F(NotesFileTest, LevelsCompareWithTheFileLevelOfTheRecordBefore) {
    struct Case {
        std::vector<int> levels;
        const char* tree;  // categories named A, B, ... in file order
    };
    const Case cases[] = {
        {{1, 2, 4, 4, 3}, "A{B{C,D},E}"},
        {{1, 2, 4, 3}, "A{B{C},D}"},
        {{1, 2, 5, 3}, "A{B{C},D}"},  // would go beside the root: its last child
        {{1, 2, 3, 4, 2}, "A{B{C{D}},E}"},
        {{1, 2, 3, 5, 4, 5}, "A{B{C{D},E{F}}}"},
        {{1, 3, 3}, "A{B,C}"},
        {{1, 3, 3, 4}, "A{B,C{D}}"},
        {{1, 3, 2, 3}, "A{B,C{D}}"},
        {{1, 4, 2, 3, 3}, "A{B,C{D,E}}"},
        {{1, 5, 7, 6, 7}, "A{B{C},D{E}}"},
        {{1, 2, 1, 2}, "A{B,C{D}}"},  // a second top level stays under the one root
    };
    for (const Case& c : cases) {
        std::string file, levels;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            file += Record(c.levels[i], '0', std::string(1, char('A' + i)));
            levels += std::to_string(c.levels[i]) + " ";
        }
        WriteFile(file);
        notes.LoadNotes();
        const auto tree = [](const auto& self, const Category& cat) -> std::string {
            std::string out = cat.Name();
            for (int i = 0; i < cat.ChildCount(); ++i)
                out.append(i == 0 ? "{" : ",").append(self(self, *cat.Child(i)));
            return cat.ChildCount() ? out + "}" : out;
        };
        EXPECT_EQ(tree(tree, *notes.RootCategory()), c.tree) << "file levels " << levels;
    }
    // 1, 3, 3: one category with two children, and the save writes that tree back.
    WriteFile(Record(1, '0', "A") + Record(3, '0', "B") + Record(3, '0', "C"));
    notes.LoadNotes();
    ASSERT_EQ(notes.RootCategory()->ChildCount(), 2);
    EXPECT_EQ(notes.RootCategory()->Child(1)->Name(), "C");
    ASSERT_TRUE(notes.SaveNotes());
    EXPECT_EQ(ReadFile(), Record(1, '0', "A") + Record(2, '0', "B") + Record(2, '0', "C"));
}

// What the writer never made, but a file may hold: kept whole, in one root.
TEST_F(NotesFileTest, FurtherTopLevelRecordsBecomeTheRootsLastChildren) {
    WriteFile(Record(1, '0', "Root") + Record(2, '0', "A") + Record(1, '1', "Second") +
              "page of second\r\n" + Record(2, '0', "Under second") + Record(0, '0', "Zero"));
    notes.LoadNotes();
    EXPECT_EQ(Outline(notes),
              "[Root] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n"
              "  [A] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n"
              "  [Second] icon 1 view 1 widths 64 64 64 64 64 64 64 64 64 64\n"
              "    |page of second\n"
              "    [Under second] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n"
              "  [Zero] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n");
}

TEST_F(NotesFileTest, FurtherTopLevelSubtreesStayWithinNineLevels) {
    std::string file = Record(1, '0', "Root");
    for (int level = 1; level <= 9; ++level)
        file += Record(level, '0', std::string("L").append(std::to_string(level)));
    WriteFile(file);
    notes.LoadNotes();
    const Category* c = notes.RootCategory();
    while (c->ChildCount()) c = c->Child(c->ChildCount() - 1);
    EXPECT_EQ(c->Level(), 9);
    EXPECT_EQ(c->Name(), "L9");
    EXPECT_EQ(c->Parent()->ChildCount(), 2);  // L8 and L9 side by side at level 9
    ExpectStable(file);
}

TEST_F(NotesFileTest, PageLinesBeforeTheFirstRecordOpenTheRootsPage) {
    WriteFile("stray\r\n\r\n" + Record(1, '0', "Root") + "own\r\n");
    notes.LoadNotes();
    EXPECT_EQ(Outline(notes),
              "[Root] icon 0 view 0 widths 64 64 64 64 64 64 64 64 64 64\n"
              "  |stray\n  |\n  |own\n");
    WriteFile("a plain text file\r\n");
    notes.LoadNotes();
    ASSERT_TRUE(notes.RootCategory()->Page);
    EXPECT_EQ(notes.RootCategory()->Name(), "My Notes");
    EXPECT_EQ(notes.RootCategory()->Page->Lines, std::vector<std::string>{"a plain text file"});
}

// Lines the format could not hold as they are come back exactly.
TEST_F(NotesFileTest, LinesWithRecordMarkCrOrEndOfFileByteRoundTrip) {
    notes.LoadNotes();
    Category* root = notes.RootCategory();
    const std::vector<std::string> lines = {
        "\xff"
        "1"
        "0not a record",
        "\xff",
        "\xff\xff",
        "a\x1a"
        "b",
        "cr\rinside",
        "lf\ninside",
        "\xff"
        "1A literal",
        "plain",
        "",
        "\xff"
        "FF\xff"};
    root->Page->Lines = lines;
    ASSERT_TRUE(notes.SaveNotes());
    const std::string file = ReadFile();
    EXPECT_EQ(file.find('\x1a'), std::string::npos);
    EXPECT_NE(file.find("\r\nplain\r\n\r\n"), std::string::npos);  // ordinary lines as before
    notes.LoadNotes();
    EXPECT_EQ(notes.RootCategory()->Page->Lines, lines);
    EXPECT_EQ(notes.RootCategory()->ChildCount(), 2);
}

TEST_F(NotesFileTest, WidthsAboveTheFieldAreWrittenAsTheLargestItHolds) {
    notes.LoadNotes();
    notes.RootCategory()->Page->ColWidths[3] = 12000;
    ASSERT_TRUE(notes.SaveNotes());
    EXPECT_EQ(ReadFile().substr(0, 45),
              "\xff"
              "10"
              "0064006400649999006400640064006400640064"
              "My");
}

TEST_F(NotesFileTest, SaveReplacesTheFileAndKeepsItWholeOnFailure) {
    notes.LoadNotes();
    ASSERT_TRUE(notes.SaveNotes());
    const std::string before = ReadFile();
    notes.RootCategory()->Page->Lines = {"changed"};

    // The target is a directory: the new file cannot take its place.
    const auto elsewhere = notes.DataFolder / "sub";
    std::filesystem::create_directories(elsewhere / "NOTES.DAT");
    notes.DataFolder = elsewhere;
    EXPECT_FALSE(notes.SaveNotes());
    EXPECT_TRUE(std::filesystem::is_directory(elsewhere / "NOTES.DAT"));

    // The folder does not exist.
    notes.DataFolder = dir.path().toStdString() + "/missing";
    EXPECT_FALSE(notes.SaveNotes());
    EXPECT_FALSE(std::filesystem::exists(notes.DataFolder));

    notes.DataFolder = dir.path().toStdString();
    EXPECT_EQ(ReadFile(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"NOTES.DAT"});  // no leftovers
    ASSERT_TRUE(notes.SaveNotes());
    EXPECT_NE(ReadFile().find("\r\nchanged\r\n"), std::string::npos);
}

// The write fails part way (the file size limit holds for root as well), for a file
// that fits the write buffer of a buffered writer and for one far larger: the old file
// must stay byte for byte and no temporary may stay behind.
TEST_F(NotesFileTest, WriteFailureLeavesTheOldFileWhole) {
    const std::string old = Record(1, '0', "Root") + "line\r\n";
    for (const std::size_t lines : {std::size_t(20), std::size_t(20000)}) {
        SCOPED_TRACE(lines);
        WriteFile(old);
        notes.LoadNotes();
        notes.RootCategory()->Page->Lines.assign(lines, "a line that makes the file grow");

        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = old.size();
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const SaveOutcome outcome = notes.SaveNotes();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(outcome.Saved());
        EXPECT_EQ(outcome.error.code, EFBIG);
        EXPECT_EQ(ReadFile(), old);
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"NOTES.DAT"});
        ASSERT_TRUE(notes.SaveNotes());  // and the next save goes through
        EXPECT_EQ(ReadFile(), notes.NotesBytes());
    }
}

TEST_F(NotesFileTest, NothingLoadedIsNeverWrittenOverTheFile) {
    WriteFile(Record(1, '0', "Root"));
    notes.LoadNotes();
    notes.FreeNotes();
    EXPECT_EQ(notes.RootCategory(), nullptr);
    EXPECT_FALSE(notes.SaveNotes());
    EXPECT_EQ(ReadFile(), Record(1, '0', "Root"));
}

TEST_F(NotesFileTest, AFileThatCannotBeReadIsNotReplaced) {
    WriteFile(Record(1, '0', "Precious"));
    QFile::setPermissions(QString::fromStdString(FilePath()), QFileDevice::WriteOwner);
    QFile probe(QString::fromStdString(FilePath()));
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running as root: every file is readable";
    EXPECT_FALSE(notes.LoadNotes());
    EXPECT_EQ(notes.RootCategory()->Name(), "My Notes");
    EXPECT_FALSE(notes.SaveNotes());
    QFile::setPermissions(QString::fromStdString(FilePath()),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadFile(), Record(1, '0', "Precious"));
}

TEST_F(NotesFileTest, AFileThatCannotBeOpenedGivesTheDefaultTreeAndIsReported) {
    std::filesystem::create_directory(FilePath());
    EXPECT_FALSE(notes.LoadNotes());
    EXPECT_EQ(notes.RootCategory()->Name(), "My Notes");
    EXPECT_FALSE(notes.SaveNotes());
    EXPECT_TRUE(std::filesystem::is_directory(FilePath()));
}

// The file is read in pieces of 64 KB: a line end, a line or a record cut by the
// end of a piece reads as it does in one piece.
TEST_F(NotesFileTest, LinesCutByTheReadingPiecesReadWhole) {
    const std::size_t piece = 64 * 1024;
    for (std::size_t cut : {piece - 2, piece - 1, piece, piece + 1, 2 * piece - 1}) {
        SCOPED_TRACE(cut);
        std::string file = Record(1, '0', "Root");
        while (file.size() < cut - 30)
            file.append("line of a page ").append(std::to_string(file.size())).append("\r\n");
        file += std::string(cut - file.size(), 'x');  // a line whose CR LF straddles the cut...
        file.append("\r\n\nLF alone\r").append(Record(2, '1', "After the cut")).append("tail");
        if (cut == 2 * piece - 1)
            file.append("\x1a\r\n\x1a");
        WriteFile(file);
        notes.LoadNotes();
        const std::string fromFile = Outline(notes);
        notes.ReadNotes(file);
        EXPECT_EQ(fromFile, Outline(notes));
        EXPECT_NE(fromFile.find("\n  |" + std::string(10, 'x')), std::string::npos);
        EXPECT_NE(fromFile.find("  |\n  |LF alone\n  [After the cut]"), std::string::npos);
        EXPECT_FALSE(notes.FileGuard.Unreadable());
    }
}

TEST_F(NotesFileTest, WritingGivesEveryCategoryAPage) {
    notes.LoadNotes();
    Category* work = notes.RootCategory()->Child(1)->Child(0);
    EXPECT_FALSE(work->Page);
    notes.SaveNotes();
    ASSERT_TRUE(work->Page);
    EXPECT_EQ(work->Page->ColWidths[9], 64);
}

// The load beside the start gives what LoadNotes gives, the tree empty meanwhile, and a
// save in between writes nothing over the file.
TEST_F(NotesFileTest, LoadingOnItsOwnThreadGivesTheSameTreeAndResult) {
    const std::string file =
        "stray\r\n" + Record(1, '0', "Root") + "own\r\n" + Record(2, '1', "Child") + "a\tb\r\n";
    WriteFile(file);
    ASSERT_TRUE(notes.LoadNotes());
    const std::string loaded = Outline(notes);

    notes.StartLoadingNotes();
    EXPECT_TRUE(notes.LoadingNotes());
    EXPECT_EQ(notes.RootCategory(), nullptr);
    EXPECT_TRUE(notes.FinishLoadingNotes());
    EXPECT_FALSE(notes.LoadingNotes());
    EXPECT_EQ(Outline(notes), loaded);
    EXPECT_EQ(notes.Selected(), notes.RootCategory());
    EXPECT_TRUE(notes.FinishLoadingNotes());  // nothing pending: nothing changes
    EXPECT_EQ(Outline(notes), loaded);

    // A file that cannot be opened: reported as LoadNotes reports it, never replaced.
    std::filesystem::remove(FilePath());
    std::filesystem::create_directory(FilePath());
    notes.StartLoadingNotes();
    EXPECT_FALSE(notes.FinishLoadingNotes());
    EXPECT_EQ(notes.RootCategory()->Name(), "My Notes");
    EXPECT_FALSE(notes.SaveNotes());
    EXPECT_TRUE(std::filesystem::is_directory(FilePath()));

    // Ended while still reading: the reading is waited for, nothing is written.
    std::filesystem::remove(FilePath());
    WriteFile(file);
    {
        Notes other;
        other.DataFolder = notes.DataFolder;
        other.StartLoadingNotes();
    }
    EXPECT_EQ(ReadFile(), file);
}

// A save made on the window's thread and written later writes the book as it was when
// made, also when the book spans several of the pieces it is made in.
TEST_F(NotesFileTest, ASaveJobWritesTheBookAsItWasWhenMade) {
    notes.BuildDefaultTree();
    Category* c = notes.AddCategory(notes.RootCategory(), "Big");
    c->Page = NewPage();
    for (int i = 0; i < 40000; ++i)
        c->Page->Lines.push_back("line " + std::to_string(i) + std::string(60, 'x'));
    const std::string expected = notes.NotesBytes();
    ASSERT_GT(expected.size(), 2u << 20);
    SaveJob job = notes.SaveNotesJob();
    notes.Rename(*c, "Changed after");
    c->Page->Lines.push_back("typed after");
    EXPECT_EQ(job.file, FilePath());
    ASSERT_TRUE(job.run());
    EXPECT_EQ(ReadFile(), expected);
}

}  // namespace
}  // namespace quimb
