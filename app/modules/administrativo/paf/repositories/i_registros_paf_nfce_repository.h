#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_transferencias_entre_mesas_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/vendas_identificadas_pelo_cpf_cnpj_paf_nfce_dto.h"

// Reads, from the local database, what the PAF-NFC-e records carry. Every operation reads
// afresh and writes nothing; a failure throws. The readings of the lists give their records
// one at a time as the rows are read (`forEach…`), so a registry file of any size is written
// while it is read; a failure then comes after the records before it were given.
class IRegistrosPAFNFCeRepository {
public:
    template <typename Registro>
    using PorRegistro = std::function<void(const Registro&)>;

    virtual ~IRegistrosPAFNFCeRepository() = default;

    // Runs `leituras` with every reading of this repository in it on one snapshot of the
    // database, taken at its first reading: a file made of several readings is of one moment,
    // while the counter's sales go on being saved beside it.
    virtual void numaMesmaLeitura(const std::function<void()>& leituras) = 0;

    // Throws "Não foi possível obter os dados da empresa." without a company.
    virtual RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto getRegistroU1IdentificacaoEstabelecimento() = 0;
    virtual RegistroZ1IdentificacaoUsuarioPAFNFCeDto getRegistroZ1IdentificacaoUsuario() = 0;
    virtual RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto getRegistroZ2IdentificacaoEmpresaDesenvolvedora() = 0;
    virtual RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto getRegistroZ3IdentificacaoDoAplicativo() = 0;
    // Both ends of the period included.
    virtual void forEachRegistroA2TotalDiarioDeMeiosDePagamento(
        const QDateTime& inicio, const QDateTime& fim,
        const PorRegistro<RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto>& registro) = 0;
    // The catalogue read once, in the order of the products' codes, for both of its records:
    // each live product with a unit gives its P2 record to `p2`, then, when the stock option
    // takes it, its E2 record to `e2`. With `parcial`, only the products of those ids are in
    // stock (none: no E2 record); with `total`, every one. An empty reader is not given its
    // records, nor are they made.
    virtual void forEachRegistroP2EE2DoCatalogo(EnumFiltroOpcaoEstoque opcao, const QStringList& idsProdutos,
                                                const PorRegistro<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto>& p2,
                                                const PorRegistro<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto>& e2) = 0;
    void forEachRegistroP2RelacaoMercadoriasServicos(const PorRegistro<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto>& registro) {
        forEachRegistroP2EE2DoCatalogo(EnumFiltroOpcaoEstoque::total, {}, registro, {});
    }
    void forEachRegistroE2RelacaoMercadoriasEmEstoque(EnumFiltroOpcaoEstoque opcao, const QStringList& idsProdutos,
                                                      const PorRegistro<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto>& registro) {
        forEachRegistroP2EE2DoCatalogo(opcao, idsProdutos, {}, registro);
    }
    virtual void forEachRegistroS2MesaContaDeClienteAbertas(
        const PorRegistro<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>& registro) = 0;
    QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> getRegistroS2MesaContaDeClienteAbertas() {
        QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> registros;
        forEachRegistroS2MesaContaDeClienteAbertas(
            [&registros](const RegistroS2MesaContaDeClienteAbertasPAFNFCeDto& s2) { registros.append(s2); });
        return registros;
    }
    virtual void forEachRegistroS3ItensMesaContaDeClienteAbertas(
        const PorRegistro<RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto>& registro) = 0;
    virtual void forEachRegistroJ1NFCeEmitidas(const QDateTime& inicio, const QDateTime& fim,
                                               const PorRegistro<RegistroJ1NFCeEmitidaPeloPAFNFCeDto>& registro) = 0;
    virtual void forEachRegistroJ2DetalhesDaNFCeEmitidasEmContingencia(
        const QDateTime& inicio, const QDateTime& fim,
        const PorRegistro<RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto>& registro) = 0;
    // The month's buyers; `cpfCnpj` as typed (mask or not), empty for every identified buyer.
    virtual QList<RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto> getRegistroZ4TotalizacaoSaidasAoCpfCnpj(
        int ano, const QString& cpfCnpj, int mes) = 0;
    // The items moved into tables and accounts still open, one group per receiving one.
    virtual QList<RegistroTransferenciasEntreMesasPAFNFCeDto> getRegistroTransferenciasEntreMesas() = 0;
};
