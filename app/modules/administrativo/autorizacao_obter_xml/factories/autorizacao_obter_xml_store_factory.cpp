/*
 * Converts between record and store in both directions, carrying the id and times along with the
 * text, so that a store made from a record is saved back to the same row.
 */
#include "app/modules/administrativo/autorizacao_obter_xml/factories/autorizacao_obter_xml_store_factory.h"

std::shared_ptr<AutorizacaoObterXmlStore> AutorizacaoObterXmlStoreFactory::novo() {
    return std::make_shared<AutorizacaoObterXmlStore>(BaseStoreFields(), QStringLiteral(""));
}

std::shared_ptr<AutorizacaoObterXmlStore> AutorizacaoObterXmlStoreFactory::fromDto(const AutorizacaoObterXmlDto& record) {
    BaseStoreFields base;
    // The base fields are copied before the store is built, because its constructor takes them by
    // value.
    base.fromBaseDtoFields(record.base);
    return std::make_shared<AutorizacaoObterXmlStore>(base, record.cpfCnpj);
}

AutorizacaoObterXmlDto AutorizacaoObterXmlStoreFactory::toDto(const AutorizacaoObterXmlStore& store) {
    AutorizacaoObterXmlDto record;
    record.base = store.base().toBaseDtoFields();
    record.cpfCnpj = store.cpfCnpj();
    return record;
}
