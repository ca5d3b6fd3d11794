// DIARY.DAT: 384 groups of entry lines, each group closed by a line holding the
// byte 0xFF; lines end in CR LF; no header, no escaping.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "diary/diary.h"
#include "text/text_helpers.h"

namespace quimb {

namespace {

// Reads the whole file in one go. Returns 0 or an errno value; on a read error
// in the middle, what was read stays in bytes.
int ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno ? errno : EIO;
    int result = 0;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        result = EISDIR;
    } else {
        if (st.st_size > 0)
            bytes.reserve(std::size_t(st.st_size) + 1);
        char chunk[65536];
        for (;;) {
            // Straight into the string's spare room when the size is known.
            const std::size_t room = bytes.capacity() - bytes.size();
            if (room > sizeof chunk) {
                const std::size_t old = bytes.size();
                bytes.resize(bytes.capacity());
                const ssize_t n = ::read(fd, bytes.data() + old, room);
                bytes.resize(old + (n > 0 ? std::size_t(n) : 0));
                if (n == 0)
                    break;
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    result = errno;
                    break;
                }
                continue;
            }
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                result = errno;
                break;
            }
            bytes.append(chunk, std::size_t(n));
        }
    }
    ::close(fd);
    return result;
}

}  // namespace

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

void Diary::ReadDiaryBytes(std::string_view bytes) {
    FreeDiary();
    // The byte 26 ends a text file wherever it stands.
    if (const void* eof = std::memchr(bytes.data(), 0x1A, bytes.size()))
        bytes = bytes.substr(0, std::size_t(static_cast<const char*>(eof) - bytes.data()));

    int slot = 0;
    std::unique_ptr<TEvents>* insert = &DiarySlots[0];
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        // A line ends at CR; the LF after it is passed over.
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', std::size_t(end - p)));
        const char* lineEnd = cr ? cr : end;
        const std::string_view line(p, std::size_t(lineEnd - p));
        p = lineEnd;
        if (p < end)
            ++p;
        if (p < end && *p == '\n')
            ++p;

        if (line.empty())
            continue;
        if (std::uint8_t(line[0]) == MarkerByte) {
            // After the 384th marker further entries stay in the last slot.
            if (slot < SlotCount - 1)
                insert = &DiarySlots[++slot];
            continue;
        }
        *insert = NewEntry();
        TEvents& e = **insert;
        e.Locked = std::uint8_t(DigitValue(line[0]));
        e.EventType = line.size() > 1 ? std::uint8_t(DigitValue(line[1])) : 0;
        e.Time = line.size() > 2 ? std::uint16_t(TextToInt(line.substr(2, 4))) : 0;
        if (line.size() > 6)
            e.Text.assign(line.substr(6));
        insert = &e.Next;
    }
}

std::string Diary::WriteDiaryBytes() const {
    std::size_t size = 0;
    for (const auto& head : DiarySlots) {
        for (const TEvents* e = head.get(); e; e = e->Next.get()) size += 8 + e->Text.size();
        size += 3;
    }
    std::string out;
    out.resize(size);
    char* w = out.data();
    auto two = [&w](unsigned n) {
        if (n >= 100) {
            *w++ = '?';
            *w++ = '?';
        } else {
            *w++ = char('0' + n / 10);
            *w++ = char('0' + n % 10);
        }
    };
    for (const auto& head : DiarySlots) {
        for (const TEvents* e = head.get(); e; e = e->Next.get()) {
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
    }
    return out;
}

void Diary::LoadDiary() {
    TakeIo();
    std::string bytes;
    ioResult_ = ReadWholeFile(DiaryFilePath(), bytes);
    // A failure to open gives an empty diary; one in the middle keeps what was read.
    if (CheckIo() && bytes.empty())
        FreeDiary();
    else
        ReadDiaryBytes(bytes);
    TakeIo();
}

bool Diary::SaveDiary() {
    TakeIo();
    const std::string bytes = WriteDiaryBytes();
    // A new file beside the old one, renamed over it only when all of it is on disk:
    // a failed write leaves the previous DIARY.DAT whole. Never write in place.
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(DiaryFilePath().string())));
    file.setDirectWriteFallback(false);
    bool saved = false;
    if (file.open(QIODevice::WriteOnly)) {
        if (file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()))
            saved = file.commit();
        else
            file.cancelWriting();
    }
    if (!saved)
        ioResult_ = EIO;
    TakeIo();
    return saved;
}

void Diary::ReloadDiary(TDateTime today) {
    LoadDiary();
    DisplayedSlot = NoSlot;
    ClockNow = DateOf(today);
    const DateParts d = DecodeDate(ClockNow);
    TodayYear = std::uint16_t(d.year);
    TodayMonth = std::uint16_t(d.month);
    TodayDay = std::uint16_t(d.day);
}

}  // namespace quimb
