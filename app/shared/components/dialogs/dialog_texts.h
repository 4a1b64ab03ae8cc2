#pragma once

#include <QString>

class QLabel;
class QWidget;

// Texts shared by the standard dialogs.
namespace DialogTexts {

// A wrapped body label; selectable text can be copied by the operator.
QLabel* message(const QString& text, bool selectable = false, QWidget* parent = nullptr);

}  // namespace DialogTexts
