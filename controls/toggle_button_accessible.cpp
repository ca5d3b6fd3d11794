#include "controls/toggle_button_accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

namespace quimb {

namespace {

// Whether the button is checkable is asked each time: the interface may be made (by a
// name being set) before the button is made checkable.
class ToggleButtonAccessible : public QAccessibleWidget {
  public:
    explicit ToggleButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

    QAccessible::Role role() const override {
        return Button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = Button()->text().remove(QLatin1Char('&'));
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = Button()->isCheckable();
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (Button()->isEnabled())
            names << (Button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            if (Button()->isEnabled())
                Button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if ((name == toggleAction() || name == pressAction()) && !Button()->shortcut().isEmpty())
            return {Button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

// Every key of the calculator (none has a menu); of the tool buttons, those made checkable
// before they are first asked for (the rest keep Qt's own, which knows their menus).
QAccessibleInterface* ToggleButtonFactory(const QString& key, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button)
        return nullptr;
    if (key == QLatin1String("quimb::TCalcButton") ||
        (key == QLatin1String("QToolButton") && button->isCheckable()))
        return new ToggleButtonAccessible(button);
    return nullptr;
}

}  // namespace

void InstallToggleButtonAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&ToggleButtonFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace quimb
