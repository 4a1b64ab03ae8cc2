#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_transferencias_entre_mesas_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/vendas_identificadas_pelo_cpf_cnpj_paf_nfce_dto.h"

// Reads, from the local database, what the PAF-NFC-e records carry. Every operation reads
// afresh and writes nothing; a failure throws and gives nothing partial.
class IRegistrosPAFNFCeRepository {
public:
    virtual ~IRegistrosPAFNFCeRepository() = default;

    // Throws "Não foi possível obter os dados da empresa." without a company.
    virtual RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto getRegistroU1IdentificacaoEstabelecimento() = 0;
    virtual RegistroZ1IdentificacaoUsuarioPAFNFCeDto getRegistroZ1IdentificacaoUsuario() = 0;
    virtual RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto getRegistroZ2IdentificacaoEmpresaDesenvolvedora() = 0;
    virtual RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto getRegistroZ3IdentificacaoDoAplicativo() = 0;
    // Both ends of the period included.
    virtual QList<RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto> getRegistroA2TotalDiarioDeMeiosDePagamento(
        const QDateTime& inicio, const QDateTime& fim) = 0;
    virtual QList<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto> getRegistroP2RelacaoMercadoriasServicos() = 0;
    // With `parcial`, only the products of those ids (none: no record); with `total`, every one.
    virtual QList<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto> getRegistroE2RelacaoMercadoriasEmEstoque(
        EnumFiltroOpcaoEstoque opcao, const QStringList& idsProdutos) = 0;
    virtual QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> getRegistroS2MesaContaDeClienteAbertas() = 0;
    virtual QList<RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto> getRegistroS3ItensMesaContaDeClienteAbertas() = 0;
    virtual QList<RegistroJ1NFCeEmitidaPeloPAFNFCeDto> getRegistroJ1NFCeEmitidas(const QDateTime& inicio,
                                                                                 const QDateTime& fim) = 0;
    virtual QList<RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto>
    getRegistroJ2DetalhesDaNFCeEmitidasEmContingencia(const QDateTime& inicio, const QDateTime& fim) = 0;
    // The month's buyers; `cpfCnpj` as typed (mask or not), empty for every identified buyer.
    virtual QList<RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto> getRegistroZ4TotalizacaoSaidasAoCpfCnpj(
        int ano, const QString& cpfCnpj, int mes) = 0;
    // The items moved into tables and accounts still open, one group per receiving one.
    virtual QList<RegistroTransferenciasEntreMesasPAFNFCeDto> getRegistroTransferenciasEntreMesas() = 0;
};
