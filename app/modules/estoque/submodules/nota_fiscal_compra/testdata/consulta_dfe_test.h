#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/services/dfe_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/nfe_web_service_configuration/services/nfe_web_service_configuration_service.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/stand_ins/sefaz/sefaz_server.h"


// The recipient manifestation is another flow's: here it is only counted.
class ServicoContandoManifestacoes : public NotaFiscalCompraService {
public:
    using NotaFiscalCompraService::NotaFiscalCompraService;
    int manifestacoes = 0;

protected:
    void manifestarAposConsultaDFe() override { ++manifestacoes; }
};

// A company in São Paulo whose certificate the SEFAZ stand-in issued, homologation settings
// whose DF-e address is the stand-in's, on the real schema; the centralised base's double is
// there for the tests that switch the base on. Time runs on a manual clock, which the stand-in's
// hour between queries counts on too. Every test ends by asserting the stand-in found nothing
// wrong in any request (each distDFeInt is checked against its schema).
class ConsultaDfeTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        store.setAtivada(false);
        HttpClient::trustCertificateAuthorities(sefaz.certificateAuthorityPem());
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("dfeconfig"), QStringLiteral("config_dfe"));
            s.serveEntity(QStringLiteral("notaFiscalCompra"), QStringLiteral("nota_fiscal_compra"));
        });
        cadastrarEmpresaDoStandIn(sefaz, *dadosEmpresa, nfeConfig, kCsc);
        db()->execute("UPDATE nfe_web_service SET endereco_dfe_consulta = ? WHERE uf = 'SP' AND ambiente = 2",
                      {sefaz.url(SefazServico::DistribuicaoDFe)});
    }

    void TearDown() override {
        EXPECT_TRUE(sefaz.violations().isEmpty()) << sefaz.violations().join(u'\n').toStdString();
        SincronizacaoNuvemTest::TearDown();
    }

    NotaFiscalCompraService::ConsultaDfe consulta() {
        NotaFiscalCompraService::ConsultaDfe c;
        c.nfeConfig = nfeConfig;
        c.webServices = webServices;
        c.dfeConfig = dfeConfig;
        c.dadosEmpresa = [this] { return dadosEmpresa->get(); };
        c.certificado = [this]() -> std::optional<Certificate> {
            return Certificate::load(sefaz.certificadoEmpresa().pkcs12, sefaz.certificadoEmpresa().pkcs12Password);
        };
        c.operador = [] { return std::optional<OperadorSimple>(); };
        return c;
    }

    // The query's error, or the empty text when it ended without one.
    QString consultar() { return consultarCom(service); }
    QString consultarCom(NotaFiscalCompraService& servico) {
        try {
            servico.consultarDFe();
            return {};
        } catch (const std::exception& e) {
            return AppException::logTextOf(e);
        }
    }
    // The query after the hour SEFAZ wants between two series.
    QString consultarUmaHoraDepois() {
        relogio.advance(61 * 60 * 1000);
        return consultar();
    }

    DfeConfigDto estado() { return *dfeRepositorio->get(); }
    QList<NotaFiscalCompraDto> notas() { return notasRepositorio->getAll(); }
    QList<NotaFiscalCompraDto> notasDaChave(const QString& chave) {
        ReadOptions<NotaFiscalCompraDto> options;
        options.where = QStringLiteral("chave_acesso = ?");
        options.whereArgs = {chave};
        return notasRepositorio->getAll(options);
    }
    // The ultNSU each request sent, in order.
    QStringList nsusEnviados() {
        QStringList nsus;
        for (const QByteArray& mensagem : sefaz.mensagens(SefazServico::DistribuicaoDFe)) {
            const qsizetype inicio = mensagem.indexOf("<ultNSU>") + 8;
            nsus << QString::fromUtf8(mensagem.mid(inicio, mensagem.indexOf("</ultNSU>") - inicio));
        }
        return nsus;
    }
    QString logDfe() {
        const QStringList arquivos =
            QDir(WorkingFolder::path() + QStringLiteral("/logs")).entryList({QStringLiteral("*-dfe.txt")}, QDir::Files);
        if (arquivos.isEmpty()) return {};
        QFile arquivo(WorkingFolder::path() + QStringLiteral("/logs/") + arquivos.first());
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }

    inline static const QString kCsc = QStringLiteral("CSC-SEGREDO-0123456789");

    ManualClock relogio;
    SefazServer sefaz{SefazServer::Opcoes{.agora = [] { return Clock::current().now(); }}};
    std::shared_ptr<NfeConfigRepositoryLocal> nfeConfig = std::make_shared<NfeConfigRepositoryLocal>();
    std::shared_ptr<DadosEmpresaService> dadosEmpresa =
        std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
    std::shared_ptr<NFeWebServiceConfigurationService> webServices = std::make_shared<NFeWebServiceConfigurationService>(
        std::make_shared<NFeWebServiceConfigurationRepositoryLocal>(), dadosEmpresa);
    std::shared_ptr<DfeConfigRepositoryLocal> dfeRepositorio = std::make_shared<DfeConfigRepositoryLocal>();
    std::shared_ptr<DfeConfigService> dfeConfig =
        std::make_shared<DfeConfigService>(dfeRepositorio, std::make_shared<DfeConfigSincService>(dfeRepositorio));
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> notasRepositorio = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    ServicoContandoManifestacoes service{notasRepositorio, std::make_shared<EntradaRepositoryLocal>(),
                                         std::make_shared<ProdAjusteEstoqueRepositoryLocal>(),
                                         std::make_shared<NotaFiscalCompraSincService>(notasRepositorio, BuscaReferencia{}),
                                         consulta()};
};
