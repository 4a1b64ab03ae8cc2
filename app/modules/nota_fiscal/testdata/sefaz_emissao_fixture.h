#pragma once

#include <gtest/gtest.h>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/nfe_web_service_configuration_service.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/produto/exceptions/produto_tributacao_exception.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/nfe_repository.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/responsavel_tecnico_de_teste.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"
#include "pkg_utils/http/http_client.h"
#include "testing/stand_ins/sefaz/sefaz_server.h"
#include "testing/build_folders.h"
#include "testing/test_deployment_settings.h"
#include "testing/xml_command_line_tools.h"

// A company in São Paulo whose certificate the SEFAZ stand-in issued, and its NF-e settings in
// homologation with that certificate and `csc`.
inline void cadastrarEmpresaDoStandIn(const SefazServer& sefaz, DadosEmpresaService& dadosEmpresa,
                                      std::shared_ptr<NfeConfigRepositoryLocal> nfeConfig, const QString& csc) {
    SQFLiteHelper().getDb()->execute("INSERT OR IGNORE INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) "
                                     "VALUES ('cid-sp', 3550308, 'São Paulo', 'SP')");
    DadosEmpresaDto empresa;
    empresa.base = BaseDtoFields();
    empresa.razaoSocial = QStringLiteral("Mercado Teste Ltda");
    empresa.nome = QStringLiteral("Mercado Teste");
    empresa.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    empresa.inscricaoEstadual = QStringLiteral("123456789012");
    CidadeDto cidade;
    cidade.base = BaseDtoFields{"cid-sp", {}, {}, {}};
    empresa.endereco.cidade = cidade;
    dadosEmpresa.saveOrUpdate(empresa);
    NfeConfigDto config;
    config.base = BaseDtoFields();
    const TestCertificate& certificado = sefaz.certificadoEmpresa();
    config.certificadoDigital = CertificadoDigitalDto{certificado.pkcs12Password, QDateTime::currentDateTime().addDays(300),
                                                      certificado.subject, certificado.pkcs12};
    config.versaoQrCode = EnumVersaoQrCode::versao2;
    config.idCsc = 1;
    config.csc = csc;
    config.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
    config.serieNfce = 1;
    config.serieNfe = 1;
    config.ambiente = EnumAmbiente::homologacao;
    config.nfcHabilitada = true;
    config.motivoCancelamentoNfce = QStringLiteral("Venda cancelada a pedido do cliente");
    config.justificativaContingenciaNfce = QStringLiteral("");
    NfeConfigService(nfeConfig).saveOrUpdate(config);
}

// A real SQLite file with the fiscal tables, a company in São Paulo whose certificate the SEFAZ
// stand-in issued, homologation settings, and the endpoint rows of São Paulo pointed at the
// stand-in. Every test ends by asserting the stand-in found nothing wrong in any request.
class SefazEmissaoTest : public DatabaseTest {
protected:
    // The limit a test that waits out an answer SEFAZ never gives sets (`limitarEspera`), the
    // answer held by the stand-in (`SefazRoteiro::retida`): only ever run out, so it can be short.
    // Every other request keeps the real limit, which no handshake of a starved machine comes
    // near; a short one there turned answered requests into time-outs under load.
    static constexpr int kLimiteCurtoMs = 1000;
    static void limitarEspera() { NFeRepository::setTempoLimiteMs(kLimiteCurtoMs); }

    void SetUp() override {
        TestDeploymentSettings::install();
        DatabaseTest::SetUp();
        HttpClient::trustCertificateAuthorities(sefaz.certificateAuthorityPem());
        cadastrarEmpresaDoStandIn(sefaz, *dadosEmpresa, nfeConfig, QStringLiteral("CSC-TESTE"));
        apontarParaStandIn(QStringLiteral("SP"));
    }

