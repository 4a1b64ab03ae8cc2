#pragma once

#include <QCoroTask>

class QWidget;
class SharePlugin;

// The backup screen's one action: asks where the copy goes, makes it under the loading dialog
// and tells the operator it is done.
class BackupController {
public:
    explicit BackupController(SharePlugin& share);

    // Nothing happens when the operator closes the target sheet; every failure ("Backup não
    // efetuado." when the save or the upload gave nothing back) reaches the caller.
    QCoro::Task<> backup(QWidget* context);

private:
    SharePlugin& share_;
};
