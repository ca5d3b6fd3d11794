/*
 * Turns the results of loading and saving the data files into messages, in two forms: marked-up
 * text for the error box and one plain line for standard error. The text functions build their
 * strings through Message and return an empty one when there is nothing to tell. The report
 * functions ask for both forms and pass them to Tell, which prints the line and decides whether
 * the box appears. StateFolder stands apart from this and works out a folder from the environment.
 */
#include "shell/save_report.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "shell/user_messages.h"
#include "text/cp1250.h"

namespace quimb {

namespace fs = std::filesystem;

namespace {

// Builds one message either for the box (label markup, Windows-1250) or as one plain
// line for standard error (the file names as they are).
class Message {
  public:
    explicit Message(bool markup) : markup_(markup) {}

    // The box speaks the language of the windows; standard error, the session's log,
    // keeps the source words.
    Message& operator<<(const char* text) {
        // The lookup happens here at run time, so literals passed in need QT_TRANSLATE_NOOP with
        // this same context to be found for translation. Without a translation the source words
        // come back, as for ": " and ".".
        text_ += markup_ ? ToCp1250(QCoreApplication::translate("quimb::SaveReport", text)) : text;
        return *this;
    }
    Message& File(const fs::path& path) {
        std::error_code ec;
        // Normalising works on the text alone: /a/./b/../c becomes /a/c, no links are followed and
        // the file need not exist.
        const fs::path shown = fs::absolute(path, ec).lexically_normal();
        // If no absolute path can be made, the name is shown as given. Both choices are const
        // lvalues, so no temporary arises and the reference stays valid.
        const std::string& bytes = (ec ? path : shown).native();
        if (!markup_) {
            text_ += bytes;
            return *this;
        }
        std::string name = ToCp1250(QFile::decodeName(QByteArray::fromStdString(bytes)));
        // A backslash would start a markup code.
        for (char& c : name)
            if (c == '\\')
                c = '?';
        text_ += "\\b" + name + "\\b";
        return *this;
    }
    Message& Reason(const FileError& error) {
        text_ += markup_ ? ToCp1250(QString::fromLocal8Bit(error.Reason())) : error.Reason();
        return *this;
    }
    Message& LineBreak() {
        // The box gets a backslash and an n as two characters, not a newline. The plain form gets
        // a space, so that the message stays on one line.
        text_ += markup_ ? "\\n" : " ";
        return *this;
    }
    std::string Text() const { return text_; }

  private:
    bool markup_;
    std::string text_;
};

// Always a line on standard error (the session's log keeps it); the box as well when
// someone can be asked.
void Tell(const std::string& line, const std::string& box) {
    // Only the plain line is tested, so both forms of a text must be empty in the same cases.
    if (line.empty())
        return;
    std::fprintf(stderr, "quimb95: %s\n", line.c_str());
    // Flushed before the box opens, so the log has the line however long the box stays up.
    std::fflush(stderr);
    if (!Unattended())
        ShowErrorMessage(box);
}

}  // namespace

fs::path StateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative value is passed over, as if the variable were not set.
    if (state && *state == '/')
        return fs::path(state) / "Quimb95";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return fs::path(home) / ".local" / "state" / "Quimb95";
    // With neither variable usable the path is empty, and callers must check for that.
    return {};
}

std::string UnreadableText(const fs::path& file, const GuardedFile& guard, bool markup) {
    if (!guard.Unreadable())
        return {};
    Message m(markup);
    m << QT_TRANSLATE_NOOP("quimb::SaveReport", "Cannot read ");
    m.File(file) << ": ";
    m.Reason(guard.LoadError()) << ".";
    m.LineBreak() << QT_TRANSLATE_NOOP(
        "quimb::SaveReport", "The file will not be overwritten; your changes will be saved in");
    // Long names on lines of their own keep the box within the screen.
    m.LineBreak();
    m.File(guard.SideFileOf(file)) << ".";
    return m.Text();
}

