// What the main window's tests share: a clock they set, moments, and DIARY.DAT fixtures
// written into the working directory.
#pragma once

#include <QApplication>
#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/message_box.h"
#include "controls/nice_label.h"
#include "diary/diary.h"
#include "shell/clock.h"
#include "shell/quimb_application.h"
#include "shell/quimb_form.h"
#include "text/date_time.h"

namespace quimb::testing {

class FixedClock : public Clock {
  public:
    std::atomic<TDateTime> now = 0;  // the minute watch reads it on its own thread
    TDateTime Now() const override { return now; }
};

inline TDateTime At(int y, int mo, int d, int h, int mi, int s = 0) {
    return EncodeDate(y, mo, d) + EncodeTime(h, mi, s);
}

// A DIARY.DAT whose slots hold the given lines (each slot's lines, then its marker).
inline void WriteDiary(const std::map<int, std::vector<std::string>>& bySlot) {
    std::ofstream out("DIARY.DAT", std::ios::binary);
    for (int s = 0; s < SlotCount; ++s) {
        if (auto it = bySlot.find(s); it != bySlot.end())
            for (const std::string& line : it->second) out << line << "\r\n";
        out << "\xFF\r\n";
    }
}

inline std::string FileText(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Base of the main window's test classes: each test runs in an empty folder of its own
// with fresh settings, and makes windows on a clock it sets.
// The text of one of the program's message boxes, else empty.
inline QString BoxText(QWidget* box) {
    if (auto* b = qobject_cast<TMessageBoxForm*>(box))
        return QString::fromLatin1(b->lMessage->Caption().c_str());
    return {};
}

// Closes every modal box as it appears and notes its title and text.
struct ModalBoxCloser {
    QStringList seen;
    QTimer timer;
    ModalBoxCloser() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                seen << box->windowTitle() + "|" + BoxText(box);
                box->close();
            }
        });
        timer.start();
    }
};

class FormTest : public QObject {
  protected:
    explicit FormTest(QStringList args) : args_(std::move(args)) {}

    // Called from each test's init().
    bool EnterEmptyFolder() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        return dir_->isValid() && QDir::setCurrent(dir_->path());
    }
    std::unique_ptr<TQuimbForm> Make(TDateTime now) { return Make(now, args_); }
    std::unique_ptr<TQuimbForm> Make(TDateTime now, const QStringList& args) {
        auto form = MakeUnfinished(now, args);
        form->FinishStart();  // as the first paint does
        return form;
    }
    // Before its first paint.
    std::unique_ptr<TQuimbForm> MakeUnfinished(TDateTime now, const QStringList& args) {
        auto clock = std::make_unique<FixedClock>();
        clock->now = now;
        clock_ = clock.get();
        auto form = std::make_unique<TQuimbForm>(args, std::move(clock));
        form->TrayHostPresent = [] { return true; };  // the offscreen platform has no tray
        return form;
    }
    void Tick(TQuimbForm& form, TDateTime now) {
        clock_->now = now;
        form.SecondTimer();
    }

    FixedClock* clock_ = nullptr;

  private:
    QStringList args_;
    std::unique_ptr<QTemporaryDir> dir_;
};

// The main of a test of the window: a settings folder of its own, and the offscreen
// platform unless the caller chose one.
template <typename Test>
int RunFormTest(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuimbApplication app(argc, argv);
    QApplication::setApplicationName("Quimb95");
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace quimb::testing
