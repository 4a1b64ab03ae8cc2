#pragma once

#include <QCoroTask>
#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

// The system's file picker as a step of a flow: a QFileDialog object opened with open() and
// awaited, never the static get* calls, which spin an event loop of their own. It opens in
// the user's documents folder and goes with the widget that opened it.
namespace FilePickerDialog {

// The chosen files (one at most unless `mode` is ExistingFiles); empty when cancelled.
QCoro::Task<QStringList> pick(QWidget* context, QString caption, QString filter,
                              QFileDialog::FileMode mode = QFileDialog::ExistingFile);

// The save picker proposing `path` (a folder and a file name): the chosen path, empty when
// cancelled.
QCoro::Task<QString> pickSavePath(QWidget* context, QString caption, QString path);

}  // namespace FilePickerDialog
