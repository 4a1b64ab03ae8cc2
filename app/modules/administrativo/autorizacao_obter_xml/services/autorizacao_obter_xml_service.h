#pragma once

#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/shared/services/base_service.h"

// The authorised CPF/CNPJ list. Its entries are written by the NF-e settings' save, inside
// that save's transaction; the cloud hooks keep their local-first defaults until the entity's
// sync service exists.
class AutorizacaoObterXmlService : public BaseService<AutorizacaoObterXmlDto, AutorizacaoObterXmlRepositoryLocal> {
public:
    using BaseService::BaseService;
};
