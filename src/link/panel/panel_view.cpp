// How the panel shows the generator model's items: each item's control is found once, by its
// name and index, and given what the item holds.

#include "link/panel/generator_panel.h"
#include "link/panel/traffic_text.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVariant>

void GeneratorPanel::bindItems() {
    QHash<std::pair<QString, int>, QWidget*> byName;
    for (QWidget* w : ui::controlsOf(owner_)) {
        const QVariant index = w->property(IndexProperty);
        byName.insert({w->objectName(), index.isValid() ? index.toInt() : -1}, w);
    }
    const std::vector<PanelItem*>& all = items_->all();
    widgets_.assign(all.size(), nullptr);
    for (const PanelItem* item : all) {
        QWidget* w = byName.value({QString(item->name()), item->index()});
        Q_ASSERT_X(w, "GeneratorPanel::bindItems", "an item has no control");
        widgets_[static_cast<std::size_t>(item->id())] = w;
    }
    // The controls are built shown, enabled and at their design texts and colours: what the
    // items say otherwise is shown now, and what changed before is part of it.
    items_->takeChanges();
    for (const PanelItem* item : all) {
        quint8 changes = PanelItem::Value;
        if (item->hasText())
            changes |= PanelItem::Text;
        if (item->hasBackColor())
            changes |= PanelItem::Color;
        if (!item->isEnabled())
            changes |= PanelItem::Enabled;
        if (item->isHidden())
            changes |= PanelItem::Shown;
        showItem(*item, changes);
    }
}

QWidget* GeneratorPanel::widgetOf(const PanelItem* item) const {
    if (!item || item->id() < 0 || static_cast<std::size_t>(item->id()) >= widgets_.size())
        return nullptr;
    return widgets_[static_cast<std::size_t>(item->id())];
}

void GeneratorPanel::showChanges() {
    if (!items_)
        return;
    // Kept between calls: a read that changed something costs no list of its own.
    items_->takeChanges(changes_);
    for (const PanelItems::Changed& c : changes_)
        showItem(*c.item, c.what);
}

void GeneratorPanel::showItem(const PanelItem& item, quint8 changes) {
    QWidget* w = widgetOf(&item);
    if (!w)
        return;
    if (changes & PanelItem::Text && item.hasText()) {
        if (auto* traffic = qobject_cast<QPlainTextEdit*>(w)) {
            QString shown = item.text();
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            showTrafficText(traffic, shown);
        } else {
            ui::setText(w, item.text());
        }
    }
    if (changes & PanelItem::Color && item.hasBackColor())
        ui::setBackColor(w, item.backColor());
    if (changes & PanelItem::Enabled)
        w->setEnabled(item.isEnabled());
    if (changes & PanelItem::Shown)
        w->setVisible(!item.isHidden());
    if (changes & PanelItem::Value) {
        if (auto* slider = qobject_cast<CalibrationSlider*>(w)) {
            slider->setMaximum(item.maximum());
            slider->setValue(item.value());
            slider->setSelectionLength(item.selectionLength());
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            box->setCurrentIndex(item.currentIndex());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown.append(list->item(i)->text());
            if (shown != item.entries()) {
                list->clear();
                list->addItems(item.entries());
            }
        }
    }
}
