#include "app/modules/administrativo/operadores/submodules/login/services/login_service.h"

LoginDto LoginService::saveOrUpdate(const LoginDto& login) {
    LoginDto stored = login;
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        if (!stored.base) stored.base = BaseDtoFields();
        if (stored.base->dataHoraCriado.isNull()) {
            repository().saveInTransaction(stored, txn, false);
        } else {
            repository().updateInTransaction(stored, txn, false);
        }
    });
    return stored;
}

void LoginService::deleteRecord(const LoginDto& login) {
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) { repository().deleteInTransaction(login, txn); });
}
