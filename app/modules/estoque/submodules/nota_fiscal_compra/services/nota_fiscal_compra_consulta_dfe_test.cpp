#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "app/modules/estoque/submodules/nota_fiscal_compra/exceptions/dfe_error.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/consulta_dfe_test.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/documentos_dfe.h"
#include "app/shared/utils/coleta_dados.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"

namespace nota_fiscal_compra_consulta_dfe_test {

using namespace documentos_dfe;

// A series from NSU 0 over 120 documents asks three times (50, 50, 20) and ends without error
// at 120/120, the next series an hour on. Then nothing after the NSU is the usual end (137),
// with its status and NSUs in the error; asked again within the hour SEFAZ refuses (656) and
// the state starts over from NSU 0, whose series finds every document stored already.
TEST_F(ConsultaDfeTest, ASeriesFromTheStartAsksUntilSefazHasNoMore) {
    for (int n = 1; n <= 120; ++n) sefaz.publicarDfe(kSchemaResumo, resumo(chave(n)));

    EXPECT_EQ(consultar(), QString());
    EXPECT_EQ(nsusEnviados(), (QStringList{"000000000000000", "000000000000050", "000000000000100"}));
    EXPECT_EQ(estado().ultNSU, 120);
    EXPECT_EQ(estado().maxNSU, 120);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));
    EXPECT_EQ(notas().size(), 120);
    for (const NotaFiscalCompraDto& nota : notas()) {
        EXPECT_EQ(nota.situacao, EnumSituacaoNotaFiscalCompra::aguardandoXml);
        EXPECT_FALSE(nota.manifestacaoRealizada);
    }
    EXPECT_EQ(service.manifestacoes, 1);
    EXPECT_TRUE(logDfe().isEmpty()) << "a query that ends well leaves no log";

    try {
        relogio.advance(61 * 60 * 1000);
        service.consultarDFe();
        FAIL() << "nothing after 120";
    } catch (const DFeError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("137 - Nenhum documento localizado"));
        EXPECT_EQ(e.detalhes(), QStringLiteral("UltNSU consultado: 120\nMaxNSU: 120\nUltNSU: 120"));
    }
    EXPECT_EQ(estado().ultNSU, 120);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));
    EXPECT_TRUE(logDfe().contains(QStringLiteral("DFeError: 137 - Nenhum documento localizado\n"
                                                  "UltNSU consultado: 120\nMaxNSU: 120\nUltNSU: 120\n"
                                                  "------\nInicio da consulta de DFe\n------\n"
                                                  "Consultou na SEFAZ (1) vezes:\nDados do envio da consulta:\n"
                                                  "  UltNSU: 120\n  MaxNSU: 120\n----\nDados do retorno da consulta:\n"
                                                  "  CStat: 137\n  XMotivo: Nenhum documento localizado\n"
                                                  "  UltNSU: 000000000000120\n  MaxNSU: 000000000000120\n"
                                                  "-----------------------------\n"
                                                  "Nenhum documento localizado para o NSU informado")))
        << logDfe().toStdString();

    relogio.advance(10 * 60 * 1000);
    EXPECT_EQ(consultar(), QStringLiteral("DFeError: 656 - Rejeição: Consumo Indevido\n"
                                          "UltNSU consultado: 120\nMaxNSU: 120\nUltNSU: 120"));
    EXPECT_EQ(estado().ultNSU, 0);
    EXPECT_EQ(estado().maxNSU, 120);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));

    EXPECT_EQ(consultarUmaHoraDepois(), QString());
    EXPECT_EQ(notas().size(), 120);
    EXPECT_EQ(estado().ultNSU, 120);
    EXPECT_EQ(service.manifestacoes, 4);
}

