#pragma once

#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/autorizacao_obter_xml/services/i_autorizacao_obter_xml_sinc_service.h"

// The authorised CPF/CNPJ list. Its entries are written by the NF-e settings' save, inside
// that save's transaction, after they reached the centralised base while it is active.
class AutorizacaoObterXmlService : public WriteThroughService<AutorizacaoObterXmlDto, AutorizacaoObterXmlRepositoryLocal,
                                                              BaseService, IAutorizacaoObterXmlSincService> {
public:
    explicit AutorizacaoObterXmlService(std::shared_ptr<AutorizacaoObterXmlRepositoryLocal> repository,
                                        std::shared_ptr<IAutorizacaoObterXmlSincService> sinc = nullptr)
        : WriteThroughService(std::move(repository), std::move(sinc)) {}
};
