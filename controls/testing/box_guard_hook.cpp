// Linked into every widget test: the box guard watches from the application's construction
// on, so a box the test does not answer fails the test within seconds with its text.
#include <QCoreApplication>

#include "controls/box_guard.h"

namespace {

void InstallForTest() {
    quimb::InstallBoxGuard();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallForTest)
