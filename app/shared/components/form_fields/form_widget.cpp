#include "app/shared/components/form_fields/form_widget.h"

#include <QChildEvent>
#include <QScrollArea>

#include "app/shared/components/form_fields/form_field_widget.h"

QList<FormFieldWidget*> FormWidget::fields() const {
    return findChildren<FormFieldWidget*>(Qt::FindChildrenRecursively);
}

bool FormWidget::validate() {
    bool valid = true;
    FormFieldWidget* firstShownInvalid = nullptr;
    for (FormFieldWidget* field : fields()) {
        if (field->validate()) continue;
        valid = false;
        if (!firstShownInvalid && field->isVisible()) firstShownInvalid = field;
    }
    // A message below the fold tells nobody: the first refused field comes into view, in every
    // scrolling area that holds it.
    if (firstShownInvalid) {
        for (QWidget* w = firstShownInvalid->parentWidget(); w; w = w->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(w)) scroll->ensureWidgetVisible(firstShownInvalid, 0, 24);
        }
    }
    return valid;
}

void FormWidget::save() {
    for (FormFieldWidget* field : fields()) field->save();
}

void FormWidget::setAutovalidate(bool autovalidate) {
    autovalidate_ = autovalidate;
    for (FormFieldWidget* field : fields()) field->setAutovalidate(autovalidate);
}

void FormWidget::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added()) connectFields();
}

bool FormWidget::event(QEvent* event) {
    // Fields placed deep inside groups arrive after their group; pick them up when shown.
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) connectFields();
    return QWidget::event(event);
}

void FormWidget::connectFields() {
    for (FormFieldWidget* field : fields()) {
        if (field->property("formConnected").toBool()) continue;
        field->setProperty("formConnected", true);
        field->setAutovalidate(autovalidate_);
        connect(field, &FormFieldWidget::changed, this, &FormWidget::changed);
    }
}
