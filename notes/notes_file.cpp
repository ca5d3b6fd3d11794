// "NOTES.DAT": the tree in depth-first order, each category a record line
// (0xFF, level digit, view digit, ten four-digit widths, name) followed by its
// page lines, every line ended by CR LF.
#include <algorithm>
#include <cstring>
#include <exception>

#include "files/piece_lines.h"
#include "notes/notes.h"
#include "text/text_helpers.h"

namespace quimb {

namespace {

constexpr char kRecordMark = '\xff';
constexpr char kEndOfFile = '\x1a';
constexpr std::size_t kNameOffset = 43;

// A page line the format cannot hold as it is (it begins with the record mark,
// or holds a CR, a LF or the end-of-file byte) is written as an escaped line: two
// record marks, then the line with each CR, LF, 0x1A and 0xFF as 0xFF and two hex
// digits. No record line ever had a second 0xFF, and every other page line is
// written byte for byte as before.
bool IsLineBreakOrEnd(char c) {
    return c == '\r' || c == '\n' || c == kEndOfFile;
}

bool NeedsEscape(std::string_view line) {
    return (!line.empty() && line[0] == kRecordMark) ||
           std::any_of(line.begin(), line.end(), IsLineBreakOrEnd);
}

void AppendEscaped(std::string& out, std::string_view line) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += kRecordMark;
    out += kRecordMark;
    for (char c : line) {
        if (IsLineBreakOrEnd(c) || c == kRecordMark) {
            const auto byte = static_cast<unsigned char>(c);
            out += kRecordMark;
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view body) {
    std::string line;
    line.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == kRecordMark && i + 2 < body.size() && HexDigit(body[i + 1]) >= 0 &&
            HexDigit(body[i + 2]) >= 0) {
            line += char(HexDigit(body[i + 1]) * 16 + HexDigit(body[i + 2]));
            i += 2;
        } else {
            line += body[i];  // a damaged escape stays as it stands
        }
    }
    return line;
}

bool IsEscapedLine(std::string_view line) {
    return line.size() >= 2 && line[0] == kRecordMark && line[1] == kRecordMark;
}

}  // namespace

// Reads the file's lines as they come, in pieces of any size: a line ends at CR
// LF, a lone CR or a lone LF; the byte 26 ends the file.
class NotesReader {
  public:
    // False once the end-of-file byte was met: nothing more is read.
    bool Feed(std::string_view bytes) {
        return lines_.Feed(bytes, [this](std::string_view line) { Line(line); });
    }

    std::unique_ptr<Category> Finish(PageLines& beforeFirstRecord) {
        lines_.Finish([this](std::string_view line) { Line(line); });
        EndPage();
        beforeFirstRecord = std::move(beforeFirstRecord_);
        return std::move(root_);
    }

  private:
    void Line(std::string_view line) {
        if (line.empty() || line[0] != kRecordMark || IsEscapedLine(line)) {
            PageLines& lines = current_ ? page_ : beforeFirstRecord_;
            if (IsEscapedLine(line))
                lines.push_back(Unescape(line.substr(2)));
            else
                lines.push_back(line);
            return;
        }
        EndPage();

        // A level that is not a digit reads as 0 and places the record like a top-level
        // one. Levels compare with the file level of the record before, not with the depth
        // the tree reached: a rise of any size adds a child; the same level a sibling; a
        // drop goes up one category per level from the one before, then adds beside the
        // category reached. So 1 2 4 4 3 is A{B{C,D},E}.
        const int fileLevel = std::max(line.size() > 1 ? DigitValue(line[1]) : 0, 1);
        if (!root_) {
            root_ = std::make_unique<Category>();
            current_ = root_.get();
        } else {
            const std::size_t up = fileLevel > level_ ? 0 : std::size_t(level_ - fileLevel) + 1;
            // There is one root: a record that would go beside it or above it, which the
            // writer never makes, is kept as its last child, its subtree with it.
            path_.resize(path_.size() > up ? path_.size() - up : 1);
            // Nothing goes deeper than the format holds: the ninth level takes siblings.
            if (path_.size() >= std::size_t(kMaxCategoryLevel))
                path_.resize(kMaxCategoryLevel - 1);
            current_ = Notes::NewChild(*path_.back(), {});
        }
        path_.push_back(current_);
        level_ = fileLevel;

        current_->name_ = line.size() > kNameOffset ? std::string(line.substr(kNameOffset)) : "";
        current_->Page = NewPage();
        TNotePage& page = *current_->Page;
        page.AsTable = std::uint8_t(line.size() > 2 ? DigitValue(line[2]) : 0);
        current_->ImageIndex = page.AsTable != 0 ? 1 : 0;
        for (std::size_t i = 0; i < kNoteColumns; ++i) {
            const std::size_t offset = std::min(3 + 4 * i, line.size());
            const std::int32_t width = TextToInt(line.substr(offset, 4));
            page.ColWidths[i] = std::uint16_t(std::max(width, 0));  // "-001" is damage too
        }
    }

