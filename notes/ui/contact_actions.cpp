#include "notes/ui/contact_actions.h"

#include <QAction>
#include <QMenu>
#include <QUrl>
#include <QWidget>

#include "controls/message_box.h"
#include "notes/table_operations.h"
#include "notes/ui/comms.h"
#include "notes/ui/contact_pictures.h"
#include "notes/ui/desktop_opener.h"
#include "settings/user_settings.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

// Menus read "&" as a mnemonic; a caption shows as typed.
QString MenuText(const std::string& caption) {
    return FromCp1250(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

TContactActions::TContactActions(ContactSource& source, SettingsSource settings, QWidget* parent)
    : TContactActions(source, std::move(settings), new QMenu(parent), new QMenu(parent), parent) {}

TContactActions::TContactActions(ContactSource& source, SettingsSource settings, QMenu* dialMenu,
                                 QMenu* emailMenu, QObject* parent)
    : QObject(parent),
      pmDial(dialMenu),
      pmEmail(emailMenu),
      source_(source),
      settings_(std::move(settings)) {
    pmDial->setObjectName(QStringLiteral("pmDial"));
    pmEmail->setObjectName(QStringLiteral("pmEmail"));
    connect(pmDial, &QMenu::triggered, this, &TContactActions::HistoryClick);
    connect(pmEmail, &QMenu::triggered, this, &TContactActions::HistoryClick);
}

void TContactActions::bDialClick() {
    const PhonePick pick =
        source_.ShowsTable()
            ? PickPhoneInCell(source_.CurrentCell(), source_.FirstCellOfCurrentRow(),
                              source_.CurrentColumn())
            : PickPhoneInText(source_.PageText(), source_.PageCaret());
    if (!IsValidPhoneNumber(pick.Number)) {
        //: \\u...\\u underlines the word between them.
        ShowError(ToCp1250(tr("\\uNot\\u a valid phone number")));
        return;
    }
    DialNumber(pick.Number);
    AddToHistory(pmDial, pick.Number + '\t' + pick.Label);
}

void TContactActions::bSendClick() {
    std::string address;
    if (source_.ShowsTable()) {
        address = source_.CurrentCell();
    } else {
        const std::string text = source_.PageText();
        const TextSelection run = SelectWordAtCaret(text, source_.PageCaret());
        address = text.substr(std::size_t(run.Start), std::size_t(run.Length));
        source_.PlaceCaret(run.Start);
    }
    if (!IsValidEmailAddress(address)) {
        //: \\u...\\u underlines the word between them.
        ShowError(ToCp1250(tr("\\uNot\\u a valid email address")));
        return;
    }
    SendMail(address);
    AddToHistory(pmEmail, address);
}

void TContactActions::DialNumber(const std::string& number) {
    const UserSettings& settings = settings_();
    if (settings.modemPort == 0) {
        // The desktop's dialer takes digits; the history keeps the number as picked.
        const QUrl url(QStringLiteral("tel:") + QString::fromLatin1(DialableDigits(number)));
        if (!OpenUrl(url))
            //: \\u...\\u underlines the word between them.
            ShowError(ToCp1250(
                tr("There is \\uno\\u program on this desktop that dials telephone numbers.")));
        return;
    }
    TComms comms;
    if (!comms.OpenPort(ModemDevicePath(settings.modemPort, settings.modemDevice))) {
        //: \\u...\\u underlines the word between them.
        ShowError(ToCp1250(tr("COM Port \\uNOT\\u Available")));
        return;
    }
    comms.WritePort("ATD" + number + '\r');
    //: %1 is the number, set in bold by the \\b before and after it.
    ShowInformation(ToCp1250(
        tr("Dialing \\b%1\\b. Lift the Handset. Click OK when Ringing.").arg(FromCp1250(number))));
    comms.WritePort("\r");
    comms.ClosePort();
}

void TContactActions::SendMail(const std::string& address) {
    // The address is the URL's path: "?" and "&" in it are encoded there, so nothing
    // typed into a page can add headers, a body or attachments to the message.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(FromCp1250(address), QUrl::DecodedMode);
    if (!OpenUrl(url))
        //: \\u...\\u underlines the word between them; %1 is the address, set in bold by
        //: the \\b before and after it.
        ShowError(
            ToCp1250(tr("There is \\uno\\u mail program on this desktop to write to \\b%1\\b.")
                         .arg(FromCp1250(address))));
}

void TContactActions::AddToHistory(QMenu* menu, const std::string& caption) {
    ContactHistory& history = menu == pmDial ? dialHistory_ : emailHistory_;
    if (!history.Add(caption))
        return;
    const QList<QAction*> old = menu->actions();
    auto* item =
        new QAction(ContactPicture(menu == pmDial ? ContactKind::Phone : ContactKind::Email),
                    MenuText(caption), menu);
    item->setData(FromCp1250(caption));
    menu->insertAction(old.isEmpty() ? nullptr : old.first(), item);
    if (menu->actions().size() > int(ContactHistory::kMaxEntries)) {
        QAction* eleventh = menu->actions().at(int(ContactHistory::kMaxEntries));
        menu->removeAction(eleventh);
        eleventh->deleteLater();
    }
}

void TContactActions::HistoryClick(QAction* item) {
    // From the history nothing is checked again and nothing is reordered.
    const std::string target = ContactHistory::Target(ToCp1250(item->data().toString()));
    if (item->parent() == pmDial)
        DialNumber(target);
    else
        SendMail(target);
}

}  // namespace quimb