std::string SaveOutcomeText(const SaveOutcome& outcome, bool markup, bool ending) {
    Message m(markup);
    // A kept version can be the whole message, when the save went through, or the first part of
    // one about a failure.
    if (!outcome.kept.empty()) {
        m.File(outcome.file) << QT_TRANSLATE_NOOP(
            "quimb::SaveReport", " was changed by another program; its version was kept as");
        m.LineBreak();
        m.File(outcome.kept) << ".";
        if (outcome.Saved())
            return m.Text();
        m.LineBreak();
    }
    // Reached only when no version was kept: a plain success has nothing to tell.
    if (outcome.Saved())
        return {};

    // The first cause that fits is told, so a missing folder goes before an unreadable file, and
    // both before the step that failed.
    if (!outcome.folderGone.empty()) {
        m << QT_TRANSLATE_NOOP("quimb::SaveReport", "The data folder ");
        m.File(outcome.folderGone) << QT_TRANSLATE_NOOP(
            "quimb::SaveReport", " is gone (deleted or moved away): cannot save ");
        // Built from the folder's name because a relative file name cannot be made absolute once
        // the current folder itself is deleted.
        m.File(outcome.folderGone / outcome.file.filename()) << ".";
    } else if (outcome.unreadable) {
        m.File(outcome.file) << QT_TRANSLATE_NOOP("quimb::SaveReport", " could not be read (");
        m.Reason(outcome.error) << QT_TRANSLATE_NOOP("quimb::SaveReport",
                                                     ") and is not overwritten.");
    } else if (outcome.error.step == "keep") {
        m << QT_TRANSLATE_NOOP("quimb::SaveReport", "Cannot keep the version of ");
        m.File(outcome.file) << QT_TRANSLATE_NOOP("quimb::SaveReport",
                                                  " that another program wrote: ");
        m.Reason(outcome.error) << QT_TRANSLATE_NOOP("quimb::SaveReport",
                                                     ". The file is left as it is.");
    } else if (outcome.error.step == "sync folder") {
        // Unlike the other failures of a step, this one does not say the file was left as it was.
        // The step names are compared as text and must match those set in outcome.error.
        m << QT_TRANSLATE_NOOP("quimb::SaveReport", "Cannot make sure that ");
        m.File(outcome.file) << QT_TRANSLATE_NOOP("quimb::SaveReport", " reached the disk: ");
        m.Reason(outcome.error) << ".";
    } else {
        m << QT_TRANSLATE_NOOP("quimb::SaveReport", "Cannot save ");
        m.File(outcome.file) << ": ";
        m.Reason(outcome.error) << QT_TRANSLATE_NOOP("quimb::SaveReport",
                                                     ". The file is left as it was.");
    }
    m.LineBreak();
    // After any failure the reader learns where the data are now: in the side file, or, if that
    // failed too, in memory or lost, depending on `ending`.
    if (!outcome.sideFile.empty()) {
        m << (markup ? QT_TRANSLATE_NOOP("quimb::SaveReport", "Your changes were saved in")
                     : QT_TRANSLATE_NOOP("quimb::SaveReport", "The data were written to"));
        m.LineBreak();
        m.File(outcome.sideFile) << ".";
    } else {
        m << (markup ? QT_TRANSLATE_NOOP("quimb::SaveReport",
                                         "Your changes could not be saved elsewhere either (")
                     : QT_TRANSLATE_NOOP("quimb::SaveReport",
                                         "The data could not be written elsewhere either ("));
        m.Reason(outcome.sideError);
        m << (ending
                  ? QT_TRANSLATE_NOOP("quimb::SaveReport", ") and are lost.")
                  : QT_TRANSLATE_NOOP("quimb::SaveReport", "); they are kept while Quimb95 runs."));
    }
    // No new try is promised when the program is ending, nor for an unreadable file, which is not
    // overwritten anyway.
    if (!ending && !outcome.unreadable) {
        m.LineBreak();
        m << QT_TRANSLATE_NOOP("quimb::SaveReport",
                               "Saving is tried again at the next hide or exit.");
    }
    return m.Text();
}

std::string LeftoversText(const fs::path& file, const GuardedFile& guard, bool markup) {
    if (guard.KeptLeftovers().empty())
        return {};
    Message m(markup);
    m << QT_TRANSLATE_NOOP("quimb::SaveReport", "A save of ");
    m.File(file) << QT_TRANSLATE_NOOP("quimb::SaveReport",
                                      " was cut short; the new file it had made was kept as");
    // The box shows one name to a line; the plain form puts them in a row with spaces between.
    for (const fs::path& kept : guard.KeptLeftovers()) {
        m.LineBreak();
        m.File(kept);
    }
    m << ".";
    return m.Text();
}

void ReportLoad(const fs::path& file, GuardedFile& guard) {
    // Stops a second report of the same load, so this may be called again without repeating the
    // message.
    if (!guard.TakeLoadNews())
        return;
    // A load can have both things to tell, and they go out as two messages. Whichever does not
    // apply is empty and Tell skips it.
    Tell(UnreadableText(file, guard, false), UnreadableText(file, guard, true));
    Tell(LeftoversText(file, guard, false), LeftoversText(file, guard, true));
}

// Any other value of `found` leaves the text empty, so ReportOtherProgram then tells nothing.
std::string OtherProgramText(const fs::path& file, GuardedFile::OnDisk found, bool markup) {
    Message m(markup);
    if (found == GuardedFile::OnDisk::Vanished) {
        m.File(file) << QT_TRANSLATE_NOOP("quimb::SaveReport", " was removed by another program.");
        m.LineBreak();
        m << QT_TRANSLATE_NOOP(
            "quimb::SaveReport",
            "Quimb95 keeps the data it shows and writes them back to the file when the "
            "window is hidden.");
    } else if (found == GuardedFile::OnDisk::Changed) {
        m.File(file) << QT_TRANSLATE_NOOP(
            "quimb::SaveReport",
            " was changed by another program while your changes were not in it.");
        m.LineBreak();
        m << QT_TRANSLATE_NOOP(
            "quimb::SaveReport",
            "Quimb95 keeps your version; the other one is kept beside it when the window is "
            "hidden.");
    }
    return m.Text();
}

void ReportOtherProgram(const fs::path& file, GuardedFile::OnDisk found) {
    Tell(OtherProgramText(file, found, false), OtherProgramText(file, found, true));
}

// May be called after a save that went well: with no version kept both texts are empty and nothing
// is shown.
void ReportSave(const SaveOutcome& outcome) {
    // Unattended, the program ends right after: the line says so; the box never shows then.
    Tell(SaveOutcomeText(outcome, false, Unattended()), SaveOutcomeText(outcome, true, false));
}

}  // namespace quimb