    // The page's lines are gathered in page_, which keeps its room from page to page,
    // and the page gets an exact copy: no room left over from growing in every page.
    void EndPage() {
        if (current_ && !page_.empty())
            current_->Page->Lines = page_.Unshared();
        page_.clear();
    }

    std::unique_ptr<Category> root_;
    PageLines page_;               // the lines of current_'s page so far
    std::vector<Category*> path_;  // path_[d - 1]: the category at depth d; current_ last
    int level_ = 0;                // the file level of current_'s record
    PageLines beforeFirstRecord_;
    Category* current_ = nullptr;
    PieceLines lines_;
};

namespace {

void AppendRecordLine(std::string& out, const Category& category, int level) {
    const TNotePage& page = *category.Page;
    out += kRecordMark;
    // Adding and moving keep the tree within nine levels; a deeper level would
    // not read back as a digit.
    out += DigitChar(std::uint8_t(std::min(level, kMaxCategoryLevel)));
    out += DigitChar(page.AsTable > 9 ? 1 : page.AsTable);
    for (std::uint16_t width : page.ColWidths) out += FourDigitText(std::min(width, kMaxColWidth));
    // Names enter the model without line breaks; this only guards the file.
    for (char c : category.Name()) out += IsLineBreakOrEnd(c) ? ' ' : c;
    out += "\r\n";
}

void AppendPageLines(std::string& out, const PageLines& lines) {
    // Room grows by doubling: an exact reserve at every page would copy all that came
    // before it once per page.
    const std::size_t need = out.size() + lines.Bytes().size() + 2 * lines.size();
    if (need > out.capacity())
        out.reserve(std::max(need, 2 * out.capacity()));
    // Line breaks and the end byte are rare in a page: one look at its whole text spares
    // looking at every line.
    const std::string_view text = lines.Bytes();
    const bool anyBreak = std::memchr(text.data(), '\r', text.size()) ||
                          std::memchr(text.data(), '\n', text.size()) ||
                          std::memchr(text.data(), kEndOfFile, text.size());
    for (std::string_view line : lines) {
        if (anyBreak ? NeedsEscape(line) : !line.empty() && line[0] == kRecordMark)
            AppendEscaped(out, line);
        else
            out.append(line);
        out.append("\r\n", 2);
    }
}

}  // namespace

void Notes::ForEachRecord(const std::function<void(const Category&, int level)>& take) {
    std::function<void(Category&, int)> walk = [&](Category& category, int level) {
        if (!category.Page)
            category.Page = NewPage();
        take(category, level);
        for (int i = 0; i < category.ChildCount(); ++i) walk(*category.Child(i), level + 1);
    };
    if (root_)
        walk(*root_, 1);
}

std::string Notes::NotesBytes() {
    std::string out;
    ForEachRecord([&out](const Category& category, int level) {
        AppendRecordLine(out, category, level);
        AppendPageLines(out, category.Page->Lines);
    });
    return out;
}

