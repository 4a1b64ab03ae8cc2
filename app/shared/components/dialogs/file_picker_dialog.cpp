#include "app/shared/components/dialogs/file_picker_dialog.h"

#include <QPointer>

#include "app/shared/extensions/async_result.h"
#include "app/shared/utils/file_picker_start_folder.h"

namespace FilePickerDialog {

QCoro::Task<QStringList> pick(QWidget* context, QString caption, QString filter, QFileDialog::FileMode mode) {
    QPointer<QFileDialog> dialog = new QFileDialog(context ? context->window() : nullptr, caption,
                                                   FilePickerStartFolder::path(), filter);
    dialog->setObjectName(QStringLiteral("FilePickerDialog"));
    dialog->setFileMode(mode);
    if (mode == QFileDialog::Directory) dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    AsyncResult<QStringList> chosen;
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen](int result) {
        chosen.give(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
        dialog->deleteLater();
    });
    QObject::connect(dialog, &QObject::destroyed, [chosen] { chosen.give({}); });
    if (context) QObject::connect(context, &QObject::destroyed, dialog, [dialog] { dialog->reject(); });
    dialog->open();
    co_return co_await chosen;
}

}  // namespace FilePickerDialog
