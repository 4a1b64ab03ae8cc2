#pragma once

#include <QString>
#include <memory>

#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// One financial institution being edited.
class InstituicaoFinanceiraStore : public ObservableStore {
    Q_OBJECT
public:
    explicit InstituicaoFinanceiraStore(BaseStoreFields base = BaseStoreFields(), QString nome = QString(),
                                        QString cnpj = QString(), bool padrao = false, QObject* parent = nullptr);

    const BaseStoreFields& base() const { return base_; }
    const QString& nome() const { return nome_; }
    const QString& cnpj() const { return cnpj_; }
    bool padrao() const { return padrao_; }

    void setBase(const BaseStoreFields& base) { set(base_, base); }
    void setNome(const QString& nome) { set(nome_, nome); }
    void setCnpj(const QString& cnpj) { set(cnpj_, cnpj); }
    void setPadrao(bool padrao) { set(padrao_, padrao); }
    // A separate store with the same id and times, so confirming its edit changes the same row.
    std::shared_ptr<InstituicaoFinanceiraStore> clone() const;
    QString toString() const;

private:
    BaseStoreFields base_;
    QString nome_;
    QString cnpj_;
    bool padrao_;
};
