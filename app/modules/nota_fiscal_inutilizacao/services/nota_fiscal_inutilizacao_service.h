#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/nota_fiscal/services/contexto_sefaz.h"
#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"
#include "app/shared/services/base_service.h"

// Voids ranges of document numbers at SEFAZ. A range is stored only after SEFAZ accepted it: the
// caller runs inutilizar, then stores what it gives back with saveOrUpdate. Everything the
// table would refuse is refused before the request leaves, so an accepted range always fits.
class NotaFiscalInutilizacaoService
    : public BaseService<NotaFiscalInutilizacaoDto, NotaFiscalInutilizacaoRepositoryLocal> {
public:
    NotaFiscalInutilizacaoService(std::shared_ptr<NotaFiscalInutilizacaoRepositoryLocal> repository,
                                  std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
                                  std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository,
                                  std::shared_ptr<INFeWebServiceConfigurationService> webServiceService,
                                  std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscalRepository,
                                  ContextoSefaz::VerificacaoOnline online = {});

    // Sends the voiding of the record's range; gives the record completed with SEFAZ's answer,
    // not stored. SEFAZ's refusal is "<cStat>: <xMotivo>".
    NotaFiscalInutilizacaoDto inutilizar(NotaFiscalInutilizacaoDto record) const;
    // Stores an accepted range; a failure is logged with the range and protocol, since SEFAZ has
    // voided it already, and reaches the caller.
    NotaFiscalInutilizacaoDto salvarInutilizada(const NotaFiscalInutilizacaoDto& record);
    QList<qint64> numeracoesNaoUtilizadas(EnumModelo modelo, qint64 serie, qint64 inicio, qint64 fim) const;
    // The processed voiding (ProcInutNFe, behind its XML declaration): our signed inutNFe
    // exactly as sent and SEFAZ's retInutNFe exactly as received. Raises when either is not
    // stored.
    static QByteArray gerarProcInutNFe(const NotaFiscalInutilizacaoDto& inutilizacao);
    QList<NotaFiscalSerieDto> getSeriesComNotasEmitidas() const;

private:
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService_;
    std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository_;
    std::shared_ptr<INFeWebServiceConfigurationService> webServiceService_;
    std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscalRepository_;
    ContextoSefaz::VerificacaoOnline online_;
};
