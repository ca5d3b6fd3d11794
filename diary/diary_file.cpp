// DIARY.DAT: 384 groups of entry lines, each group closed by a line holding the
// byte 0xFF; lines end in CR LF; no header, no escaping.
#include <bitset>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "diary/diary.h"
#include "files/piece_lines.h"
#include "files/save_buffer.h"
#include "text/text_helpers.h"

namespace quimb {

bool Diary::CheckIo() {
    if (ioResult_ != 0)
        IoFailed = true;
    ioResult_ = 0;
    return IoFailed;
}

bool Diary::TakeIo() {
    const bool failed = CheckIo();
    if (failed)
        IoFailed = false;
    return failed;
}

// Puts the file's lines into the ring as they come, in pieces of any size.
class DiaryReader {
  public:
    // whole: the days read whole; of the others only the first entry is kept. Null: all.
    explicit DiaryReader(Diary& diary, const std::bitset<SlotCount>* whole = nullptr)
        : diary_(diary), whole_(whole), insert_(&diary.DiarySlots[0]) {
        diary.FreeDiary();
    }

    bool Feed(std::string_view bytes) {
        return lines_.Feed(bytes, [this](std::string_view line) { Line(line); });
    }
    void Finish() {
        lines_.Finish([this](std::string_view line) { Line(line); });
    }

  private:
    void Line(std::string_view line) {
        if (line.empty())
            return;
        if (std::uint8_t(line[0]) == MarkerByte) {
            // After the 384th marker further entries stay in the last slot.
            if (slot_ < SlotCount - 1)
                insert_ = &diary_.DiarySlots[++slot_];
            return;
        }
        if (whole_ && !whole_->test(std::size_t(slot_)) && diary_.DiarySlots[std::size_t(slot_)])
            return;
        *insert_ = Diary::NewEntry();
        TEvents& e = **insert_;
        ReadEntryLine(line, e);
        insert_ = &e.Next;
    }

