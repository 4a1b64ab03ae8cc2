#pragma once

#include <QCoroTask>

#include <memory>

#include "app/shared/sqflite/i_banco_dados_local.h"

class QWidget;
class SharePlugin;

// The backup screen's one action: asks where the copy goes, makes it under the loading dialog
// and tells the operator it is done.
class BackupController {
public:
    BackupController(SharePlugin& share, std::shared_ptr<IBancoDadosLocal> banco);

    // Nothing happens when the operator closes the target sheet; every failure ("Backup não
    // efetuado." when the save or the upload gave nothing back) reaches the caller.
    QCoro::Task<> backup(QWidget* context);

private:
    SharePlugin& share_;
    std::shared_ptr<IBancoDadosLocal> banco_;
};
