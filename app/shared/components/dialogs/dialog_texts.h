#pragma once

#include <QLabel>
#include <QString>

// QLabel is included, not declared: callers hand the label on as a QWidget*, which needs the
// complete type.

// Texts shared by the standard dialogs.
namespace DialogTexts {

// A wrapped body label; selectable text can be copied by the operator.
QLabel* message(const QString& text, bool selectable = false, QWidget* parent = nullptr);

}  // namespace DialogTexts
