/*
 * Declares the repository that reads PAF-NFC-e records from the database. What it needs beyond the
 * database comes in through Contexto as callbacks, so the values are fetched while a record is
 * built and not when the repository is made. The forEach methods stream records to a callback, the
 * get methods return them, and numaMesmaLeitura wraps several calls that must see the same data.
 */
#pragma once

#include <functional>

#include "app/modules/administrativo/paf/repositories/i_registros_paf_nfce_repository.h"

// The PAF-NFC-e readings on the read-only connection, so a long file never holds the counter.
class RegistroPAFNFCeRepository : public IRegistrosPAFNFCeRepository {
public:
    // What the records take from the application's state when they are built: the company's
    // CPF/CNPJ (the establishment's CNPJ; empty without company data) and the running version.
    struct Contexto {
        // May be left unset, as may versaoAplicativo; the record then carries an empty text. The
        // value is copied into the records as it comes, mask included.
        std::function<QString()> cnpjEstabelecimento;
        std::function<QString()> versaoAplicativo;
        // The clock behind the generation times in E2 and Z4. It has a default because it is
        // called without a check, so an empty function must not be put here; a fixed one makes
        // results repeatable.
        std::function<QDateTime()> agora = [] { return QDateTime::currentDateTime(); };
    };
    explicit RegistroPAFNFCeRepository(Contexto contexto);

    // The readings made inside the callback share one view of the database.
    void numaMesmaLeitura(const std::function<void()>& leituras) override;

    RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto getRegistroU1IdentificacaoEstabelecimento() override;
    RegistroZ1IdentificacaoUsuarioPAFNFCeDto getRegistroZ1IdentificacaoUsuario() override;
    RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto getRegistroZ2IdentificacaoEmpresaDesenvolvedora() override;
    RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto getRegistroZ3IdentificacaoDoAplicativo() override;
    void forEachRegistroA2TotalDiarioDeMeiosDePagamento(
        const QDateTime& inicio, const QDateTime& fim,
        const PorRegistro<RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto>& registro) override;
    // An empty p2 or e2 means that record is not wanted; idsProdutos counts only when the option
    // is parcial.
    void forEachRegistroP2EE2DoCatalogo(EnumFiltroOpcaoEstoque opcao, const QStringList& idsProdutos,
                                        const PorRegistro<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto>& p2,
                                        const PorRegistro<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto>& e2) override;
    void forEachRegistroS2MesaContaDeClienteAbertas(
        const PorRegistro<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>& registro) override;
    void forEachRegistroS3ItensMesaContaDeClienteAbertas(
        const PorRegistro<RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto>& registro) override;
    void forEachRegistroJ1NFCeEmitidas(const QDateTime& inicio, const QDateTime& fim,
                                       const PorRegistro<RegistroJ1NFCeEmitidaPeloPAFNFCeDto>& registro) override;
    void forEachRegistroJ2DetalhesDaNFCeEmitidasEmContingencia(
        const QDateTime& inicio, const QDateTime& fim,
        const PorRegistro<RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto>& registro) override;
    // An empty cpfCnpj asks for every identified buyer of the month; mes runs from 1 to 12.
    QList<RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto> getRegistroZ4TotalizacaoSaidasAoCpfCnpj(
        int ano, const QString& cpfCnpj, int mes) override;
    QList<RegistroTransferenciasEntreMesasPAFNFCeDto> getRegistroTransferenciasEntreMesas() override;

    // These three texts go into Z3 as they stand.
    inline static const QString kNomeAplicativo = QStringLiteral("BELTRO");
    inline static const QString kArquiteturaBancoDados = QStringLiteral("Banco de dados interno");
    inline static const QString kArquiteturaImplantacao = QStringLiteral("PAF-NFC-e Local");

private:
    // The callback's value, or an empty text when it is unset.
    QString cnpj() const;

    Contexto contexto_;
};
