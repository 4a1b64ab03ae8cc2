/*
 * Binds the generic record sync to the XML authorisations, adding just the endpoint and the
 * entity's name.
 */
#pragma once

#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/autorizacao_obter_xml/contracts/autorizacao_obter_xml_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/autorizacao_obter_xml/services/i_autorizacao_obter_xml_sinc_service.h"

/* The interface is handed to the template as its last argument instead of being a second base
   class here, and the constructors are the template's own, so a change to their parameters reaches
   whoever builds this service. */
class AutorizacaoObterXmlSincService
    : public RecordSincService<AutorizacaoObterXmlDto, AutorizacaoObterXmlContract, AutorizacaoObterXmlRepositoryLocal,
                               IAutorizacaoObterXmlSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("autorizacaoObterXml"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("CPF/CNPJ autorizados"); }
};
