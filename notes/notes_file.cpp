// "NOTES.DAT": the tree in depth-first order, each category a record line
// (0xFF, level digit, view digit, ten four-digit widths, name) followed by its
// page lines, every line ended by CR LF.
#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "notes/notes.h"
#include "text/text_helpers.h"

namespace quimb {

namespace {

constexpr char kRecordMark = '\xff';
constexpr char kEndOfFile = '\x1a';
constexpr std::size_t kNameOffset = 43;

// A page line the format cannot hold as it is (it begins with the record mark,
// or holds a CR or the end-of-file byte) is written as an escaped line: two
// record marks, then the line with each CR, 0x1A and 0xFF as 0xFF and two hex
// digits. No record line ever had a second 0xFF, and every other page line is
// written byte for byte as before.
bool NeedsEscape(std::string_view line) {
    return (!line.empty() && line[0] == kRecordMark) ||
           line.find_first_of(std::string_view("\r\x1a", 2)) != std::string_view::npos;
}

void AppendEscaped(std::string& out, std::string_view line) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += kRecordMark;
    out += kRecordMark;
    for (char c : line) {
        if (c == '\r' || c == kEndOfFile || c == kRecordMark) {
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

QString FileName(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

}  // namespace

void Notes::WriteCategory(std::string& out, Category& category, int level) {
    if (!category.Page)
        category.Page = NewPage();
    const TNotePage& page = *category.Page;
    out += kRecordMark;
    // Adding and moving keep the tree within nine levels; a deeper level would
    // not read back as a digit.
    out += DigitChar(std::uint8_t(std::min(level, kMaxCategoryLevel)));
    out += DigitChar(page.AsTable > 9 ? 1 : page.AsTable);
    for (std::uint16_t width : page.ColWidths) out += FourDigitText(std::min(width, kMaxColWidth));
    // Names enter the model without line breaks; this only guards the file.
    for (char c : category.Name()) out += (c == '\r' || c == kEndOfFile) ? ' ' : c;
    out += "\r\n";
    for (const std::string& line : page.Lines) {
        if (NeedsEscape(line))
            AppendEscaped(out, line);
        else
            out += line;
        out += "\r\n";
    }
    for (int i = 0; i < category.ChildCount(); ++i)
        WriteCategory(out, *category.Child(i), level + 1);
}

std::string Notes::NotesBytes() {
    std::string out;
    if (root_)
        WriteCategory(out, *root_, 1);
    return out;
}

void Notes::ReadNotes(std::string_view bytes) {
    if (std::size_t end = bytes.find(kEndOfFile); end != std::string_view::npos)
        bytes = bytes.substr(0, end);

    std::unique_ptr<Category> root;
    std::vector<Category*> path;  // path[d - 1]: the last category placed at depth d
    std::vector<std::string> beforeFirstRecord;
    Category* current = nullptr;
    int level = 0;
    bool furtherTopLevel = false;

    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t cr = bytes.find('\r', pos);
        if (cr == std::string_view::npos)
            cr = bytes.size();
        const std::string_view line = bytes.substr(pos, cr - pos);
        pos = cr + 1;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;

        if (line.empty() || line[0] != kRecordMark || IsEscapedLine(line)) {
            std::string text = IsEscapedLine(line) ? Unescape(line.substr(2)) : std::string(line);
            (current ? current->Page->Lines : beforeFirstRecord).push_back(std::move(text));
            continue;
        }

        // A rise of more than one level is read as one; a level that is not a
        // digit reads as 0 and places the record like a top-level one.
        const int fileLevel = line.size() > 1 ? DigitValue(line[1]) : 0;
        level = std::clamp(fileLevel, 1, level + 1);
        if (!root) {
            root = std::make_unique<Category>();
            current = root.get();
        } else {
            // There is one root: further top-level categories, which the writer
            // never makes, are kept as its last children, their subtrees with them.
            if (level == 1)
                furtherTopLevel = true;
            const int depth = std::min(level + (furtherTopLevel ? 1 : 0), kMaxCategoryLevel);
            path.resize(std::size_t(depth - 1));
            current = NewChild(*path.back(), {});
        }
        path.push_back(current);

        current->name_ = line.size() > kNameOffset ? std::string(line.substr(kNameOffset)) : "";
        current->Page = NewPage();
        TNotePage& page = *current->Page;
        page.AsTable = std::uint8_t(line.size() > 2 ? DigitValue(line[2]) : 0);
        current->ImageIndex = page.AsTable != 0 ? 1 : 0;
        for (std::size_t i = 0; i < kNoteColumns; ++i) {
            const std::size_t offset = std::min(3 + 4 * i, line.size());
            const std::int32_t width = TextToInt(line.substr(offset, 4));
            page.ColWidths[i] = std::uint16_t(std::max(width, 0));  // "-001" is damage too
        }
    }

    if (!root)
        root = DefaultTree();
    if (!beforeFirstRecord.empty()) {
        // Lines before the first record, which the writer never makes, open the
        // root's page rather than being dropped.
        if (!root->Page)
            root->Page = NewPage();
        auto& lines = root->Page->Lines;
        lines.insert(lines.begin(), std::make_move_iterator(beforeFirstRecord.begin()),
                     std::make_move_iterator(beforeFirstRecord.end()));
    }
    InstallTree(std::move(root));
}

bool Notes::LoadNotes() {
    Select(nullptr);
    QFile file(FileName(NotesFile()));
    QByteArray bytes;
    bool readWhole = true;
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            readWhole = file.error() == QFileDevice::NoError;
        } else {
            readWhole = false;
        }
    }
    ReadNotes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    loadFailed_ = !readWhole;
    Select(root_.get());
    return readWhole;
}

void Notes::ReloadNotes() {
    LoadNotes();
}

bool Notes::SaveNotes() {
    // Nothing loaded, or a file that could not be read whole: writing now would
    // replace the user's notes with less than they hold.
    if (!root_ || loadFailed_)
        return false;
    const std::string bytes = NotesBytes();
    QSaveFile file(FileName(NotesFile()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace quimb
