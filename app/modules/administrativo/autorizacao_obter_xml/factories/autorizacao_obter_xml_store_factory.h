#pragma once

#include <memory>

#include "app/modules/administrativo/autorizacao_obter_xml/dtos/autorizacao_obter_xml_dto.h"
#include "app/modules/administrativo/autorizacao_obter_xml/stores/autorizacao_obter_xml_store.h"

// Between the authorised CPF/CNPJ's record and its edit store.
class AutorizacaoObterXmlStoreFactory {
public:
    // A fresh id, no times, no text.
    static std::shared_ptr<AutorizacaoObterXmlStore> novo();
    static std::shared_ptr<AutorizacaoObterXmlStore> fromDto(const AutorizacaoObterXmlDto& record);
    static AutorizacaoObterXmlDto toDto(const AutorizacaoObterXmlStore& store);
};