    Diary& diary_;
    const std::bitset<SlotCount>* whole_;
    PieceLines lines_;
    int slot_ = 0;
    EntryLink* insert_;
};

void ReadEntryLine(std::string_view line, TEvents& e) {
    e.Locked = line.empty() ? 0 : std::uint8_t(DigitValue(line[0]));
    e.EventType = line.size() > 1 ? std::uint8_t(DigitValue(line[1])) : 0;
    e.Time = line.size() > 2 ? std::uint16_t(TextToInt(line.substr(2, 4))) : 0;
    if (line.size() > 6)
        e.Text.assign(line.substr(6));
    else
        e.Text.clear();
}

void Diary::ReadDiaryBytes(std::string_view bytes) {
    DiaryReader reader(*this);
    reader.Feed(bytes);
    reader.Finish();
    partial_ = false;
}

void Diary::RequireWhole() const {
    if (partial_)
        throw std::logic_error("the diary was not read whole yet: it is not written");
}

bool Diary::ReadShownPart(TDateTime today) {
    const DateParts d = DecodeDate(DateOf(today));
    const int before = d.month == 1 ? 12 : d.month - 1;
    std::bitset<SlotCount> whole;
    for (const int month : {before, d.month})
        for (int day = 1; day <= 32; ++day) whole.set(std::size_t(SlotIndex(month, day)));
    DiaryReader reader(*this, &whole);
    // A missing file is an empty diary, as LoadDiary reads it.
    const FileError error =
        ReadFileInPieces(DiaryFilePath(), [&reader](std::string_view piece) { return reader.Feed(piece); });
    if (error && error.code != ENOENT) {
        FreeDiary();
        partial_ = false;
        return false;
    }
    reader.Finish();
    partial_ = true;
    SetToday(today);
    return true;
}

namespace {

// The bytes of a day's lines and its closing marker line.
std::size_t DayBytes(const TEvents* head) {
    std::size_t size = 3;
    for (const TEvents* e = head; e; e = e->Next.get()) size += 8 + e->Text.size();
    return size;
}

// Writes DayBytes(head) bytes at w; returns the end.
char* WriteDay(char* w, const TEvents* head) {
    auto two = [&w](unsigned n) {
        if (n >= 100) {
            *w++ = '?';
            *w++ = '?';
        } else {
            *w++ = char('0' + n / 10);
            *w++ = char('0' + n % 10);
        }
    };
    for (const TEvents* e = head; e; e = e->Next.get()) {
        *w++ = DigitChar(e->Locked);
        *w++ = DigitChar(e->EventType);
        two(e->Time / 100u);  // the fields of FourDigitText
        two(e->Time % 100u);
        std::memcpy(w, e->Text.data(), e->Text.size());
        w += e->Text.size();
        *w++ = '\r';
        *w++ = '\n';
    }
    *w++ = char(MarkerByte);
    *w++ = '\r';
    *w++ = '\n';
    return w;
}

}  // namespace

std::string Diary::WriteDiaryBytes() const {
    RequireWhole();
    std::size_t size = 0;
    for (const auto& head : DiarySlots) size += DayBytes(head.get());
    std::string out;
    out.resize(size);
    char* w = out.data();
    for (const auto& head : DiarySlots) w = WriteDay(w, head.get());
    return out;
}

void Diary::LoadDiary() {
    TakeIo();
    // In pieces: a buffer of the file's size would cost more than the reading. A failure
    // to open gives an empty diary; one in the middle keeps what was read. Either way
    // FileGuard keeps the file from being replaced by what we have.
    DiaryReader reader(*this);
    const FileError error = FileGuard.Load(
        DiaryFilePath(), [&reader](std::string_view piece) { return reader.Feed(piece); });
    reader.Finish();
    partial_ = false;
    ioResult_ = error.code;
    TakeIo();
}

SaveJob Diary::SaveDiaryJob() {
    return WriteBytesJob([bytes = SaveDiaryBytes()] { return bytes; });
}

SaveJob Diary::SaveDiaryJob(std::shared_ptr<DiaryBytesMaking> making) {
    return WriteBytesJob([making = std::move(making)] { return making->Bytes(); });
}

SaveJob Diary::WriteBytesJob(std::function<std::shared_ptr<const SaveBuffer>()> bytes) {
    const std::filesystem::path file = DiaryFilePath();
    return {file, [this, file, bytes = std::move(bytes)] {
                const std::shared_ptr<const SaveBuffer> made = bytes();
                return FileGuard.Save(file, [&made](SafeFileWriter& writer) {
                    made->ForEachPiece([&writer](std::string_view piece) { writer.Write(piece); });
                });
            }};
}

std::shared_ptr<const SaveBuffer> Diary::SaveDiaryBytes() const {
    RequireWhole();
    // Into large blocks (see SaveBuffer), gathered day by day in one reused string: a
    // fresh buffer of the file's size, filled first, costs the window more than the making.
    auto bytes = std::make_shared<SaveBuffer>();
    std::string piece;
    for (const auto& head : DiarySlots) {
        const std::size_t at = piece.size();
        const std::size_t size = DayBytes(head.get());
        if (at > 0 && at + size > 64 * 1024) {
            bytes->Append(piece);
            piece.clear();
        }
        piece.resize(piece.size() + size);
        WriteDay(piece.data() + piece.size() - size, head.get());
    }
    bytes->Append(piece);
    return bytes;
}

void DiaryBytesMaking::Start() {
    diary_.RequireWhole();
    std::promise<std::shared_ptr<const SaveBuffer>> promise;
    bytes_ = promise.get_future().share();
    thread_ = SideThread([this, promise = std::make_shared<decltype(promise)>(std::move(promise))] {
        try {
            std::shared_ptr<const SaveBuffer> bytes = diary_.SaveDiaryBytes();
            for (const std::function<void()>& work : also_) work();
            promise->set_value(std::move(bytes));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
}

SaveOutcome Diary::SaveDiary() {
    TakeIo();
    const SaveOutcome outcome = SaveDiaryJob().run();
    ioResult_ = outcome.error.code;
    TakeIo();
    return outcome;
}

DiaryReadAhead::DiaryReadAhead(std::filesystem::path folder, std::function<void(Diary&)> then)
    : diary_(std::make_unique<Diary>()) {
    diary_->DataFolder = std::move(folder);
    thread_ = SideThread([diary = diary_.get(), then = std::move(then)] {
        diary->LoadDiary();
        if (then)
            then(*diary);
    });
}

DiaryReadAhead DiaryReadAhead::ShownPart(std::filesystem::path folder, TDateTime today) {
    DiaryReadAhead ahead;
    ahead.shownPart_ = true;
    ahead.diary_ = std::make_unique<Diary>();
    ahead.diary_->DataFolder = std::move(folder);
    ahead.thread_ = SideThread([diary = ahead.diary_.get(), today] { diary->ReadShownPart(today); });
    return ahead;
}

std::unique_ptr<Diary> DiaryReadAhead::Take() {
    thread_.Join();
    // A part that could not be read is no diary: nothing of the file is in it.
    if (shownPart_ && diary_ && !diary_->Partial())
        diary_.reset();
    return std::move(diary_);
}

bool Diary::ReloadDiary(TDateTime today, std::unique_ptr<Diary> readAhead) {
    const bool take = readAhead && readAhead->DiaryFilePath() == DiaryFilePath();
    if (take) {
        FreeDiary();
        DiarySlots = std::move(readAhead->DiarySlots);
        // What the reading found out about the file; where and when to save stay ours.
        GuardedFile read = std::move(readAhead->FileGuard);
        read.FallbackFolder = std::move(FileGuard.FallbackFolder);
        read.Now = std::move(FileGuard.Now);
        FileGuard = std::move(read);
        partial_ = readAhead->partial_;
    } else {
        LoadDiary();
    }
    SetToday(today);
    return take;
}

void Diary::SetToday(TDateTime today) {
    DisplayedSlot = NoSlot;
    ClockNow = DateOf(today);
    const DateParts d = DecodeDate(ClockNow);
    TodayYear = std::uint16_t(d.year);
    TodayMonth = std::uint16_t(d.month);
    TodayDay = std::uint16_t(d.day);
}

}  // namespace quimb
