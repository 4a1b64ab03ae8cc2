#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>

class BackupController;

// "Backup": one card whose button makes a copy of the local database and saves or uploads it.
class BackupPage : public QWidget {
    Q_OBJECT
public:
    explicit BackupPage(std::shared_ptr<BackupController> controller, QWidget* parent = nullptr);

private:
    QCoro::Task<> fazerBackup();

    std::shared_ptr<BackupController> controller_;
};
