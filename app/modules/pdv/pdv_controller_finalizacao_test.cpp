#include <gtest/gtest.h>

#include "app/modules/pdv/testdata/pdv_finalizacao_fixture.h"

namespace pdv_controller_finalizacao_test {

using namespace pdv_finalizacao_fixture;

TEST_F(PdvControllerFinalizacaoTest, AFinishedSaleIsSavedAuthorisedPrintedAndOpensTheDrawer) {
    venda({{EnumFormaPagamento::dinheiro, 35}, {EnumFormaPagamento::cartaoDebito, 20}});
    dialogos->respostas = {true};  // the homologation notice
    ASSERT_TRUE(finalizar());

    EXPECT_EQ(dialogos->pedidos, QStringList{"homologação NFC-e"});
    EXPECT_EQ(dialogos->passos, (QStringList{"Finalizar negociação ok", "Emitir NFC-e ok", "Imprimir comprovantes ok"}));
    const QList<SqlRow> linhas = db()->rawQuery(
        "SELECT v.id_venda, v.data_hora_finalizada, n.chave_acesso, n.situacao FROM venda v JOIN nota_fiscal n "
        "ON n.id_nota_fiscal = v.id_nota_fiscal");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_FALSE(linhas.first().value("data_hora_finalizada").toString().isEmpty());
    const QString chave = linhas.first().value("chave_acesso").toString();
    ASSERT_TRUE(sefaz.nota(chave));
    EXPECT_EQ(sefaz.nota(chave)->situacao, SefazNota::Situacao::Autorizada);

    // The counter holds the saved sale, shown on the banner with nothing pending.
    EXPECT_EQ(controller->venda()->base().id, linhas.first().value("id_venda").toString());
    EXPECT_FALSE(controller->venda()->idNotaFiscal().isEmpty());
    ASSERT_TRUE(controller->ultimaVendaStore().venda());
    EXPECT_EQ(controller->ultimaVendaStore().venda()->base().id, controller->venda()->base().id);
    EXPECT_FALSE(controller->ultimaVendaStore().finalizadaComPendencia());

    // The DANFE and the drawer's pulse (ESC p) reached the printer.
    ASSERT_TRUE(impressora.esperarJobs(2));
    const QByteArray impresso = tudoImpresso();
    EXPECT_TRUE(impresso.contains(QByteArray("\x1b\x70", 2))) << "the drawer was not opened";
    EXPECT_TRUE(EscPosDecoder::linhas(impresso).join('\n').contains(QStringLiteral("NFC-e")));
}

TEST_F(PdvControllerFinalizacaoTest, ChecksBeforeSavingLeaveNothingSavedAndNoFinalisationTime) {
    struct Caso {
        const char* nome;
        QList<std::pair<EnumFormaPagamento, double>> pagamentos;
        QList<bool> respostas;
        std::string erro;
        QStringList pedidos;
    } casos[] = {
        {"change above the cap", {{EnumFormaPagamento::dinheiro, 300050.01}}, {},
         "Não é possível finalizar a venda com troco maior que R$ 300.000,00.", {}},
        {"change of 200 refused", {{EnumFormaPagamento::dinheiro, 250}}, {false}, "(nenhum erro)",
         {"Você está finalizando uma negociação com o troco de " + DoubleExtension::money(200) + "."}},
        {"homologation refused", {{EnumFormaPagamento::dinheiro, 50}}, {false}, "(nenhum erro)", {"homologação NFC-e"}},
        {"the note's CPF/CNPJ asked and left with VOLTAR", {{EnumFormaPagamento::dinheiro, 50}}, {false}, "(nenhum erro)",
         {"CPF/CNPJ na nota [VOLTAR/CONTINUAR]"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db()->execute("UPDATE app_config SET solicitar_cpf = ?", {QString(caso.nome).startsWith("the note") ? 1 : 0});
        venda(caso.pagamentos);
        dialogos->pedidos.clear();
        dialogos->respostas = caso.respostas;
        EXPECT_EQ(erro(), caso.erro);
        EXPECT_EQ(dialogos->pedidos, caso.pedidos);
        EXPECT_FALSE(controller->venda()->dataHoraFinalizada().isValid());
        EXPECT_EQ(vendasSalvas(), 0);
    }
    // Exactly at the cap the sale goes on (here to the change confirmation, refused).
    venda({{EnumFormaPagamento::dinheiro, 300050}});
    dialogos->respostas = {false};
    EXPECT_FALSE(finalizar());
}

TEST_F(PdvControllerFinalizacaoTest, ARejectedNoteSkippedLeavesTheSaleSavedPrintedAndTheBannerPending) {
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("999"));
    venda({{EnumFormaPagamento::dinheiro, 50}});
    dialogos->respostas = {true};
    dialogos->naFalhaFiscal = QStringLiteral("pular");
    ASSERT_TRUE(finalizar());

    ASSERT_TRUE(dialogos->passoFiscal);
    EXPECT_FALSE(dialogos->passoFiscal->podeHabilitarEmissaoOffline());
    EXPECT_EQ(dialogos->passos, (QStringList{"Finalizar negociação ok", "Emitir NFC-e ok", "Imprimir comprovantes ok"}));
    EXPECT_EQ(vendasSalvas(), 1);
    EXPECT_TRUE(controller->ultimaVendaStore().finalizadaComPendencia());
    EXPECT_EQ(controller->ultimaVendaStore().mensagemFinalizadaComPendencia(), QStringLiteral("NFC-e não vinculada"));
    EXPECT_TRUE(impressora.esperarJobs(1));
}

TEST_F(PdvControllerFinalizacaoTest, AFailedSaveStillOpensTheDrawerForTheMoneyTaken) {
    db()->execute("CREATE TRIGGER venda_falha BEFORE INSERT ON venda BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    venda({{EnumFormaPagamento::dinheiro, 50}});
    dialogos->respostas = {true};
    EXPECT_FALSE(finalizar());
    EXPECT_EQ(dialogos->passos,
              (QStringList{"Finalizar negociação falhou", "Emitir NFC-e pendente", "Imprimir comprovantes pendente"}));
    EXPECT_FALSE(controller->venda()->dataHoraFinalizada().isValid());
    EXPECT_FALSE(controller->ultimaVendaStore().venda());
    ASSERT_TRUE(impressora.esperarJobs(1));
    EXPECT_EQ(impressora.jobs().first().left(2), QByteArray("\x1b\x70", 2));
}

TEST_F(PdvControllerFinalizacaoTest, TheRecipientCannotBeTheCompanyAndTheCpfLimitIsStrict) {
    venda({{EnumFormaPagamento::dinheiro, 50}});
    for (const QString& documento : {QStringLiteral("12.345.678/0001-95"), QStringLiteral("12345678000195")})
        EXPECT_THROW(controller->adicionarCpfCnpjNota(documento), DestinatarioMesmoDoEmitenteNotaFiscalException);
    controller->adicionarCpfCnpjNota(QStringLiteral("529.982.247-25"));
    EXPECT_EQ(controller->venda()->cpfCnpjNotaFiscal(), QStringLiteral("529.982.247-25"));
    controller->adicionarCpfCnpjNota(QStringLiteral("   "));
    EXPECT_TRUE(controller->venda()->cpfCnpjNotaFiscal().isEmpty());

    db()->execute("UPDATE app_config SET definir_limite_cpf = 1, valor_limite_cpf = 50");
    venda({{EnumFormaPagamento::dinheiro, 50}});
    EXPECT_NO_THROW(controller->verificarValorLimiteCpf());
    controller->venda()->itens().first()->setValorUnitario(10.01);
    try {
        controller->verificarValorLimiteCpf();
        ADD_FAILURE() << "one cent above the limit passed";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "O CPF/CNPJ é obrigatório para vendas acima de " + DoubleExtension::money(50) + ".");
    }
    EXPECT_FALSE(controller->valorTotalVendaUltrapassaPermitidoSemDestinatariaNotaSefaz());
}

TEST_F(PdvControllerFinalizacaoTest, OfflineContingencyIsStoredAndLeftKeepingItsJustification) {
    venda({});
    const QDateTime entrada = Clock::current().now();
    controller->atualizarNfcConfingenciaOffline(entrada, QStringLiteral("Internet fora do ar desde cedo"));
    NfeConfigDto lida = *NfeConfigService(nfeConfig).get();
    EXPECT_EQ(lida.tipoEmissaoNfce, EnumTipoEmissaoNfce::contingencia);
    EXPECT_EQ(lida.justificativaContingenciaNfce, QStringLiteral("Internet fora do ar desde cedo"));
    EXPECT_TRUE(lida.dataHoraEntradaEmContingencia.isValid());
    ASSERT_TRUE(app.nfeConfigDto());
    EXPECT_EQ(app.nfeConfigDto()->tipoEmissaoNfce, EnumTipoEmissaoNfce::contingencia);

    controller->atualizarNfcConfingenciaOffline(QDateTime(), QString());
    lida = *NfeConfigService(nfeConfig).get();
    EXPECT_EQ(lida.tipoEmissaoNfce, EnumTipoEmissaoNfce::normal);
    EXPECT_FALSE(lida.dataHoraEntradaEmContingencia.isValid());
    EXPECT_EQ(lida.justificativaContingenciaNfce, QStringLiteral("Internet fora do ar desde cedo"));

    // Ceará forbids entering; leaving stays possible.
    db()->execute("UPDATE cidade SET sigla_estado = 'CE'");
    controller->load(EnumTipoVenda::negociacao);
    try {
        controller->atualizarNfcConfingenciaOffline(entrada, QStringLiteral("Internet fora do ar desde cedo"));
        ADD_FAILURE() << "entered contingency in Ceará";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Emissão de NFC-e em contingência offline não permitida para a UF do emitente"));
    }
    EXPECT_NO_THROW(controller->atualizarNfcConfingenciaOffline(QDateTime(), QString()));
}

}  // namespace pdv_controller_finalizacao_test