void Notes::ReadTree(const std::function<void(NotesReader&)>& feed) {
    if (Observer)
        Observer->TreeAboutToReset();
    selected_ = nullptr;
    root_.reset();
    NotesReader reader;
    feed(reader);
    PageLines beforeFirstRecord;
    std::unique_ptr<Category> root = reader.Finish(beforeFirstRecord);
    PlaceReadTree(std::move(root), std::move(beforeFirstRecord));
    if (Observer)
        Observer->TreeReset();
}

void Notes::PlaceReadTree(std::unique_ptr<Category> root, PageLines beforeFirstRecord) {
    root_ = root ? std::move(root) : DefaultTree();
    if (!beforeFirstRecord.empty()) {
        // Lines before the first record, which the writer never makes, open the
        // root's page rather than being dropped.
        if (!root_->Page)
            root_->Page = NewPage();
        root_->Page->Lines.insert(0, beforeFirstRecord);
    }
}

void Notes::ReadNotes(std::string_view bytes) {
    ReadTree([bytes](NotesReader& reader) { reader.Feed(bytes); });
}

bool Notes::LoadNotes() {
    Select(nullptr);
    ReadTree([&](NotesReader& reader) {
        // In pieces: a buffer of the file's size would cost more than the reading.
        FileGuard.Load(NotesFile(),
                       [&reader](std::string_view piece) { return reader.Feed(piece); });
    });
    Select(root_.get());
    return !FileGuard.Unreadable();
}

void Notes::ReloadNotes() {
    LoadNotes();
}

void Notes::StartLoadingNotes() {
    FinishLoadingNotes();
    Select(nullptr);
    if (Observer)
        Observer->TreeAboutToReset();
    selected_ = nullptr;
    loading_ = std::make_unique<Loading>();
    // A large book takes a while to release: the reading thread does it first.
    loading_->old = std::move(root_);
    if (Observer)
        Observer->TreeReset();
    loading_->thread = SideThread([this, job = loading_.get()] {
        try {
            job->old.reset();
            NotesReader reader;
            FileGuard.Load(NotesFile(),
                           [&reader](std::string_view piece) { return reader.Feed(piece); });
            job->root = reader.Finish(job->beforeFirstRecord);
        } catch (...) {
            job->failure = std::current_exception();
        }
        if (NotesRead)
            NotesRead();
    });
}

bool Notes::FinishLoadingNotes() {
    if (!loading_)
        return true;
    loading_->thread.Join();
    const std::unique_ptr<Loading> job = std::move(loading_);
    if (job->failure)
        std::rethrow_exception(job->failure);
    if (Observer)
        Observer->TreeAboutToReset();
    PlaceReadTree(std::move(job->root), std::move(job->beforeFirstRecord));
    if (Observer)
        Observer->TreeReset();
    Select(root_.get());
    return !FileGuard.Unreadable();
}

SaveJob Notes::SaveNotesJob() {
    const std::filesystem::path file = NotesFile();
    // Nothing loaded: writing now would replace the user's notes with nothing.
    if (!root_) {
        return {file, [file] {
                    SaveOutcome nothing;
                    nothing.file = file;
                    nothing.error = {ENODATA, "nothing loaded"};
                    return nothing;
                }};
    }
    // The book as it stands now: each record's line, and its page's lines shared with
    // the page (a page changed from here on takes a copy of its own). The writer's
    // thread makes the bytes from it, so the window never waits for a large book.
    struct Record {
        std::string line;
        PageLines lines;
    };
    auto records = std::make_shared<std::vector<Record>>();
    ForEachRecord([&records](const Category& category, int level) {
        Record& record = records->emplace_back();
        AppendRecordLine(record.line, category, level);
        record.lines = category.Page->Lines;
    });
    return {file, [this, file, records] {
                return FileGuard.Save(file, [&records](SafeFileWriter& writer) {
                    // Gathered in one reused string and written in pieces of some 64 KB.
                    std::string out;
                    for (const Record& record : *records) {
                        out += record.line;
                        AppendPageLines(out, record.lines);
                        if (out.size() >= 64 * 1024) {
                            writer.Write(out);
                            out.clear();
                        }
                    }
                    writer.Write(out);
                });
            }};
}

SaveOutcome Notes::SaveNotes() {
    return SaveNotesJob().run();
}

}  // namespace quimb
