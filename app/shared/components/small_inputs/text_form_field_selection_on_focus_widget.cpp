#include "app/shared/components/small_inputs/text_form_field_selection_on_focus_widget.h"

#include <QEvent>
#include <QLineEdit>

TextFormFieldSelectionOnFocusWidget::TextFormFieldSelectionOnFocusWidget(TextFormFieldOptions options,
                                                                         QWidget* parent)
    : TextFormFieldWidget(std::move(options), parent) {
    lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    lineEdit()->installEventFilter(this);
}

bool TextFormFieldSelectionOnFocusWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The line edit places its caret (and drops the selection on leaving) while it handles
        // the event itself, so the selection is made once that is done.
        QMetaObject::invokeMethod(this, &TextFormFieldSelectionOnFocusWidget::selectWholeText, Qt::QueuedConnection);
    }
    return TextFormFieldWidget::eventFilter(watched, event);
}

void TextFormFieldSelectionOnFocusWidget::selectWholeText() {
    const QString text = lineEdit()->text().toLower();
    const int length = static_cast<int>(text.size());
    showText(text, length, 0);
}