// One reply stores at most one record per access key, and only the issuer's sales to the shop:
// a summary and the full document become one invoice with the document's own bytes, a summary
// cancelled in the same reply nothing, a summary or document of tpNF 0 nothing.
TEST_F(ConsultaDfeTest, OneReplyStoresOneRecordPerKeyOfTheIssuersSales) {
    struct Caso {
        const char* nome;
        QList<std::pair<QString, QByteArray>> documentos;
        int registros;
        EnumSituacaoNotaFiscalCompra situacao;
    };
    int numero = 0;
    for (const Caso& caso : std::vector<Caso>{
             {"summary then full", {{kSchemaResumo, resumo(chave(1))}, {kSchemaCompleto, completo(chave(1))}}, 1,
              EnumSituacaoNotaFiscalCompra::entradaPendente},
             {"full then summary", {{kSchemaCompleto, completo(chave(2))}, {kSchemaResumo, resumo(chave(2))}}, 1,
              EnumSituacaoNotaFiscalCompra::entradaPendente},
             {"two summaries", {{kSchemaResumo, resumo(chave(3))}, {kSchemaResumo, resumo(chave(3))}}, 1,
              EnumSituacaoNotaFiscalCompra::aguardandoXml},
             {"two full documents", {{kSchemaCompleto, completo(chave(4))}, {kSchemaCompleto, completo(chave(4))}}, 1,
              EnumSituacaoNotaFiscalCompra::entradaPendente},
             {"summary cancelled", {{kSchemaResumo, resumo(chave(5))}, {kSchemaEvento, evento(chave(5))}}, 0, {}},
             {"summary of another event", {{kSchemaResumo, resumo(chave(6))}, {kSchemaEvento, evento(chave(6), "210210")}}, 1,
              EnumSituacaoNotaFiscalCompra::aguardandoXml},
             {"summary of tpNF 0", {{kSchemaResumo, resumo(chave(7), QStringLiteral("0"))}}, 0, {}},
             {"full document of tpNF 0", {{kSchemaCompleto, completo(chave(8), QStringLiteral("0"))}}, 0, {}},
         }) {
        SCOPED_TRACE(caso.nome);
        ++numero;
        for (const auto& [schema, xml] : caso.documentos) sefaz.publicarDfe(schema, xml);
        EXPECT_EQ(consultarUmaHoraDepois(), QString());
        const QList<NotaFiscalCompraDto> daChave = notasDaChave(chave(numero));
        ASSERT_EQ(daChave.size(), caso.registros);
        if (daChave.isEmpty()) continue;
        EXPECT_EQ(daChave.first().situacao, caso.situacao);
        if (caso.situacao == EnumSituacaoNotaFiscalCompra::entradaPendente)
            EXPECT_EQ(daChave.first().descompactarZipXml(), completo(chave(numero))) << "the document's bytes, never rebuilt";
    }
}

// A full document of an invoice known by its summary fills that record: same id, its XML,
// "Entrada pendente", manifested.
TEST_F(ConsultaDfeTest, AFullDocumentFillsTheInvoiceWaitingForIt) {
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(9)));
    EXPECT_EQ(consultar(), QString());
    const NotaFiscalCompraDto resumida = notasDaChave(chave(9)).value(0);
    ASSERT_EQ(resumida.situacao, EnumSituacaoNotaFiscalCompra::aguardandoXml);

    sefaz.publicarDfe(kSchemaCompleto, completo(chave(9)));
    EXPECT_EQ(consultarUmaHoraDepois(), QString());
    const QList<NotaFiscalCompraDto> daChave = notasDaChave(chave(9));
    ASSERT_EQ(daChave.size(), 1);
    EXPECT_EQ(daChave.first().base->id, resumida.base->id);
    EXPECT_EQ(daChave.first().situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_TRUE(daChave.first().manifestacaoRealizada);
    EXPECT_EQ(daChave.first().descompactarZipXml(), completo(chave(9)));

    // A second full document of it later changes nothing.
    sefaz.publicarDfe(kSchemaCompleto, completo(chave(9)));
    EXPECT_EQ(consultarUmaHoraDepois(), QString());
    EXPECT_EQ(notasDaChave(chave(9)).value(0).base->dataHoraUltimaAlteracao, daChave.first().base->dataHoraUltimaAlteracao);
}

