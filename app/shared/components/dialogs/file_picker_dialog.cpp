/*
 * Wraps a QFileDialog in an awaitable answer. Both pickers build the dialog with `made`, set its
 * mode and await `answerOf`, which opens it and answers from its signals. Cancelling, or losing
 * the dialog or its opener, gives an empty list, so the awaiting flow still goes on.
 */
#include "app/shared/components/dialogs/file_picker_dialog.h"

#include <QPointer>

#include "app/shared/extensions/async_result.h"
#include "app/shared/utils/file_picker_start_folder.h"

namespace FilePickerDialog {

namespace {

// Opens `dialog` (made with new; it deletes itself once answered) and gives its choice.
AsyncResult<QStringList> answerOf(QWidget* context, QPointer<QFileDialog> dialog) {
    AsyncResult<QStringList> chosen;
    // The selection is read before the dialog is released, and deleteLater is used because the
    // dialog is still emitting its own signal here.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen](int result) {
        chosen.give(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
        dialog->deleteLater();
    });
    QObject::connect(dialog, &QObject::destroyed, [chosen] { chosen.give({}); });
    // Rejecting goes through `finished`, so a vanished opener reads as a cancel. With the dialog
    // as receiver, the connection ends if the dialog goes first.
    if (context) QObject::connect(context, &QObject::destroyed, dialog, [dialog] { dialog->reject(); });
    dialog->open();
    return chosen;
}

QFileDialog* made(QWidget* context, const QString& caption, const QString& path, const QString& filter) {
    auto* dialog = new QFileDialog(context ? context->window() : nullptr, caption, path, filter);
    dialog->setObjectName(QStringLiteral("FilePickerDialog"));
    return dialog;
}

}  // namespace

QCoro::Task<QStringList> pick(QWidget* context, QString caption, QString filter, QFileDialog::FileMode mode) {
    QFileDialog* dialog = made(context, caption, FilePickerStartFolder::path(), filter);
    dialog->setFileMode(mode);
    if (mode == QFileDialog::Directory) dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    co_return co_await answerOf(context, dialog);
}

QCoro::Task<QString> pickSavePath(QWidget* context, QString caption, QString path) {
    QFileDialog* dialog = made(context, caption, path, QString());
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(path);
    const QStringList chosen = co_await answerOf(context, dialog);
    co_return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace FilePickerDialog