    void TearDown() override {
        EXPECT_TRUE(sefaz.violations().isEmpty()) << sefaz.violations().join(u'\n').toStdString();
        NFeRepository::setTempoLimiteMs(NFeRepository::kTempoLimitePadraoMs);
        DatabaseTest::TearDown();
    }

    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) {
            CidadeRepositoryLocal::create(b);
            DadosEmpresaRepositoryLocal().create(b);
            NfeConfigRepositoryLocal().create(b);
            NotaFiscalRepositoryLocal().create(b);
            NFeWebServiceConfigurationRepositoryLocal().create(b);
            NotaFiscalInutilizacaoRepositoryLocal().create(b);
            NcmConfigRepositoryLocal::create(b);
        }};
        s.triggerCreators = {[](Batch& b) { NfeConfigRepositoryLocal().createTrigger(b); }};
        return s;
    }

    // Every service of the state's homologation rows goes to the stand-in.
    void apontarParaStandIn(const QString& uf, bool comRetorno = true) {
        db()->execute("UPDATE nfe_web_service SET endereco_nfe_autorizacao = ?, endereco_nfe_ret_autorizacao = ?, "
                      "endereco_nfe_consulta = ?, endereco_nfe_recepcao_evento = ?, endereco_nfe_recepcao_evento_econf = ?, "
                      "endereco_nfe_inutilizacao = ? WHERE uf = ? AND ambiente = 2",
                      {sefaz.url(SefazServico::Autorizacao),
                       comRetorno ? QVariant(sefaz.url(SefazServico::RetAutorizacao)) : QVariant(),
                       sefaz.url(SefazServico::Consulta), sefaz.url(SefazServico::Evento), sefaz.url(SefazServico::Evento),
                       sefaz.url(SefazServico::Inutilizacao), uf});
    }

    // A signed NFC-e (or NF-e) batch of the company, number `numero` of series 1, as the sale
    // service hands it over; `itens` replaces its one item of 10.00 when given, `pagamentos` its
    // one payment of 10.00 in cash.
    NotaFiscalDto novaNota(qint64 numero, EnumModelo modelo = EnumModelo::NFCe, const QList<Det>& itens = {},
                           const std::optional<Pag>& pagamentos = std::nullopt) {
        Ide::Args ide = ideArgs();
        ide.nNF = QString::number(numero);
        ide.dhEmi = QDateTime::currentDateTime().addSecs(-60);
        const bool nfce = modelo == EnumModelo::NFCe;
        ide.mod = EnumModeloHelper::modelo(modelo);
        if (!nfce) ide.tpImp = QStringLiteral("1");
        NFe nfe;
        Ide grupoIde(ide);
        InfNFe::Args documento = documentArgs();
        if (!itens.isEmpty()) documento.det = itens;
        if (pagamentos) documento.pag = pagamentos;
        nfe.infNFe = InfNFe(grupoIde, documento);
        nfe.infNFe->infRespTec = infRespTecDeTeste();
        if (nfce) nfe.infNFeSupl = parsed<InfNFeSupl>(kSupl);
        nfe.signatureHelper = SignatureHelper(QStringLiteral("infNFe"), certificado());
        EnviNFe envi;
        envi.versao = QStringLiteral("4.00");
        envi.idLote = QString::number(numero);
        envi.indSinc = QStringLiteral("1");
        envi.nfe = {nfe};
        NotaFiscalDto nota;
        nota.autorizacao.xmlEnviado = envi.build().toXml();
        nota.chaveAcesso = nfe.infNFe->chaveAcesso();
        nota.cnf = ide.cNF;
        nota.serie = 1;
        nota.numero = numero;
        nota.dataHoraEmissao = ide.dhEmi;
        nota.valorTotal = 10;
        nota.situacao = EnumSituacaoNotaFiscal::naoEnviada;
        nota.modelo = modelo;
        nota.idDispositivo = BaseCentralizadaState::idDispositivo();
        return nota;
    }

    Certificate certificado() const {
        return Certificate::load(sefaz.certificadoEmpresa().pkcs12, sefaz.certificadoEmpresa().pkcs12Password);
    }

    NotaFiscalService servico(bool online = true) {
        NotaFiscalService::Opcoes opcoes;
        opcoes.online = [online] { return online; };
        opcoes.esperarConsultaLote = [] {};
        return NotaFiscalService(notas, nfeConfig, webServices, dadosEmpresa, inutilizacaoServico(online),
                                 std::make_shared<NcmConfigRepositoryLocal>(), opcoes);
    }

    std::shared_ptr<NotaFiscalInutilizacaoService> inutilizacaoServico(bool online = true) {
        return std::make_shared<NotaFiscalInutilizacaoService>(std::make_shared<NotaFiscalInutilizacaoRepositoryLocal>(),
                                                               dadosEmpresa, nfeConfig, webServices, notas,
                                                               [online] { return online; });
    }

    // A range of NFC-e numbers of series 1 to void, as the voiding page hands it over.
    static NotaFiscalInutilizacaoDto faixaInutilizacao(qint64 inicial, qint64 final) {
        NotaFiscalInutilizacaoDto faixa;
        faixa.base = BaseDtoFields{};
        faixa.numeracaoInicial = inicial;
        faixa.numeracaoFinal = final;
        faixa.modelo = EnumModelo::NFCe;
        faixa.serie = 1;
        faixa.justificativa = QStringLiteral("Numeração pulada por falha no sistema");
        faixa.dataInutilizacao = BaseDtoTime::now();
        faixa.idDispositivo = BaseCentralizadaState::idDispositivo();
        return faixa;
    }

    // The stored row of the document's key, or none.
    std::optional<NotaFiscalDto> armazenada(const QString& chave, bool deletadas = false) {
        ReadOptions<NotaFiscalDto> options;
        options.where = QStringLiteral("chave_acesso = ?");
        options.whereArgs = {chave};
        options.deleted = deletadas;
        const QList<NotaFiscalDto> rows = notas->getAll(options);
        if (rows.isEmpty()) return std::nullopt;
        return rows.first();
    }

    SefazServer sefaz;
    std::shared_ptr<NotaFiscalRepositoryLocal> notas = std::make_shared<NotaFiscalRepositoryLocal>();
    std::shared_ptr<NfeConfigRepositoryLocal> nfeConfig = std::make_shared<NfeConfigRepositoryLocal>();
    std::shared_ptr<DadosEmpresaService> dadosEmpresa =
        std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
    std::shared_ptr<NFeWebServiceConfigurationService> webServices = std::make_shared<NFeWebServiceConfigurationService>(
        std::make_shared<NFeWebServiceConfigurationRepositoryLocal>(), dadosEmpresa);
};
