#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_s2_mesa_conta_de_cliente_abertas_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_transferencias_entre_mesas_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_z2_identificacao_empresa_desenvolvedora_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_z3_identificacao_do_aplicativo_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/enums/enums_registros_paf_nfce.h"
#include "app/modules/produto/dtos/produto_dto.h"

// The fiscal menu's one way into the registry data: the two files, each written with its
// signed XML wrapper, and the records the other dialogs show.
class IRegistroPAFNFCeService {
public:
    virtual ~IRegistroPAFNFCeService() = default;

    // The registry text file and its wrapper, in that order (their paths). `produtos` counts
    // only with the partial stock. Throws "Certificado digital não encontrado." before reading
    // anything when no certificate is loaded.
    virtual QStringList getArquivosRegistroPAFNFCe(const QDateTime& inicio, const QDateTime& fim,
                                                   EnumFiltroOpcaoEstoque opcao, const QList<ProdutoDto>& produtos) = 0;
    // The month's sales identified by CPF/CNPJ, as above; `cpfCnpj` as typed, empty for all.
    virtual QStringList getArquivosVendasIdentificadasPeloCpfCnpjPAFNFCe(int ano, const QString& cpfCnpj, int mes) = 0;
    virtual QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> getRegistroS2MesaContaDeClienteAbertas() = 0;
    virtual QList<RegistroTransferenciasEntreMesasPAFNFCeDto> getRegistroTransferenciasEntreMesas() = 0;
    virtual RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto getRegistroZ2IdentificacaoEmpresaDesenvolvedora() = 0;
    virtual RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto getRegistroZ3IdentificacaoDoAplicativo() = 0;
};
