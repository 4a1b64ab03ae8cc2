/*
 * Holds the editable values of one institution, with the constructor taking over its arguments by
 * move and `clone` making an independent copy for editing.
 */
#include "app/modules/administrativo/instituicao_financeira/stores/instituicao_financeira_store.h"

InstituicaoFinanceiraStore::InstituicaoFinanceiraStore(BaseStoreFields base, QString nome, QString cnpj, bool padrao,
                                                       QObject* parent)
    : ObservableStore(parent), base_(std::move(base)), nome_(std::move(nome)), cnpj_(std::move(cnpj)), padrao_(padrao) {}

std::shared_ptr<InstituicaoFinanceiraStore> InstituicaoFinanceiraStore::clone() const {
    // No parent is passed, so the shared pointer alone owns the copy and no QObject parent can
    // delete it.
    return std::make_shared<InstituicaoFinanceiraStore>(base_.clone(), nome_, cnpj_, padrao_);
}

QString InstituicaoFinanceiraStore::toString() const {
    return QStringLiteral("InstituicaoFinanceiraStore{base: %1, nome: %2, cnpj: %3, padrao: %4}")
        .arg(base_.id, nome_, cnpj_, padrao_ ? QStringLiteral("true") : QStringLiteral("false"));
}
