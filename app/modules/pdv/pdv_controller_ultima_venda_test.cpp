#include <gtest/gtest.h>

#include "app/modules/comprovante_pdf/services/comprovantes_pdf_venda.h"
#include "app/modules/pdv/testdata/janela_pagamento_de_teste.h"
#include "app/modules/pdv/testdata/pdv_finalizacao_fixture.h"

namespace pdv_controller_ultima_venda_test {

using namespace pdv_finalizacao_fixture;

// The last-sale banner of a counter sale finished through the SEFAZ stand-in, while the sale is
// deleted the way its summary deletes it: through a counter controller of its own (the summary's
// page gets a fresh one), its NFC-e cancelled at SEFAZ. What the banner shares reaches a
// recorded share dialog; what it prints, the recorded receipt-printing dialog.
class UltimaVendaTest : public PdvControllerFinalizacaoTest {
protected:
    void SetUp() override {
        PdvControllerFinalizacaoTest::SetUp();
        vendas = std::make_shared<VendaService>(vendaService([this](VendaService::Dependencias& d) {
            d.comprovantesPdf = std::make_shared<ComprovantesPdfVenda>();
            d.compartilhar = [this](const QStringList&, const QString& assunto) {
                compartilhados << assunto;
                return std::optional<SharePluginResponse>();
            };
        }));
        controller = std::make_unique<PdvController>(servicos(), adicionais(), transacao());
        janela = std::make_unique<JanelaPagamentoDeTeste>();
    }
    void TearDown() override {
        janela->fecharDialogos();
        controller.reset();
        janela.reset();
        PdvControllerFinalizacaoTest::TearDown();
    }

    // A counter sale finished with its NFC-e authorised (or without a fiscal document), held by
    // the banner while the counter goes on with a new sale; its id.
    QString finalizadaNoBanner(bool nfce) {
        db()->execute("UPDATE config_nfe SET nfc_habilitada = ?", {nfce ? 1 : 0});
        venda({{EnumFormaPagamento::dinheiro, 50}});
        dialogos->respostas = {true};  // the homologation notice
        EXPECT_TRUE(finalizar());
        const std::shared_ptr<VendaStore> ultima = controller->ultimaVendaStore().venda();
        if (!ultima) {
            ADD_FAILURE() << "the banner holds no sale";
            return {};
        }
        if (nfce) EXPECT_FALSE(notaAutorizada(ultima->base().id).isEmpty());
        EXPECT_EQ(ultima->idNotaFiscal().isEmpty(), !nfce);
        controller->limparOperacao();
        return ultima->base().id;
    }

    QCoro::Task<> excluirPeloResumo(QString id) {
        PdvController doResumo(servicos(), adicionais(), transacao());
        const std::optional<VendaDto> venda = vendas->getById(id);
        if (!venda) throw AppException(QStringLiteral("(venda não encontrada)"));
        dialogosTransacao->exclusoes = {true};
        QCoro::Task<VendaDto> exclusao = doResumo.excluirNegociacao(janela->pagina(), *venda);
        const VendaDto excluida = co_await std::move(exclusao);
        if (!excluida.vendaCancelada.value_or(false)) throw AppException(QStringLiteral("(venda não excluída)"));
    }

    bool excluidaNoBanco(const QString& id) {
        return !db()->rawQuery("SELECT 1 FROM venda WHERE id_venda = ? AND data_hora_deletado IS NOT NULL "
                               "AND cancelada_pelo_usuario = 1",
                               {id})
                    .isEmpty();
    }

    // The banner's own actions, as its buttons run them: "Imprimir" reprints, "Compartilhar"
    // shares the fiscal document when the sale has one and its receipts otherwise.
    std::string acaoDoBanner(const QString& acao) {
        try {
            if (acao == QStringLiteral("Imprimir")) {
                ScreenTest::await(controller->reimprimir());
            } else {
                const std::shared_ptr<VendaStore>& ultima = controller->ultimaVendaStore().venda();
                if (!ultima || ultima->idNotaFiscal().isEmpty())
                    ScreenTest::await(controller->compartilharVendaNaoFiscal());
                else
                    ScreenTest::await(controller->compartilharNFCe());
            }
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhuma recusa)";
    }
    // What the action handed on: the print dialog's sale, or the share dialog's subject.
    QStringList entregue(const QString& acao) const {
        QStringList r;
        if (acao == QStringLiteral("Imprimir")) {
            for (const auto& c : paginas->impressoes)
                r << (c.venda && c.venda->base ? c.venda->base->id : QStringLiteral("?"));
        } else {
            r = compartilhados;
        }
        return r;
    }