// A reply whose invoices cannot be stored leaves the state at NSU 0 with the next series an
// hour on; the failure is logged with the query's log, free of the certificate and its
// secrets, and the manifestation still runs.
TEST_F(ConsultaDfeTest, AStoringFailureStartsTheStateOverAndIsLogged) {
    // A stored invoice whose key differs only by a space: not found by its exact key, refused by
    // the table's trigger.
    db()->execute("INSERT INTO nota_fiscal_compra (id_nota_fiscal_compra, data_hora_criado, nome_fornecedor, "
                  "cpf_cnpj_fornecedor, chave_acesso, serie, numero, data_hora_emissao, situacao, valor_total, "
                  "manifestacao_realizada) VALUES ('antiga', '2026-01-01T10:00:00.000', 'F', '1', ?, 1, 1, "
                  "'2026-01-01T10:00:00.000', 1, 1, 0)",
                  {QStringLiteral(" ") + chave(10)});
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(11)));
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(10)));

    EXPECT_EQ(consultar(), QStringLiteral("Nota fiscal já importada."));
    EXPECT_EQ(estado().ultNSU, 0);
    EXPECT_EQ(estado().maxNSU, 0);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));
    EXPECT_TRUE(notasDaChave(chave(11)).isEmpty()) << "the reply is stored whole or not at all";
    EXPECT_EQ(service.manifestacoes, 1);

    const QString log = logDfe();
    EXPECT_TRUE(log.contains(QStringLiteral("Nota fiscal já importada.\n------\nInicio da consulta de DFe")));
    EXPECT_TRUE(log.contains(QStringLiteral("Documentos localizados: 2\nDocumentos resNFeSchema: 2\n"
                                            "Documentos procNFeSchema: 0\nDocumentos resEventoSchema: 0")));
    for (const QString& segredo : {sefaz.certificadoEmpresa().pkcs12Password, kCsc,
                                   QString::fromLatin1(sefaz.certificadoEmpresa().pkcs12.toBase64().left(40))})
        EXPECT_FALSE(log.contains(segredo)) << segredo.toStdString();
}

// A document no invoice can be built from is left out, with its NSU and schema in the DF-e log:
// the invoices around it are stored and the state moves past it, so that no later series stops
// at it again. The operator hears of no error.
TEST_F(ConsultaDfeTest, ADocumentNoInvoiceCanBeBuiltFromIsSkippedAndLogged) {
    const auto sem = [](QByteArray xml, const char* trecho) { return xml.replace(trecho, ""); };
    struct Caso {
        const char* nome;
        QString schema;
        QByteArray xml;
        const char* erro;
    };
    int numero = 60;
    for (const Caso& caso : std::vector<Caso>{
             {"summary with a 43-character key", kSchemaResumo, resumo(chave(61).left(43)),
              "A chave de acesso deve ter 44 caracteres."},
             {"summary without its total", kSchemaResumo, sem(resumo(chave(64)), "<vNF>1480.80</vNF>"),
              "Não foi possível obter o valor total."},
             {"full document without its total", kSchemaCompleto, sem(completo(chave(67)), "<vNF>1480.80</vNF>"),
              "Não foi possível obter o valor total."},
         }) {
        SCOPED_TRACE(caso.nome);
        const int antes = numero;
        sefaz.publicarDfe(kSchemaResumo, resumo(chave(antes)));
        const qint64 nsuRuim = sefaz.publicarDfe(caso.schema, caso.xml);
        const qint64 ultimo = sefaz.publicarDfe(kSchemaResumo, resumo(chave(antes + 2)));
        numero += 3;

        EXPECT_EQ(consultarUmaHoraDepois(), QString());
        EXPECT_EQ(notasDaChave(chave(antes)).size(), 1);
        EXPECT_TRUE(notasDaChave(chave(antes + 1)).isEmpty());
        EXPECT_EQ(notasDaChave(chave(antes + 2)).size(), 1);
        EXPECT_EQ(estado().ultNSU, ultimo);
        EXPECT_EQ(estado().maxNSU, ultimo);
        EXPECT_TRUE(logDfe().contains(QStringLiteral("Documento do NSU %1 (%2) ignorado: %3")
                                          .arg(nsuRuim)
                                          .arg(caso.schema, QString::fromUtf8(caso.erro))))
            << logDfe().toStdString();
    }
}

