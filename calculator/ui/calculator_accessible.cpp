/*
 * Presents the calculator's stack to assistive tools as a list with one item per register. Qt gets
 * a StackAccessible for the grid through StackFactory once InstallCalculatorAccessibility has run,
 * and that object creates its RegisterAccessible items when they are first asked for. The two
 * Notify functions turn changes in the grid into accessibility events, and do nothing while no
 * tool is active. Texts, rows and focus are read from the grid at each request; the only copies
 * kept are those needed to detect a change.
 */
#include "calculator/ui/calculator_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "calculator/ui/calculator_grid.h"

namespace quimb {

namespace {

constexpr int kRegisters = TCalculatorGrid::RowCount;

// Registers count from X upwards, rows from the top down. The mapping is its own inverse, 0 to 7
// and 7 to 0, so it also turns a row into a register.
int RowOf(int reg) {
    return kRegisters - 1 - reg;
}

// One register: an item of the list, "X: 12345".
class RegisterAccessible : public QAccessibleInterface {
  public:
    RegisterAccessible(TCalculatorGrid* grid, int reg) : grid_(grid), reg_(reg) {}

    bool isValid() const override { return grid_; }
    // An item has no QObject of its own, which is why events about it are built from the
    // interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!grid_ || t != QAccessible::Name)
            return {};
        // The value is part of the name, so a new value is reported as a change of name.
        return RegisterSpokenName(reg_) + QStringLiteral(": ") + grid_->RegisterText(reg_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!grid_)
            return {};
        // Joins both columns of the row, then converts to screen coordinates, which accessibility
        // rectangles use.
        const QRect cell = grid_->CellRect(1, RowOf(reg_)).united(grid_->CellRect(0, RowOf(reg_)));
        return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!grid_) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = grid_->Row() == RowOf(reg_);
        // Keyboard focus stays with the grid; the item in its current row only reports it on the
        // grid's behalf.
        s.focused = s.selected && grid_->hasFocus();
        if (!grid_->isVisible())
            s.invisible = true;
        return s;
    }

  private:
    // Becomes null when the grid is destroyed, and the item then reports itself invalid instead of
    // reading a dead widget.
    QPointer<TCalculatorGrid> grid_;
    int reg_;
};

class StackAccessible : public QAccessibleWidget {
  public:
    // Made as soon as the page names the grid, tools or not: the items and what was told
    // wait until a tool listens or asks.
    explicit StackAccessible(TCalculatorGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
    // Registered items belong to Qt's accessibility cache and are removed by id. An id of 0 means
    // the item was never created.
    ~StackAccessible() override {
        for (QAccessible::Id id : items_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    TCalculatorGrid* Grid() const { return static_cast<TCalculatorGrid*>(widget()); }

    QString text(QAccessible::Text t) const override {
        // A description set on the widget wins; the mode text only fills an empty one.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return Grid()->ModeText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return kRegisters; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kRegisters)
            return nullptr;
        // The id is remembered so that repeated requests return the same object. Creation happens
        // inside a const method, hence the mutable array.
        QAccessible::Id& id = items_[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new RegisterAccessible(Grid(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Looks only at items that exist already; a search creates none.
        for (int i = 0; i < kRegisters; ++i)
            if (items_[std::size_t(i)] &&
                QAccessible::accessibleInterface(items_[std::size_t(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = Grid()->mapFromGlobal(QPoint(x, y));
        const int row = Grid()->RowAt(p.y());
        // A point outside the rows or the columns hits no item.
        return row < 0 || Grid()->ColAt(p.x()) < 0 ? nullptr : child(RowOf(row));
    }
    QAccessibleInterface* focusChild() const override {
        return Grid()->hasFocus() ? child(RowOf(Grid()->Row())) : nullptr;
    }

    // Tells the items whose texts changed, and a change of mode. The first call, when a
    // tool began to listen, only takes note of what is shown.
    void TellChanges() {
        // If X shows 12 at the first call, that is stored silently; when it later shows 123, just
        // X's item sends an event.
        const bool first = !primed_;
        primed_ = true;
        for (int reg = 0; reg < kRegisters; ++reg) {
            const QString now = Grid()->RegisterText(reg);
            if (now == told_[std::size_t(reg)])
                continue;
            told_[std::size_t(reg)] = now;
            if (first)
                continue;
            QAccessibleEvent event(child(reg), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        const QString mode = Grid()->ModeText();
        if (mode != toldMode_) {
            toldMode_ = mode;
            // Returning here skips nothing but the event, since the new mode has been stored.
            if (first)
                return;
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }

  private:
    mutable std::array<QAccessible::Id, kRegisters> items_{};
    std::array<QString, kRegisters> told_;
    QString toldMode_;
    bool primed_ = false;
};

QAccessibleInterface* StackFactory(const QString& key, QObject* object) {
    // Qt asks with class names, and a null answer lets it go on to other factories. The name match
    // is what justifies the cast below.
    if (key == QLatin1String(TCalculatorGrid::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new StackAccessible(static_cast<TCalculatorGrid*>(object));
    return nullptr;
}

StackAccessible* InterfaceOf(TCalculatorGrid* grid) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    // The interface may come from elsewhere, so object and role are checked before the cast to
    // StackAccessible.
    return iface && iface->object() == grid && iface->role() == QAccessible::List
               ? static_cast<StackAccessible*>(iface)
               : nullptr;
}

}  // namespace

void InstallCalculatorAccessibility() {
    // The static initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&StackFactory);
        return true;
    }();
    (void)installed;
}

QString RegisterSpokenName(int reg) {
    // Indexed by register number, so the order must stay that of the engine. Numbers out of range
    // give an empty string.
    static const char* const names[kRegisters] = {"X", "Y", "Z", "a", "b", "c", "d", "e"};
    return reg >= 0 && reg < kRegisters ? QString::fromLatin1(names[reg]) : QString();
}

void NotifyStackChanged(TCalculatorGrid* grid) {
    // Leaving early also keeps the stored texts unprimed until a tool listens, so its first
    // notification is the silent one.
    if (!QAccessible::isActive())
        return;
    if (StackAccessible* iface = InterfaceOf(grid))
        iface->TellChanges();
}

void NotifyStackSelection(TCalculatorGrid* grid) {
    if (!QAccessible::isActive() || !grid->hasFocus())
        return;
    if (StackAccessible* iface = InterfaceOf(grid)) {
        if (QAccessibleInterface* item = iface->focusChild()) {
            // Qt sees no focus change when the selection moves inside the grid, so the event names
            // the newly selected item itself.
            QAccessibleEvent event(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

}  // namespace quimb