    QStringList compartilhados;
    std::unique_ptr<JanelaPagamentoDeTeste> janela;
};

// Pressed while the sale stands, the banner prints and shares it; once the sale is deleted
// elsewhere, the same press reads it deleted in the database, refuses with a message, hands
// nothing on (no DANFE of a cancelled NFC-e, no receipt) and lets the banner go.
TEST_F(UltimaVendaTest, ThePrintAndShareOfTheBannerRefuseASaleDeletedMeanwhileAndClearIt) {
    const struct Caso {
        QString acao;
        bool nfce;
        std::string recusa;
    } casos[] = {
        {"Imprimir", true, "Não é possível imprimir uma negociação excluída."},
        {"Imprimir", false, "Não é possível imprimir uma negociação excluída."},
        {"Compartilhar", true, "Não é possível compartilhar uma negociação excluída."},
        {"Compartilhar", false, "Não é possível compartilhar uma negociação excluída."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.acao.toStdString() + (caso.nfce ? " com NFC-e" : " sem nota fiscal"));
        paginas->impressoes.clear();
        compartilhados.clear();
        const QString id = finalizadaNoBanner(caso.nfce);
        ASSERT_FALSE(id.isEmpty());

        EXPECT_EQ(acaoDoBanner(caso.acao), "(nenhuma recusa)");
        EXPECT_EQ(entregue(caso.acao).size(), 1) << "a sale that stands goes through";

        ScreenTest::await(excluirPeloResumo(id));
        ASSERT_TRUE(excluidaNoBanco(id));
        if (caso.nfce) {
            const QList<SqlRow> nota = db()->rawQuery(
                "SELECT n.chave_acesso FROM venda v JOIN nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal "
                "WHERE v.id_venda = ?",
                {id});
            ASSERT_EQ(nota.size(), 1);
            const std::optional<SefazNota> naSefaz = sefaz.nota(nota.first().value("chave_acesso").toString());
            ASSERT_TRUE(naSefaz);
            EXPECT_EQ(naSefaz->situacao, SefazNota::Situacao::Cancelada);
        }
        ASSERT_TRUE(controller->ultimaVendaStore().venda()) << "the summary's deletion reached no other controller";

        EXPECT_EQ(acaoDoBanner(caso.acao), caso.recusa);
        EXPECT_EQ(entregue(caso.acao).size(), 1) << "nothing more was handed on";
        EXPECT_FALSE(controller->ultimaVendaStore().temVenda()) << "the banner let the deleted sale go";
        EXPECT_TRUE(controller->ultimaVendaStore().contasPagarReceber.isEmpty());
    }
}

// The print's check is read under its waiting overlay, with the company data: a press waiting
// behind the database shows it at once (and cannot be pressed again meanwhile), so a sale
// deleted while the overlay comes up is still refused.
TEST_F(UltimaVendaTest, ThePrintOfTheBannerReadsTheSaleUnderItsWaitingOverlay) {
    const QString id = finalizadaNoBanner(true);
    ASSERT_FALSE(id.isEmpty());
    paginas->impressoes.clear();
    paginas->aoCarregar = [this, id] {
        db()->execute("UPDATE venda SET data_hora_deletado = '2026-12-02T10:00:00.000', cancelada_pelo_usuario = 1 "
                      "WHERE id_venda = ?",
                      {id});
    };
    EXPECT_EQ(acaoDoBanner(QStringLiteral("Imprimir")), "Não é possível imprimir uma negociação excluída.");
    paginas->aoCarregar = nullptr;
    EXPECT_TRUE(paginas->impressoes.isEmpty());
    EXPECT_FALSE(controller->ultimaVendaStore().temVenda());
}

// Each way the counter reaches a deletion of the banner's sale leaves no banner offering it
// once the counter is back: the sales listing and the customer's last orders, whose summaries
// delete through controllers of their own, and the counter's own deletion of its current sale.
// A listing closed without a deletion keeps the banner.
TEST_F(UltimaVendaTest, ACounterBackFromADeletionOfTheBannersSaleShowsNoBanner) {
    ClienteDto ana;
    ana.base = BaseDtoFields{"cli1", QDateTime(QDate(2026, 1, 1), QTime(8, 0)), {}, {}};
    ana.nome = "Ana";
    paginas->clienteBuscado = ana;
    const struct Caso {
        const char* entrada;
        bool exclui;
        std::function<QCoro::Task<>(PdvController&)> abrir;
    } casos[] = {
        {"Buscar negociações", true, [](PdvController& c) { return c.buscarVendasOptionMenu(); }},
        {"Últimas negociações", true,
         [](PdvController& c) -> QCoro::Task<> {
             QCoro::Task<bool> pagina = c.ultimasNegociacoesOptionMenu();
             co_await std::move(pagina);
         }},
        {"Buscar negociações sem excluir", false, [](PdvController& c) { return c.buscarVendasOptionMenu(); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        const QString id = finalizadaNoBanner(true);
        ASSERT_FALSE(id.isEmpty());
        QStringList rotas;
        paginas->naRota = [&, id, exclui = caso.exclui](QString rota) -> QCoro::Task<> {
            rotas << rota;
            if (exclui) co_await excluirPeloResumo(id);
        };
        ScreenTest::await(caso.abrir(*controller));
        paginas->naRota = nullptr;
        EXPECT_EQ(rotas.size(), 1);
        EXPECT_EQ(excluidaNoBanco(id), caso.exclui);
        EXPECT_EQ(controller->ultimaVendaStore().temVenda(), !caso.exclui);
    }

    // The counter's own deletion ("Excluir negociação") given the banner's sale.
    const QString id = finalizadaNoBanner(true);
    ASSERT_FALSE(id.isEmpty());
    const std::optional<VendaDto> salva = vendas->getById(id);
    ASSERT_TRUE(salva);
    dialogosTransacao->exclusoes = {true};
    ScreenTest::await(controller->excluirNegociacao(janela->pagina(), *salva));
    EXPECT_TRUE(excluidaNoBanco(id));
    EXPECT_FALSE(controller->ultimaVendaStore().temVenda());
}

}  // namespace pdv_controller_ultima_venda_test