// A document SEFAZ holds spoiled (content that is not Base64, that inflates past 64 MiB or to
// text that is not well-formed XML) is left out, with its NSU, schema and reason in the DF-e log
// and never its content: the documents beside it in the same reply are stored and the state
// moves past it, so that no later series meets it again. The operator hears of no error.
TEST_F(ConsultaDfeTest, ASpoiledDocumentIsSkippedAndTheOthersOfItsReplyStored) {
    struct Caso {
        const char* nome;
        DocumentoDfeEstragado estrago;
        const char* motivo;
    };
    int numero = 20;
    for (const Caso& caso : std::vector<Caso>{
             {"not Base64", DocumentoDfeEstragado::base64Invalido, "O conteúdo do documento distribuído não está em base64."},
             // Past what is left of the reply's allowance after the document before it.
             {"past 64 MiB", DocumentoDfeEstragado::acimaDe64MiB,
              "Os documentos descompactados da resposta passam de 64 MiB e não foram lidos."},
             {"not well-formed XML", DocumentoDfeEstragado::xmlMalFormado, "XML inválido: "},
         }) {
        SCOPED_TRACE(caso.nome);
        const int antes = ++numero;
        sefaz.publicarDfe(kSchemaResumo, resumo(chave(antes)));
        const qint64 nsuRuim = sefaz.publicarDfe(kSchemaResumo, caso.estrago);
        const qint64 ultimo = sefaz.publicarDfe(kSchemaResumo, resumo(chave(++numero)));

        EXPECT_EQ(consultarUmaHoraDepois(), QString());
        EXPECT_EQ(notasDaChave(chave(antes)).size(), 1);
        EXPECT_EQ(notasDaChave(chave(numero)).size(), 1);
        EXPECT_EQ(estado().ultNSU, ultimo);
        EXPECT_EQ(estado().maxNSU, ultimo);
        const QString linha = QStringLiteral("Documento do NSU %1 (%2) ignorado: %3")
                                  .arg(nsuRuim)
                                  .arg(kSchemaResumo, QString::fromUtf8(caso.motivo));
        EXPECT_TRUE(logDfe().contains(linha)) << logDfe().toStdString();
        EXPECT_FALSE(logDfe().contains(QStringLiteral("chNFe"))) << "never the document's content";

        // The next series asks after it and finds nothing more.
        EXPECT_EQ(consultarUmaHoraDepois(), QStringLiteral("DFeError: 137 - Nenhum documento localizado\n"
                                                           "UltNSU consultado: %1\nMaxNSU: %1\nUltNSU: %1")
                                                .arg(ultimo));
    }
}

// A reply holds up to fifty documents, each as large as an NF-e SEFAZ authorises: fifty of
// 400 KB that do not compress come to a page of about 20 MB, past what an ordinary answer may
// hold. It is stored whole and the series goes on.
TEST_F(ConsultaDfeTest, AReplyOfFiftyLargeDocumentsIsStoredWhole) {
    QRandomGenerator aleatorio(2027);
    QByteArray primeiro;
    for (int n = 1; n <= 50; ++n) {
        std::vector<quint32> ruido(75 * 1024);
        aleatorio.fillRange(ruido.data(), qsizetype(ruido.size()));
        const QByteArray texto = QByteArray(reinterpret_cast<const char*>(ruido.data()), qsizetype(ruido.size() * 4)).toBase64();
        QByteArray xml = completo(chave(n));
        xml.replace("</nfeProc>", "<!-- " + texto + " --></nfeProc>");
        if (n == 1) primeiro = xml;
        sefaz.publicarDfe(kSchemaCompleto, xml);
    }
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(51)));

    EXPECT_EQ(consultar(), QString());
    EXPECT_EQ(nsusEnviados(), (QStringList{"000000000000000", "000000000000050"}));
    EXPECT_EQ(notas().size(), 51);
    EXPECT_EQ(estado().ultNSU, 51);
    EXPECT_EQ(notasDaChave(chave(1)).value(0).descompactarZipXml(), primeiro);
}

