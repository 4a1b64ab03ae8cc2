#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// The button at the end of a failed step's row: it pops up the step's repairs and hands the
// chosen one to `escolher`, with the button as the context its dialogs open over.
namespace StepMenuButton {

// None without options; `habilitadas` false draws them dimmed while the step runs.
QWidget* criar(QWidget* parent, const QStringList& opcoes, bool habilitadas,
               std::function<void(QString opcao, QWidget* context)> escolher);

}  // namespace StepMenuButton
