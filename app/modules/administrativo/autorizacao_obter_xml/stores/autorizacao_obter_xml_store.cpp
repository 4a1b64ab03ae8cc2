/*
 * Holds one CPF/CNPJ with its id and times while it is edited, and can make an independent copy to
 * edit apart.
 */
#include "app/modules/administrativo/autorizacao_obter_xml/stores/autorizacao_obter_xml_store.h"

AutorizacaoObterXmlStore::AutorizacaoObterXmlStore(BaseStoreFields base, QString cpfCnpj, QObject* parent)
    : ObservableStore(parent), base_(std::move(base)), cpfCnpj_(std::move(cpfCnpj)) {}

std::shared_ptr<AutorizacaoObterXmlStore> AutorizacaoObterXmlStore::clone() const {
    // No parent is passed on: the shared pointer alone owns the copy, and a Qt parent would delete
    // it a second time.
    return std::make_shared<AutorizacaoObterXmlStore>(base_.clone(), cpfCnpj_);
}

QString AutorizacaoObterXmlStore::toString() const {
    return QStringLiteral("AutorizacaoObterXmlStore{base: %1, cpfCnpj: %2}").arg(base_.id, cpfCnpj_);
}