// A reply that cannot be read itself (no ultNSU, no reply element, a proxy's page in SEFAZ's
// place, a body cut short) stores nothing and fails through the same path, keeping the NSU. One
// that came whole may have been a query SEFAZ counted: the next one waits the hour, from the
// same NSU, so that the operator's retry is not refused as undue use. A connection lost midway
// leaves the time as it was.
TEST_F(ConsultaDfeTest, AnUnreadableReplyStoresNothingAndKeepsTheNsu) {
    struct Caso {
        const char* nome;
        std::function<void(SefazServer&)> estragar;
        const char* erro;
        bool respondida;
    };
    int numero = 80;
    for (const Caso& caso : std::vector<Caso>{
             {"no ultNSU", [](SefazServer& s) { s.falharProximaDistribuicao(FalhaDistribuicaoDfe::semUltNsu); },
              "A resposta da SEFAZ à consulta de DF-e não informou o UltNSU.", true},
             {"no reply element",
              [](SefazServer& s) { s.roteirizar(SefazServico::DistribuicaoDFe, SefazRoteiro{.semElementoResposta = true}); },
              "Elemento retDistDFeInt não encontrado na resposta da SEFAZ.", true},
             {"a proxy's page",
              [](SefazServer& s) {
                  s.roteirizar(SefazServico::DistribuicaoDFe,
                               SefazRoteiro{.paginaNaoSoap = "<!DOCTYPE html><html><head><meta charset=utf-8><title>Bloqueado</title>"
                                                               "</head><body><p>Acesso bloqueado pelo proxy<br></body></html>"});
              },
              "Elemento retDistDFeInt não encontrado na resposta da SEFAZ.", true},
             {"cut body",
              [](SefazServer& s) {
                  SefazRoteiro roteiro;
                  roteiro.cortarCorpo = true;
                  s.roteirizar(SefazServico::DistribuicaoDFe, roteiro);
              },
              "", false},
         }) {
        SCOPED_TRACE(caso.nome);
        const int manifestacoes = service.manifestacoes;
        const std::optional<DfeConfigDto> antes = dfeRepositorio->get();
        sefaz.publicarDfe(kSchemaResumo, resumo(chave(++numero)));
        caso.estragar(sefaz);
        const QString erro = consultarUmaHoraDepois();
        EXPECT_FALSE(erro.isEmpty());
        if (*caso.erro) EXPECT_EQ(erro, QString::fromUtf8(caso.erro));
        EXPECT_TRUE(notas().isEmpty());
        EXPECT_EQ(estado().ultNSU, antes ? antes->ultNSU : 0);
        if (caso.respondida) {
            EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));
        } else {
            ASSERT_TRUE(antes) << "a case before this one left the state";
            EXPECT_EQ(estado().dataHoraProximaConsulta, antes->dataHoraProximaConsulta);
        }
        EXPECT_EQ(service.manifestacoes, manifestacoes + 1);
        EXPECT_TRUE(logDfe().contains(erro));
        // What the stand-in holds goes out whole to the next query.
        sefaz.roteirizar(SefazServico::DistribuicaoDFe, QStringLiteral("137"));
        consultarUmaHoraDepois();
    }
}

