#pragma once

#include <functional>

#include "app/modules/administrativo/paf/repositories/i_registros_paf_nfce_repository.h"

// The PAF-NFC-e readings on the read-only connection, so a long file never holds the counter.
class RegistroPAFNFCeRepository : public IRegistrosPAFNFCeRepository {
public:
    // What the records take from the application's state when they are built: the company's
    // CPF/CNPJ (the establishment's CNPJ; empty without company data) and the running version.
    struct Contexto {
        std::function<QString()> cnpjEstabelecimento;
        std::function<QString()> versaoAplicativo;
        std::function<QDateTime()> agora = [] { return QDateTime::currentDateTime(); };
    };
    explicit RegistroPAFNFCeRepository(Contexto contexto);

    RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto getRegistroU1IdentificacaoEstabelecimento() override;
    RegistroZ1IdentificacaoUsuarioPAFNFCeDto getRegistroZ1IdentificacaoUsuario() override;
    RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto getRegistroZ2IdentificacaoEmpresaDesenvolvedora() override;
    RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto getRegistroZ3IdentificacaoDoAplicativo() override;
    QList<RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto> getRegistroA2TotalDiarioDeMeiosDePagamento(
        const QDateTime& inicio, const QDateTime& fim) override;
    QList<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto> getRegistroP2RelacaoMercadoriasServicos() override;
    QList<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto> getRegistroE2RelacaoMercadoriasEmEstoque(
        EnumFiltroOpcaoEstoque opcao, const QStringList& idsProdutos) override;
    QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> getRegistroS2MesaContaDeClienteAbertas() override;
    QList<RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto> getRegistroS3ItensMesaContaDeClienteAbertas() override;
    QList<RegistroJ1NFCeEmitidaPeloPAFNFCeDto> getRegistroJ1NFCeEmitidas(const QDateTime& inicio,
                                                                         const QDateTime& fim) override;
    QList<RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto> getRegistroJ2DetalhesDaNFCeEmitidasEmContingencia(
        const QDateTime& inicio, const QDateTime& fim) override;
    QList<RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto> getRegistroZ4TotalizacaoSaidasAoCpfCnpj(
        int ano, const QString& cpfCnpj, int mes) override;
    QList<RegistroTransferenciasEntreMesasPAFNFCeDto> getRegistroTransferenciasEntreMesas() override;

    inline static const QString kNomeAplicativo = QStringLiteral("BELTRO");
    inline static const QString kArquiteturaBancoDados = QStringLiteral("Banco de dados interno");
    inline static const QString kArquiteturaImplantacao = QStringLiteral("PAF-NFC-e Local");

private:
    QString cnpj() const;

    Contexto contexto_;
};
