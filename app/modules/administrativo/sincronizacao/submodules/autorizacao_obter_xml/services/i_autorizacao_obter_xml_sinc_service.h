#pragma once

#include "app/modules/administrativo/autorizacao_obter_xml/dtos/autorizacao_obter_xml_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The XML authorisations' exchange with the centralised base (endpoint "autorizacaoObterXml").
class IAutorizacaoObterXmlSincService : public IRecordSincService<AutorizacaoObterXmlDto> {};