// A reply with documents whose ultNSU stays where the query asked, while SEFAZ reports more,
// ends the series there: its documents stored, the state saved with the next query an hour on,
// no error for the operator and the reason in the DF-e log. Asking the same NSU again at once
// would be refused as undue use and send the series back to NSU 0.
TEST_F(ConsultaDfeTest, AReplyThatDoesNotMoveTheNsuForwardEndsTheSeries) {
    for (int n = 50; n < 53; ++n) sefaz.publicarDfe(kSchemaResumo, resumo(chave(n)));
    sefaz.falharProximaDistribuicao(FalhaDistribuicaoDfe::ultNsuParado);

    EXPECT_EQ(consultar(), QString());
    EXPECT_EQ(nsusEnviados(), QStringList{"000000000000000"});
    EXPECT_EQ(notas().size(), 3);
    EXPECT_EQ(estado().ultNSU, 0);
    EXPECT_EQ(estado().maxNSU, 3);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));
    EXPECT_EQ(service.manifestacoes, 1);
    EXPECT_TRUE(logDfe().contains(QStringLiteral("UltNSU 0 não avançou"))) << logDfe().toStdString();

    EXPECT_EQ(consultarUmaHoraDepois(), QString());
    EXPECT_EQ(estado().ultNSU, 3);
    EXPECT_EQ(notas().size(), 3);
}

// A 137 whose ultNSU stays where the query asked, while SEFAZ reports more, ends the series as an
// ordinary 137 does: the state saved with the next query an hour on and the 137 raised. Asking
// the same NSU again at once would be refused as undue use and send the series back to NSU 0;
// the series an hour on asks it again and goes on.
TEST_F(ConsultaDfeTest, ANothingFoundThatDoesNotMoveTheNsuForwardEndsTheSeries) {
    for (int n = 70; n < 73; ++n) sefaz.publicarDfe(kSchemaResumo, resumo(chave(n)));
    EXPECT_EQ(consultar(), QString());
    for (int n = 73; n < 76; ++n) sefaz.publicarDfe(kSchemaResumo, resumo(chave(n)));
    sefaz.roteirizar(SefazServico::DistribuicaoDFe, QStringLiteral("137"));
    sefaz.falharProximaDistribuicao(FalhaDistribuicaoDfe::ultNsuParado);

    EXPECT_EQ(consultarUmaHoraDepois(), QStringLiteral("DFeError: 137 - Nenhum documento localizado\n"
                                                       "UltNSU consultado: 3\nMaxNSU: 6\nUltNSU: 3"));
    EXPECT_EQ(nsusEnviados().mid(1), QStringList{"000000000000003"});
    EXPECT_EQ(estado().ultNSU, 3);
    EXPECT_EQ(estado().maxNSU, 6);
    EXPECT_EQ(estado().dataHoraProximaConsulta, relogio.now().addSecs(60 * 60));
    EXPECT_EQ(service.manifestacoes, 2);

    EXPECT_EQ(consultarUmaHoraDepois(), QString());
    EXPECT_EQ(estado().ultNSU, 6);
    EXPECT_EQ(notas().size(), 6);
}

// While the centralised base is active, a query another device made within the hour stops this
// one before SEFAZ hears of it; the manifestation still runs and the refusal is logged. Once
// the hour has passed the shared state is the one the series starts from and leaves.
TEST_F(ConsultaDfeTest, AnotherDevicesQueryWithinTheHourStopsItBeforeAnyRequest) {
    store.setAtivada(true);
    base.withStore([](FakeCentralizedBaseStore& s) { s.setDfeConsultadaPorOutroDispositivo(10); });
    EXPECT_EQ(consultar(), QStringLiteral("Não é possível consultar no momento pois outro dispositivo já realizou a consulta."));
    EXPECT_TRUE(sefaz.mensagens(SefazServico::DistribuicaoDFe).isEmpty());
    EXPECT_EQ(service.manifestacoes, 1);
    EXPECT_TRUE(logDfe().contains(QStringLiteral("Não é possível consultar no momento")));

    sefaz.publicarDfe(kSchemaResumo, resumo(chave(30)));
    base.withStore([](FakeCentralizedBaseStore& s) { s.setDfeConsultadaPorOutroDispositivo(61); });
    EXPECT_EQ(consultar(), QString());
    std::vector<Json> estados;
    std::vector<Json> guardadas;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        estados = s.records(QStringLiteral("dfeconfig"));
        guardadas = s.records(QStringLiteral("notaFiscalCompra"));
    });
    ASSERT_EQ(estados.size(), 1u);
    EXPECT_EQ(estados.front().at("ultNSU").get<qint64>(), 1);
    ASSERT_EQ(guardadas.size(), 1u);
    EXPECT_EQ(estado().ultNSU, 1);
    EXPECT_EQ(notasDaChave(chave(30)).size(), 1);
}

