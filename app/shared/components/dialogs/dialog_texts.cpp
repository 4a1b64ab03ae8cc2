#include "app/shared/components/dialogs/dialog_texts.h"

#include <QLabel>

namespace DialogTexts {

QLabel* message(const QString& text, bool selectable, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("DialogMessage"));
    label->setProperty("role", QStringLiteral("body"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(260);
    label->setMaximumWidth(640);
    if (selectable) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Selecting must not steal the keyboard from the dialog's own key rule.
        label->setFocusPolicy(Qt::NoFocus);
    }
    return label;
}

}  // namespace DialogTexts
