#pragma once

#include <QString>
#include <memory>

#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// One authorised CPF/CNPJ being edited on the NF-e settings.
class AutorizacaoObterXmlStore : public ObservableStore {
    Q_OBJECT
public:
    explicit AutorizacaoObterXmlStore(BaseStoreFields base = BaseStoreFields(), QString cpfCnpj = QString(),
                                      QObject* parent = nullptr);

    const BaseStoreFields& base() const { return base_; }
    const QString& cpfCnpj() const { return cpfCnpj_; }

    void setBase(const BaseStoreFields& base) { set(base_, base); }
    void setCpfCnpj(const QString& cpfCnpj) { set(cpfCnpj_, cpfCnpj); }
    // A separate store with the same id and times, so saving it updates the same row.
    std::shared_ptr<AutorizacaoObterXmlStore> clone() const;
    QString toString() const;

private:
    BaseStoreFields base_;
    QString cpfCnpj_;
};