// What the query needs is checked in order before anything is asked of SEFAZ: the company, the
// fiscal settings, the endpoint of its state and the certificate. A company document that is
// neither a CPF nor a CNPJ cannot make the query. Each refusal still ends in the manifestation.
TEST_F(ConsultaDfeTest, WhatTheQueryNeedsIsCheckedBeforeAnyRequest) {
    struct Caso {
        const char* nome;
        std::function<void(NotaFiscalCompraService::ConsultaDfe&)> preparar;
        const char* erro;
    };
    for (const Caso& caso : std::vector<Caso>{
             {"no company", [](auto& c) { c.dadosEmpresa = [] { return std::optional<DadosEmpresaDto>(); }; },
              "Os dados da empresa não foram cadastrados."},
             {"no fiscal settings", [this](auto&) { db()->execute("UPDATE config_nfe SET data_hora_deletado = '2026-01-01'"); },
              "As configurações da nota fiscal não foram cadastradas."},
             {"no endpoint", [this](auto&) { db()->execute("UPDATE nfe_web_service SET uf = 'XX' WHERE uf = 'SP' AND modelo = '55'"); },
              "As configurações do DF-e não foram encontradas."},
             {"no certificate", [](auto& c) { c.certificado = [] { return std::optional<Certificate>(); }; },
              "O certificado digital não foi selecionado."},
             {"neither CPF nor CNPJ",
              [this](auto& c) {
                  c.dadosEmpresa = [this] {
                      std::optional<DadosEmpresaDto> empresa = dadosEmpresa->get();
                      empresa->cpfCnpj = QStringLiteral("1234567890");
                      return empresa;
                  };
              },
              ""},
         }) {
        SCOPED_TRACE(caso.nome);
        NotaFiscalCompraService::ConsultaDfe dependencias = consulta();
        caso.preparar(dependencias);
        ServicoContandoManifestacoes servico{notasRepositorio, std::make_shared<EntradaRepositoryLocal>(),
                                             std::make_shared<ProdAjusteEstoqueRepositoryLocal>(), nullptr, dependencias};
        try {
            servico.consultarDFe();
            ADD_FAILURE() << "refused";
        } catch (const AppException& e) {
            if (*caso.erro) EXPECT_EQ(e.message(), QString::fromUtf8(caso.erro));
        }
        db()->execute("UPDATE config_nfe SET data_hora_deletado = NULL");
        db()->execute("UPDATE nfe_web_service SET uf = 'SP' WHERE uf = 'XX'");
        EXPECT_EQ(servico.manifestacoes, 1);
        EXPECT_TRUE(sefaz.mensagens(SefazServico::DistribuicaoDFe).isEmpty());
    }
}

