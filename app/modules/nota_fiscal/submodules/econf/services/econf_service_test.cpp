/*
 * Drives EconfService from end to end against a simulated SEFAZ and a test database. The fixture
 * prepares one authorised NFC-e and one authorised NF-e whose events go to different receptions,
 * and the tests transmit or cancel through the service. They then compare three views of the
 * outcome: the XML received, the simulated SEFAZ's own record and the rows stored. Refusals are
 * checked from both sides, those raised locally and those answered by SEFAZ.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/modules/nota_fiscal/exceptions/exc_rejeicao_consumo_indevido.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"
#include "app/modules/nota_fiscal/submodules/econf/services/econf_service.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"

namespace econf_service_test {

// The company in São Paulo of the emission fixture, with an NFC-e and an NF-e SEFAZ authorised;
// the NFC-e reconciles at the state's event reception, the NF-e at the virtual authoriser's.
// Every message the stand-in receives is checked against its ECONF schema and signature.
class EconfServiceTest : public SefazEmissaoTest {
protected:
    // The base SetUp runs first because novaNota, the database and the simulated SEFAZ belong to
    // it. Both keys are authorised here since an event for an unknown key is refused with 217.
    void SetUp() override {
        SefazEmissaoTest::SetUp();
        nfce = novaNota(1).chaveAcesso;
        nfe = novaNota(2, EnumModelo::NFe).chaveAcesso;
        sefaz.autorizarSemResposta(nfce);
        sefaz.autorizarSemResposta(nfe);
        // Changes model 55 alone, so NF-e events arrive under EventoEconf while NFC-e events keep
        // arriving under Evento. The tests tell the two routes apart by which list of messages
        // fills.
        db()->execute("UPDATE nfe_web_service SET endereco_nfe_recepcao_evento_econf = ? WHERE uf = 'SP' AND modelo = '55'",
                      {sefaz.url(SefazServico::EventoEconf)});
    }

    // Adds to the base schema instead of replacing it, because the service also reads the company,
    // configuration and web-service tables.
    SqfliteSchema schema() const override {
        SqfliteSchema s = SefazEmissaoTest::schema();
        s.tableCreators.push_back([](Batch& b) {
            EconfRepositoryLocal().create(b);
            EconfPagamentoRepositoryLocal().create(b);
        });
        return s;
    }

    // The payment time of 15:20 is there to show that dPag carries the date alone.
    static EconfPagamentoDto linha(EnumFormaPagamento forma, double valor) {
        EconfPagamentoDto p;
        p.base = BaseDtoFields();
        p.formaPagamento = forma;
        p.valor = valor;
        p.dataPagamento = QDateTime(QDate(2026, 12, 17), QTime(15, 20));
        return p;
    }

    EconfDto evento(const QString& chave, qint64 sequencial, QList<EconfPagamentoDto> linhas) const {
        EconfDto e;
        e.base = BaseDtoFields();
        e.idDispositivo = QStringLiteral("dev");
        e.dataHoraEmissao = QDateTime::currentDateTime();
        e.chaveAcesso = chave;
        e.numeroSequencialEvento = sequencial;
        e.pagamentos = std::move(linhas);
        return e;
    }

    // The smallest event transmitir accepts: one cash line, with no card brand and no
    // authorisation code.
    EconfDto eventoDeUmaLinha(const QString& chave, qint64 sequencial = 1) const {
        return evento(chave, sequencial, {linha(EnumFormaPagamento::dinheiro, 10)});
    }

    // Finds the first element of that name that has neither attributes nor child elements. A
    // missing element gives an empty string, so comparing with a filled value also proves its
    // presence.
    static QString campo(const QByteArray& xml, const QString& nome) {
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(nome));
        return re.match(QString::fromUtf8(xml)).captured(1);
    }

    // Matches come in document order, so positions follow the payment lines. An element left out
    // of one group shortens the list and leaves no gap.
    static QStringList campos(const QByteArray& xml, const QString& nome) {
        QStringList achados;
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(nome));
        for (auto it = re.globalMatch(QString::fromUtf8(xml)); it.hasNext();) achados << it.next().captured(1);
        return achados;
    }

    // Counts raw rows, so events that the repository would hide as deleted are included.
    qint64 armazenados() { return count("SELECT COUNT(*) FROM econf"); }

    // The pointers are copied from the base fixture while this object is being constructed, before
    // SetUp runs, so the base has to have them ready by then.
    EconfService service{std::make_shared<EconfRepositoryLocal>(), nfeConfig, webServices, dadosEmpresa};
    QString nfce;
    QString nfe;
};

TEST_F(EconfServiceTest, TransmitsEachLineAsAPaymentGroupAndStoresTheAuthorisedEvent) {
    EconfPagamentoDto cartao = linha(EnumFormaPagamento::cartaoCredito, 30.5);
    cartao.bandeira = EnumBandeiraCartao::visa;
    cartao.cnpjInstituicaoFinanceira = QStringLiteral("60701190000104");
    cartao.codigoAutorizacao = QStringLiteral("A1B2C3");
    EconfPagamentoDto crediario = linha(EnumFormaPagamento::crediario, 20);
    crediario.indicadorPagamento = EnumIndicadorPagamento::aPrazo;

    const EconfDto armazenado = service.transmitir(evento(nfce, 3, {cartao, crediario}));

    ASSERT_EQ(sefaz.mensagens(SefazServico::Evento).size(), 1);
    const QByteArray enviado = sefaz.mensagens(SefazServico::Evento).first();
    // Sequence 3 is padded to 03 in the Id but stays 3 in nSeqEvento.
    EXPECT_TRUE(enviado.contains(("Id=\"ID110750" + nfce + "03\"").toUtf8()));
    EXPECT_EQ(campo(enviado, QStringLiteral("nSeqEvento")), QStringLiteral("3"));
    // 35 is the IBGE code of São Paulo, used because this address is not the virtual authoriser's.
    EXPECT_EQ(campo(enviado, QStringLiteral("cOrgao")), QStringLiteral("35"));
    // A number of at most eight digits in a field of fifteen leaves the first seven zero. The next
    // check excludes the one value the pattern would still let through, all zeros.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0{7}[0-9]{8}$")).match(campo(enviado, QStringLiteral("idLote"))).hasMatch());
    EXPECT_NE(campo(enviado, QStringLiteral("idLote")), QStringLiteral("000000000000000"));
    // The sale's own payment codes: a card, and a store credit in São Paulo.
    EXPECT_EQ(campos(enviado, QStringLiteral("tPag")), (QStringList{"03", "91"}));
    // The card line keeps the default indicator, 0; the store credit was set to aPrazo, 1.
    EXPECT_EQ(campos(enviado, QStringLiteral("indPag")), (QStringList{"0", "1"}));
    EXPECT_EQ(campos(enviado, QStringLiteral("vPag")), (QStringList{"30.50", "20.00"}));
    // One entry for two lines: the store credit has no brand and sends no tBand.
    EXPECT_EQ(campos(enviado, QStringLiteral("tBand")), QStringList{"01"});
    EXPECT_EQ(campos(enviado, QStringLiteral("CNPJPag")), (QStringList{"12345678000195", "12345678000195"}));
    EXPECT_EQ(campos(enviado, QStringLiteral("UFReceb")), (QStringList{"SP", "SP"}));
    EXPECT_EQ(campo(enviado, QStringLiteral("dPag")), QStringLiteral("2026-12-17"));

    // Taken from the simulated SEFAZ's own record, so the protocol is compared with what was
    // issued there and not with the service's own result.
    const std::optional<SefazEconf> registrado = sefaz.econf(nfce, 3);
    ASSERT_TRUE(registrado);
    EXPECT_EQ(registrado->detPag, 2);
    EXPECT_EQ(armazenado.situacao, EnumSituacaoEconf::autorizado);
    EXPECT_EQ(armazenado.autorizacao.protocolo, registrado->nProt.toLongLong());
    const QList<EconfDto> lidos = service.getAllByChaveAcesso(nfce);
    ASSERT_EQ(lidos.size(), 1);
    EXPECT_EQ(lidos.first().situacao, EnumSituacaoEconf::autorizado);
    EXPECT_EQ(lidos.first().pagamentos.size(), 2);
    EXPECT_TRUE(lidos.first().autorizacao.xmlEnviado.contains("<descEvento>ECONF</descEvento>"));
    EXPECT_TRUE(lidos.first().autorizacao.xmlRetornado.contains("<cStat>135</cStat>"));
    // The other document's key returns nothing, which shows that the lookup really filters by key.
    EXPECT_TRUE(service.getAllByChaveAcesso(nfe).isEmpty());
}

// Sequence 7 appears as 07 under both event types: the cancellation does not take a new number,
// and its type alone sets its Id apart.
TEST_F(EconfServiceTest, CancelsUnderTheEventsOwnNumberKeepingItsAuthorisation) {
    const EconfDto autorizado = service.transmitir(eventoDeUmaLinha(nfce, 7));
    const EconfDto cancelado = service.cancelar(autorizado);

    ASSERT_EQ(sefaz.mensagens(SefazServico::Evento).size(), 2);
    const QByteArray enviado = sefaz.mensagens(SefazServico::Evento).last();
    EXPECT_TRUE(enviado.contains(("Id=\"ID110751" + nfce + "07\"").toUtf8()));
    EXPECT_EQ(campo(enviado, QStringLiteral("nProtEvento")), QString::number(*autorizado.autorizacao.protocolo));
    EXPECT_EQ(campo(enviado, QStringLiteral("descEvento")), QStringLiteral("Cancelamento Conciliação Financeira"));
    EXPECT_TRUE(sefaz.econf(nfce, 7)->cancelada);
    EXPECT_EQ(cancelado.situacao, EnumSituacaoEconf::cancelado);
    const EconfDto lido = service.getAllByChaveAcesso(nfce).first();
    EXPECT_EQ(lido.situacao, EnumSituacaoEconf::cancelado);
    // The stored authorisation must survive next to the cancellation, each with its own protocol.
    EXPECT_EQ(lido.autorizacao.protocolo, autorizado.autorizacao.protocolo);
    EXPECT_EQ(lido.autorizacao.xmlEnviado, autorizado.autorizacao.xmlEnviado);
    EXPECT_EQ(lido.cancelamento.protocolo, sefaz.econf(nfce, 7)->nProtCancelamento.toLongLong());
    // Still one row: the cancellation updated the event instead of adding another.
    EXPECT_EQ(armazenados(), 1);
}

TEST_F(EconfServiceTest, AnNfeReconcilesAtTheVirtualAuthoriserAsBody92) {
    // The stand-in's address spells the authoriser in capitals; the stand-in checks the body.
    service.cancelar(service.transmitir(eventoDeUmaLinha(nfe, 99)));
    ASSERT_EQ(sefaz.mensagens(SefazServico::EventoEconf).size(), 2);
    EXPECT_EQ(campo(sefaz.mensagens(SefazServico::EventoEconf).first(), QStringLiteral("cOrgao")), QStringLiteral("92"));
    // Nothing reached the state's reception, so both messages followed the model's own address.
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Evento).isEmpty());
    EXPECT_TRUE(sefaz.econf(nfe, 99)->cancelada);
    // Direct calls cover each outcome: the svrs address wins over the state SP, MG falls through
    // to its code 31, and the unknown XX gives an empty string.
    EXPECT_EQ(EconfService::cOrgaoPara(QStringLiteral("https://nfe.svrs.rs.gov.br/ws"), QStringLiteral("SP")), QStringLiteral("92"));
    EXPECT_EQ(EconfService::cOrgaoPara(QStringLiteral("https://sefaz.mg/ws"), QStringLiteral("MG")), QStringLiteral("31"));
    EXPECT_EQ(EconfService::cOrgaoPara(QStringLiteral("https://sefaz/ws"), QStringLiteral("XX")), QString());
}

TEST_F(EconfServiceTest, SefazStatusesDecideAndARefusalStoresNothing) {
    struct Caso {
        const char* nome;
        QString cStat;
        bool aceito;
        QString mensagem;
        bool consumoIndevido;
    };
    const QList<Caso> casos = {
        {"registered, not linked", QStringLiteral("136"), true, QString(), false},
        {"blocked for asking too often", QStringLiteral("656"), false, QStringLiteral("Consumo Indevido - 656 - Rejeição: Consumo Indevido"), true},
        {"duplicate", QStringLiteral("573"), false, QStringLiteral("Erro ao transmitir ECONF.\n573 - Rejeição: Duplicidade de Evento"), false},
    };
    // Incremented before use, so the cases send 11, 12 and 13 and none repeats the Id of another.
    qint64 sequencial = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sefaz.roteirizar(SefazServico::Evento, c.cStat);
        const qint64 antes = armazenados();
        try {
            service.transmitir(eventoDeUmaLinha(nfce, ++sequencial));
            EXPECT_TRUE(c.aceito);
            EXPECT_EQ(armazenados(), antes + 1);
        } catch (const ExcRejeicao& e) {
            EXPECT_FALSE(c.aceito);
            EXPECT_EQ(e.message(), c.mensagem);
            // The special exception derives from ExcRejeicao and lands in the same catch, so the
            // cast is what tells the two apart.
            EXPECT_EQ(dynamic_cast<const ExcRejeicaoConsumoIndevido*>(&e) != nullptr, c.consumoIndevido);
            // The code is compared only for ordinary rejections, because enviar passes the status
            // separately to ExcRejeicao but puts it only in the message for 656.
            if (!c.consumoIndevido) {
                EXPECT_EQ(e.codigo(), std::optional<QString>(c.cStat));
            }
            EXPECT_EQ(armazenados(), antes);
        }
    }
    // A key SEFAZ does not know, unscripted.
    try {
        // Characters 26 to 34 of the key are the document number; changing them to 99 gives a key
        // that was not authorised. The model digits before them stay, so the event still takes the
        // NFC-e route.
        service.transmitir(eventoDeUmaLinha(QString(nfce).replace(25, 9, QStringLiteral("000000099"))));
        ADD_FAILURE() << "accepted";
    } catch (const ExcRejeicao& e) {
        EXPECT_EQ(e.codigo(), std::optional<QString>(QStringLiteral("217")));
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Erro ao transmitir ECONF.\n217 - ")));
    }
}

TEST_F(EconfServiceTest, ARefusedCancellationLeavesTheEventAuthorised) {
    const EconfDto autorizado = service.transmitir(eventoDeUmaLinha(nfce, 2));
    // Scripted after transmitir has finished, so the refusal meets the cancellation and not the
    // authorisation.
    sefaz.roteirizar(SefazServico::Evento, QStringLiteral("222"));
    EXPECT_THROW(service.cancelar(autorizado), ExcRejeicao);
    // Read again from the database, since the exception returned no event. enviar changes only a
    // copy made after acceptance, so the stored row must be exactly as authorised.
    const EconfDto lido = service.getAllByChaveAcesso(nfce).first();
    EXPECT_EQ(lido.situacao, EnumSituacaoEconf::autorizado);
    EXPECT_EQ(lido.autorizacao.protocolo, autorizado.autorizacao.protocolo);
    EXPECT_EQ(lido.autorizacao.xmlRetornado, autorizado.autorizacao.xmlRetornado);
    EXPECT_FALSE(lido.cancelamento.protocolo);
    EXPECT_FALSE(sefaz.econf(nfce, 2)->cancelada);
}

TEST_F(EconfServiceTest, WhatIsRefusedBeforeAnythingIsSent) {
    EconfDto semPagamento = evento(nfce, 1, {});
    EconfDto semProtocolo = eventoDeUmaLinha(nfce);
    struct Caso {
        const char* nome;
        std::function<void()> chamar;
        QString mensagem;
    };
    // The lambdas postpone each call until the try block in the loop. They capture by reference,
    // and the two events they use outlive the loop.
    const QList<Caso> casos = {
        {"sequence 0", [&] { service.transmitir(eventoDeUmaLinha(nfce, 0)); }, QStringLiteral("Número sequencial inválido.")},
        {"sequence 100", [&] { service.transmitir(eventoDeUmaLinha(nfce, 100)); }, QStringLiteral("Número sequencial inválido.")},
        {"no payment", [&] { service.transmitir(semPagamento); }, QStringLiteral("Informe o pagamento a ser enviado.")},
        {"cancel without protocol", [&] { service.cancelar(semProtocolo); },
         QStringLiteral("Protocolo do envento não foi encontrado.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            c.chamar();
            ADD_FAILURE() << "accepted";
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
    }
    // Done last so that the cases above fail on their own checks with the company still present.
    // The event sent here is valid and passes transmitir, so the error comes from the company
    // lookup in enviar.
    db()->execute("DELETE FROM dados_empresa");
    try {
        service.transmitir(eventoDeUmaLinha(nfce));
        ADD_FAILURE() << "accepted";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Os dados da empresa não foram cadastrados."));
    }
    // Checked once for all the refusals above: none of them sent a message or stored a row.
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Evento).isEmpty());
    EXPECT_EQ(armazenados(), 0);
}

}  // namespace econf_service_test
