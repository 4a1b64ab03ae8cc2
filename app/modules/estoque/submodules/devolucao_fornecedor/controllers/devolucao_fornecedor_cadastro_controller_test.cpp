/*
 * Runs the controller through whole operator flows, from preparing a return to issuing,
 * consulting, cancelling or sharing its NF-e, with SEFAZ's answers scripted and the screens
 * answered by the fixture. Each flow is checked on both sides: the controller's state in memory,
 * and the return's row read back from the database. A return is loaded or prepared before any
 * action, and each action is awaited to its end before its effects are read. The share test
 * departs from this, destroying its controller while the task is pending.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/testdata/devolucao_fornecedor_cadastro_fixture.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nfe.h"
#include "testing/app_exception_message.h"

namespace devolucao_fornecedor_cadastro_controller_test {

// Three lines of one product, linked to an invoice that holds it three times, ask once per
// line; dismissing the second question ends the action with the first line linked and the
// return marked changed.
TEST_F(DevolucaoFornecedorCadastroControllerTest, LinkingAsksOncePerLineAndADismissedChoiceKeepsTheChangeFlag) {
    entrada.base = BaseDtoFields{QStringLiteral("e1"), {}, {}, {}};
    entrada.fornecedor = devolucao().fornecedor;
    NotaFiscalCompraDto compra;
    compra.chaveAcesso = kChaveCompra;
    compra.numero = 4561;
    compra.serie = 1;
    compra.situacao = EnumSituacaoNotaFiscalCompra::entradaRealizada;
    compra.xmlCompactado = XmlCompactadoNotaFiscalCompra::compactar(kChaveCompra, notaDeTresLinhas());
    entrada.notaFiscalCompra = compra;
    // The three entry lines carry the same product and differ in id, number and quantity, so the
    // product alone cannot tell which one a return line came from. That is what forces a question
    // per line.
    for (int n = 1; n <= 3; ++n) {
        EntradaItemDto item;
        item.base = BaseDtoFields{QStringLiteral("ei%1").arg(n), {}, {}, {}};
        item.numeroItemNotaFiscal = QString::number(n);
        item.produto = produto();
        item.quantidade = n;
        entrada.itens << item;
    }
    auto c = controller();
    ScreenTest::await(c->load(nullptr));
    for (int i = 0; i < 3; ++i) c->adicionarItem(produto(), 30, 1);
    c->setSelecionarTodos(true);
    // Clearing the flag after the lines are added and selected makes the later check prove that
    // linking itself set it.
    c->setFormChanged(false);
    // Answers are used in order: the first question gets a choice, the second is dismissed. No
    // third answer is needed because the dismissal ends the action.
    respostasItem = {true, false};
    ScreenTest::await(c->vincularNotaFiscalItensSelecionados(nullptr));
    EXPECT_EQ(perguntasItem, (QList<int>{3, 3}));
    EXPECT_TRUE(c->formChanged());
    const auto itens = c->devolucao()->itensNaoDeletados();
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0]->idEntradaItem(), QStringLiteral("ei1"));
    EXPECT_EQ(itens[0]->chaveAcesso(), kChaveCompra);
    EXPECT_TRUE(itens[1]->idEntradaItem().isEmpty());
    EXPECT_TRUE(itens[2]->idEntradaItem().isEmpty());
    EXPECT_FALSE(c->todosItensTemNF());

    // Nothing selected refuses each link action with its own text.
    c->setSelecionarTodos(false);
    EXPECT_FALSE(c->selecionarTodos());
    // The await sits inside the lambda because a coroutine's exception is rethrown where its task
    // is awaited. The texts are compared exactly, and only the linking one ends in a full stop.
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->vincularNotaFiscalItensSelecionados(nullptr)); }),
              QStringLiteral("Nenhum item selecionado."));
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->desvincularNotaFiscalItensSelecionados(nullptr)); }),
              QStringLiteral("Nenhum item selecionado"));
}

// The CFOP picker offers per CSOSN what the return may take, in the CFOP table's order.
TEST_F(DevolucaoFornecedorCadastroControllerTest, TheCfopChoicesFollowTheCsosn) {
    // Keeps the codes in the order the controller returns them, so comparing lists also checks the
    // order.
    const auto codigos = [](const char* csosn) {
        QStringList lista;
        for (const ConfiguracaoFiscalCfopDto& cfop :
             DevolucaoFornecedorCadastroController::getCfopBySitTrib(SituacaoTributariaIcmsDto::getByCodigo(QString::fromLatin1(csosn))))
            lista << cfop.codigo;
        return lista;
    };
    // For 500 the whole list is fixed: these two codes, in this order, and no other. For 102 and
    // 900 only the first code and the set the codes may come from are fixed.
    EXPECT_EQ(codigos("500"), (QStringList{"5411", "6411"}));
    for (const char* csosn : {"102", "900"}) {
        const QStringList lista = codigos(csosn);
        EXPECT_FALSE(lista.isEmpty()) << csosn;
        EXPECT_EQ(lista.first(), QStringLiteral("1603")) << csosn;
        for (const QString& codigo : lista)
            EXPECT_TRUE((QStringList{"1603", "5202", "6202", "5411", "6411", "5603", "6603"}).contains(codigo)) << codigo.toStdString();
    }
}

// An issued, authorised return is read-only until its NF-e is cancelled; then its document
// fields are emptied, it is saved so, can be edited and is issued again.
TEST_F(DevolucaoFornecedorCadastroControllerTest, AnAuthorisedReturnIsCancelledThenEditedAndIssuedAgain) {
    auto c = devolucaoPronta();
    ScreenTest::await(c->gerarNFe(nullptr));
    EXPECT_TRUE(falhaPasso.isEmpty()) << falhaPasso.toStdString();
    ASSERT_TRUE(c->notaFiscalEmitida());
    // A copy, because cancelling empties the controller's own document; its id is still needed at
    // the end to compare with the second NF-e.
    const NotaFiscalDto emitida = *c->notaFiscalEmitida();
    EXPECT_EQ(emitida.situacao, EnumSituacaoNotaFiscal::autorizada);
    EXPECT_FALSE(c->podeEditar());
    EXPECT_FALSE(c->podeExcluir());
    EXPECT_FALSE(c->formChanged());
    const QString id = c->devolucao()->base.id;
    EXPECT_EQ(colunaDaDevolucao(id, "id_nota_fiscal").toString(), emitida.base->id);

    ScreenTest::await(c->cancelarNFe(emitida));
    EXPECT_FALSE(c->notaFiscalEmitida());
    EXPECT_TRUE(c->devolucao()->idNotaFiscal().isEmpty());
    // The emptied link is an empty string in memory but NULL in the row.
    EXPECT_TRUE(colunaDaDevolucao(id, "id_nota_fiscal").isNull());
    EXPECT_TRUE(c->podeEditar());
    EXPECT_TRUE(c->podeExcluir());
    EXPECT_FALSE(c->formChanged());

    // The new line arrives without a purchase invoice, so it is selected and given an access key
    // before the return is issued again.
    c->adicionarItem(produto(), 10, 1);
    c->setSelecionarTodos(true);
    ScreenTest::await(c->vincularChaveAcessoItensSelecionados(nullptr));
    ScreenTest::await(c->gerarNFe(nullptr));
    ASSERT_TRUE(c->notaFiscalEmitida());
    EXPECT_EQ(c->notaFiscalEmitida()->situacao, EnumSituacaoNotaFiscal::autorizada);
    // Issuing again creates another document with its own id; the cancelled one is not reused.
    EXPECT_NE(c->notaFiscalEmitida()->base->id, emitida.base->id);
    EXPECT_TRUE(sefaz.violations().isEmpty()) << sefaz.violations().join(u'\n').toStdString();
}

// An NF-e step that fails for want of the NF-e settings or of the company data offers their
// screen; the return is saved meanwhile without a document, and once the operator filled them
// in the same return is issued.
TEST_F(DevolucaoFornecedorCadastroControllerTest, MissingSettingsOrCompanyDataOpenFromTheFailedStep) {
    // Copied before any case deletes the row, so that each repair can write the same settings
    // back.
    const NfeConfigDto guardada = *nfeConfig->get();
    const auto gravarConfig = [this](NfeConfigDto config) {
        // The old row goes first and the base fields are blanked, so the settings are saved
        // without the id of the row just deleted.
        db()->execute(QStringLiteral("DELETE FROM config_nfe"));
        config.base = BaseDtoFields();
        NfeConfigService(nfeConfig).saveOrUpdate(config);
    };
    struct Caso {
        const char* descricao;
        std::function<void()> estragar;
        QString falha;
        QString opcao;
        QString rota;
        std::function<void()> consertar;
    };
    const QList<Caso> casos{
        {"no NF-e settings", [this] { db()->execute(QStringLiteral("DELETE FROM config_nfe")); },
         QStringLiteral("As configurações da nota fiscal não foram cadastradas."), QStringLiteral("CONFIG. NF-e"),
         StepNFe::kRotaNfeConfig, [&] { gravarConfig(guardada); }},
        {"emission switched off", [this] { db()->execute(QStringLiteral("UPDATE config_nfe SET nfc_habilitada = 0")); },
         QStringLiteral("A emissão de notas fiscais está desativada. Acesse as configurações para ativar."),
         QStringLiteral("CONFIG. NF-e"), StepNFe::kRotaNfeConfig, [&] { gravarConfig(guardada); }},
        {"company without address",
         [this] { db()->execute(QStringLiteral("UPDATE dados_empresa SET logradouro = NULL")); },
         QStringLiteral("O endereço da empresa não está preenchido."), QStringLiteral("EDITAR DADOS DA EMPRESA"),
         StepNFe::kRotaDadosEmpresa, [this] { mudarEmpresaPara(QStringLiteral("cid-sp")); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // Settings, company and recorded results are restored for each case, so none depends on
        // what the previous one left behind.
        gravarConfig(guardada);
        mudarEmpresaPara(QStringLiteral("cid-sp"));
        falhaPasso.clear();
        rotasAbertas.clear();
        auto c = devolucaoPronta();
        // The damage comes after the return is prepared, so the failure arises while issuing and
        // not while building the return.
        caso.estragar();
        ScreenTest::await(c->gerarNFe(nullptr));
        EXPECT_EQ(falhaPasso, caso.falha);
        EXPECT_FALSE(c->notaFiscalEmitida());
        const QString id = c->devolucao()->base.id;
        // The creation time proves that the row exists; the null document column then means a
        // saved return with no NF-e, not a return that was never stored.
        EXPECT_FALSE(colunaDaDevolucao(id, "data_hora_criado").isNull()) << "saved before the step";
        EXPECT_TRUE(colunaDaDevolucao(id, "id_nota_fiscal").isNull());
        // Stops the test before the second step is read from a shorter list. The NF-e step is the
        // one at index 1.
        ASSERT_EQ(passosExecutados.size(), 2);
        const auto passo = std::dynamic_pointer_cast<StepNFe>(passosExecutados.at(1));
        ASSERT_NE(passo, nullptr);
        EXPECT_EQ(passo->opcoesMenu(), QStringList{caso.opcao});

        // Stands in for the operator: the repair happens when the step opens the configuration
        // screen. It is unset afterwards so that later openings repair nothing.
        aoAbrirConfiguracao = [&caso](const QString&) { caso.consertar(); };
        ScreenTest::await(passo->executarOpcao(caso.opcao, nullptr));
        aoAbrirConfiguracao = nullptr;
        EXPECT_EQ(rotasAbertas, QStringList{caso.rota});

        // The first attempt's message must go, or the check for an empty failure would read the
        // old one. The same controller issues again, so it is the same return.
        falhaPasso.clear();
        ScreenTest::await(c->gerarNFe(nullptr));
        EXPECT_TRUE(falhaPasso.isEmpty()) << falhaPasso.toStdString();
        ASSERT_TRUE(c->notaFiscalEmitida());
        EXPECT_EQ(c->notaFiscalEmitida()->situacao, EnumSituacaoNotaFiscal::autorizada);
    }
    EXPECT_TRUE(sefaz.violations().isEmpty()) << sefaz.violations().join(u'\n').toStdString();
}

// A return NF-e whose answer was lost stays on the return undetermined; consulted as unknown
// to SEFAZ it is discarded with the notice, and the return is saved without it.
TEST_F(DevolucaoFornecedorCadastroControllerTest, AnUndeterminedNfeConsultedAsUnknownIsDiscardedWithTheNotice) {
    auto c = devolucaoPronta();
    // The authorisation reply is scripted without its response element, so the outcome stays
    // unknown. Unlike a failure over missing settings, this leaves a document on the return, and
    // it blocks editing.
    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.semElementoResposta = true});
    ScreenTest::await(c->gerarNFe(nullptr));
    EXPECT_EQ(falhaPasso, QStringLiteral("Erro desconhecido ao emitir a nota fiscal."));
    ASSERT_TRUE(c->notaFiscalEmitida());
    EXPECT_EQ(c->notaFiscalEmitida()->situacao, EnumSituacaoNotaFiscal::indefinida);
    EXPECT_FALSE(c->podeEditar());
    const QString id = c->devolucao()->base.id;
    EXPECT_FALSE(colunaDaDevolucao(id, "id_nota_fiscal").isNull());

    // The document is passed by value, so the consultation keeps its own copy when the controller
    // discards the one it holds.
    ScreenTest::await(c->consultarNotaFiscal(nullptr, *c->notaFiscalEmitida()));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("A NF-e não foi encontrada na base de dados da SEFAZ e será descartada.")});
    EXPECT_FALSE(c->notaFiscalEmitida());
    EXPECT_TRUE(c->devolucao()->idNotaFiscal().isEmpty());
    EXPECT_FALSE(c->devolucao()->numeroNFe());
    EXPECT_TRUE(colunaDaDevolucao(id, "id_nota_fiscal").isNull());
    EXPECT_TRUE(c->podeEditar());
}

// The page closing while an NF-e's files are made ends the share there: its step is never
// reached through the closed page's controller.
TEST_F(DevolucaoFornecedorCadastroControllerTest, ASharePreparedAfterThePageClosedIsDropped) {
    auto c = devolucaoPronta();
    ScreenTest::await(c->gerarNFe(nullptr));
    ASSERT_TRUE(c->notaFiscalEmitida());
    ASSERT_EQ(c->notaFiscalEmitida()->situacao, EnumSituacaoNotaFiscal::autorizada);
    // The counter is shared with the lambda, so it can still be read after the controller and its
    // screens are destroyed.
    auto compartilhados = std::make_shared<int>(0);
    // Only the service and the share step are supplied. The other functions stay empty, and
    // calling an empty std::function throws, so sharing must not need them.
    DevolucaoFornecedorCadastroController::Dependencias d;
    d.service = std::make_shared<DevolucaoFornecedorService>(service());
    d.telas.compartilhar = [compartilhados](QStringList, QString) -> QCoro::Task<std::optional<SharePluginResponse>> {
        ++*compartilhados;
        co_return std::nullopt;
    };
    auto fechada = std::make_shared<DevolucaoFornecedorCadastroController>(std::move(d));
    // The order matters: the task is started, the controller is destroyed while the task is
    // pending, and only then is it awaited. Awaiting before the reset would test a page that is
    // still open.
    QCoro::Task<std::optional<SharePluginResponse>> compartilhar = fechada->compartilharNotaFiscal(*c->notaFiscalEmitida());
    fechada.reset();
    EXPECT_FALSE(ScreenTest::await(std::move(compartilhar)));
    // Had the share step been reached, the counter would be 1. The task ends with an empty result
    // and no exception.
    EXPECT_EQ(*compartilhados, 0);
}

}  // namespace devolucao_fornecedor_cadastro_controller_test