// A series that ends well is reported as the usage event "Consulta DFe" with the documents it
// brought; one that fails as the error event "Consulta DFe" with its error and the query's log,
// and so is a document a series leaves out.
TEST_F(ConsultaDfeTest, EachQueryIsReportedToTheUsageService) {
    using json = nlohmann::ordered_json;
    OskelApiServer uso;
    HttpClient::trustCertificateAuthorities(uso.certificateAuthorityPem());
    ScopedEnvironmentVariable endereco{ColetaDados::kBaseUrlSetting};
    ScopedEnvironmentVariable chaveUso{ColetaDados::kChaveSetting};
    endereco.set(uso.usageUrl().toUtf8());
    chaveUso.set(OskelApiServer::kUsageKey);
    uso.serveUsageReports();
    const auto doEvento = [&uso](const char* caminho) {
        QList<json> corpos;
        for (const auto& pedido : uso.usageRequestsTo(QString::fromLatin1(caminho))) {
            const json corpo = json::parse(pedido.body.toStdString());
            if (corpo.at("evento") == "Consulta DFe") corpos << corpo;
        }
        return corpos;
    };

    for (int n = 40; n < 43; ++n) sefaz.publicarDfe(kSchemaResumo, resumo(chave(n)));
    EXPECT_EQ(consultar(), QString());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !doEvento("Main/Inserir").isEmpty(); }));
    EXPECT_EQ(doEvento("Main/Inserir").first().at("detalhe").at("quantidadeNotas"), 3);

    const QString erro = consultarUmaHoraDepois();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !doEvento("Main/Erro").isEmpty(); }));
    const json relato = doEvento("Main/Erro").first();
    EXPECT_EQ(QString::fromStdString(relato.at("erro").get<std::string>()), erro);
    const QString log = QString::fromStdString(relato.at("detalhe").at("log").get<std::string>());
    EXPECT_TRUE(log.startsWith(QStringLiteral("------\nInicio da consulta de DFe\n------"))) << log.toStdString();
    EXPECT_EQ(doEvento("Main/Inserir").size(), 1) << "a failed query is no usage event";

    // A document the series left out is reported as an error of its own; the series went on.
    const qint64 nsuRuim = sefaz.publicarDfe(kSchemaResumo, resumo(chave(43).left(43)));
    EXPECT_EQ(consultarUmaHoraDepois(), QString());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return doEvento("Main/Erro").size() == 2; }));
    EXPECT_EQ(QString::fromStdString(doEvento("Main/Erro").last().at("erro").get<std::string>()),
              QStringLiteral("Documento do NSU %1 (%2) ignorado: A chave de acesso deve ter 44 caracteres.")
                  .arg(nsuRuim)
                  .arg(kSchemaResumo));
}

// The query's last step acknowledges what it stored as a summary at the national reception; SEFAZ
// then hands out that invoice's document, which the series an hour later writes into the same
// record: its XML, "Entrada pendente", and no second acknowledgement.
TEST_F(ConsultaDfeTest, TheAcknowledgementAtTheSeriesEndBringsTheDocumentTheNextSeriesFillsIn) {
    db()->execute("UPDATE nfe_web_service SET endereco_dfe_recepcao = ? WHERE uf = 'SP' AND ambiente = 2 AND modelo = '55'",
                  {sefaz.url(SefazServico::RecepcaoEventoAN)});
    sefaz.aoRegistrarCiencia([this](const QString& chaveCiente) { sefaz.publicarDfe(kSchemaCompleto, completo(chaveCiente)); });
    NotaFiscalCompraService comManifestacao{notasRepositorio, std::make_shared<EntradaRepositoryLocal>(),
                                            std::make_shared<ProdAjusteEstoqueRepositoryLocal>(),
                                            std::make_shared<NotaFiscalCompraSincService>(notasRepositorio, BuscaReferencia{}),
                                            consulta()};
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(60)));

    EXPECT_EQ(consultarCom(comManifestacao), QString());
    const QList<NotaFiscalCompraDto> resumida = notasDaChave(chave(60));
    ASSERT_EQ(resumida.size(), 1);
    EXPECT_EQ(resumida.first().situacao, EnumSituacaoNotaFiscalCompra::aguardandoXml);
    EXPECT_TRUE(resumida.first().manifestacaoRealizada);
    EXPECT_EQ(sefaz.manifestacoes(chave(60)), QStringList{QStringLiteral("210210")});

    relogio.advance(61 * 60 * 1000);
    EXPECT_EQ(consultarCom(comManifestacao), QString());
    const QList<NotaFiscalCompraDto> preenchida = notasDaChave(chave(60));
    ASSERT_EQ(preenchida.size(), 1);
    EXPECT_EQ(preenchida.first().base->id, resumida.first().base->id);
    EXPECT_EQ(preenchida.first().situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_TRUE(preenchida.first().manifestacaoRealizada);
    EXPECT_EQ(preenchida.first().descompactarZipXml(), completo(chave(60)));
    EXPECT_EQ(sefaz.manifestacoes(chave(60)), QStringList{QStringLiteral("210210")});
    EXPECT_EQ(estado().ultNSU, 2);
}

}  // namespace nota_fiscal_compra_consulta_dfe_test
