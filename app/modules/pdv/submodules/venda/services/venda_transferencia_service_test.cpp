/*
 * Runs real transfers against a database file and checks what is stored afterwards on both sales.
 * The fixture sets up tables, a tab and a fee, saves open services through the sale service, and
 * builds the lines and destinations that a caller would pass. The cases cover split quantities,
 * origin notes, emptied sources and their payments, composed lines, refusals, and the exchange
 * with the centralised base. Sales are read again after each move, so the expectations speak of
 * the file and not of objects in memory.
 */
#include "app/modules/pdv/submodules/venda/services/venda_transferencia_service.h"

#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

namespace venda_transferencia_service_test {

// Tables 5, 7 and the blocked 9, a 10 % service fee, and table services saved through the
// sale service on a real file.
class VendaTransferenciaServiceTest : public VendaServiceTest {
protected:
    // The base fixture has to come first, because it provides the database these rows go into.
    void SetUp() override {
        VendaServiceTest::SetUp();
        // The first element spells out the tuple type and the others take it from there. The last
        // value is the blocked flag, set for table 9 alone.
        for (const auto& [id, numero, bloqueada] : {std::tuple{"m5", 5, 0}, {"m7", 7, 0}, {"m9", 9, 1}})
            VendaBancoFixture::inserir(*db(), "mesa_config",
                                       {{"id_mesa_config", id}, {"numero", numero}, {"bloqueada", bloqueada}});
        VendaBancoFixture::inserir(*db(), "comanda_config", {{"id_comanda_config", "c12"}, {"numero", 12}});
        VendaBancoFixture::inserir(*db(), "taxa_servico",
                                   {{"id_taxa_servico", "t10"}, {"nome", "Serviço"}, {"tipo", 1}, {"valor", 10}});
        vendas = std::make_shared<VendaService>(dependencias());
    }

    // Builds a new transfer service on each call, but shares `vendas` and `sinc` with the test, so
    // the exchanges a move makes can be inspected afterwards. The fee repository is given so that
    // a sale opened on a free table picks up the 10 % fee.
    VendaTransferenciaService servico() {
        VendaTransferenciaService::Dependencias d;
        d.vendas = std::make_shared<VendaRepositoryLocal>();
        d.transferencias = std::make_shared<VendaItemTransferenciaRepositoryLocal>();
        d.atendimentos = std::make_shared<VendaAtendimentoRepository>();
        d.vendaService = vendas;
        d.atendimentoService = std::make_shared<VendaAtendimentoService>(
            std::make_shared<VendaAtendimentoRepository>(), nullptr, std::make_shared<TaxaServicoRepositoryLocal>());
        d.sinc = sinc;
        return VendaTransferenciaService(std::move(d));
    }

    // An open service at table `idMesa` (or tab `idComanda`, or loose) with these lines, saved.
    VendaDto servicoAberto(const QString& identificador, QList<VendaItemDto> itens, const QString& idMesa = {},
                           const QString& idComanda = {}, QList<VendaFormaPagamentoDto> pagamentos = {}) {
        // `venda` supplies the frame and its payments; the lines and the service's place are then
        // replaced by the test's own.
        VendaDto v = venda(EnumTipoVenda::atendimento, 0, pagamentos);
        v.itens = itens;
        v.atendimento->idMesa = idMesa;
        v.atendimento->idComanda = idComanda;
        v.atendimento->identificador = identificador;
        // Passing through the store works out totals for the replaced lines before the save.
        VendaDto calculada = VendaStoreFactory::fromDto(v)->toDto();
        const VendaDto salva = vendas->saveOrUpdate(calculada);
        // Read back so that the versions, code and opening time a test compares with are the
        // stored ones.
        return *vendas->getById(salva.base->id);
    }

    // `casas` matters for fractional quantities: the 1.25 line below is made with 3 decimal
    // places.
    static VendaItemDto linhaDeVenda(double qtd, double valor, int casas = 0, const QString& observacao = {}) {
        VendaItemDto i = item(qtd, valor);
        i.casasDecimaisUnidade = casas;
        i.observacao = observacao;
        return i;
    }

    // Mimics a line chosen by the user: `indice` is a position in `origem.itens` and `qtd` the
    // amount asked. The opening time must be valid, as a move refuses lines without one, so
    // `origem` has to be a stored service.
    static std::shared_ptr<VendaItemTransferenciaStore> linha(const VendaDto& origem, int indice, double qtd) {
        return std::make_shared<VendaItemTransferenciaStore>(VendaItemTransferenciaStore::Campos{
            .idVendaOriginal = origem.base->id,
            .idVendaItem = origem.itens[indice].base.id,
            .dataHoraAberturaVendaOriginal = origem.atendimento->base->dataHoraCriado,
            .qtd = qtd});
    }

    // Carries a table and no sale, which sends the move down the path that builds a new one.
    static MesaComandaDto mesaLivre(const QString& id, int numero, bool bloqueada = false) {
        BaseDtoFields base;
        base.id = id;
        return MesaComandaDto{.mesa = MesaConfigDto(base, numero, bloqueada)};
    }

    // Carries the sale and no table record, so the destination is looked up by `idVenda`; the
    // other details come from the file.
    static MesaComandaDto ocupada(const VendaDto& venda) {
        VendaAtendimentoSimpleDto simples;
        simples.atendimento = *venda.atendimento;
        simples.idVenda = venda.base->id;
        return MesaComandaDto{.venda = simples};
    }

    // The extra `true` lets a source that was deleted by its move still be read. The id has to
    // exist, because the result is dereferenced directly.
    VendaDto lida(const QString& id) { return *vendas->getById(id, true); }

    // What is stored of every sale, service and move, to show a refused move wrote nothing.
    QString retrato() {
        // Each query is sorted by id, so two snapshots are equal text exactly when the selected
        // columns are equal.
        QStringList linhas;
        for (const char* sql : {"SELECT id_venda, versao, data_hora_deletado, codigo_venda FROM venda ORDER BY 1",
                                "SELECT id_venda_item, id_venda, qtd, cancelado, observacao FROM venda_item ORDER BY 1",
                                "SELECT id_venda_atendimento, versao FROM venda_atendimento ORDER BY 1",
                                "SELECT COUNT(*) FROM venda_item_transferencia"})
            for (const SqlRow& r : db()->rawQuery(QString::fromLatin1(sql))) {
                QStringList campos;
                for (const QVariant& c : r) campos << c.toString();
                linhas << campos.join(u'|');
            }
        return linhas.join(u'\n');
    }

    std::shared_ptr<VendaService> vendas;
};

TEST_F(VendaTransferenciaServiceTest, PartialWholeAndZeroLinesMoveTheirQuantitiesIntoAnOccupiedTable) {
    // Four lines worth 3 x 10, 1.25 x 8, 2 x 4 and 1 x 6, one for each kind of request in the
    // table below.
    const VendaDto origem = servicoAberto("5", {linhaDeVenda(3, 10), linhaDeVenda(1.25, 8, 3), linhaDeVenda(2, 4),
                                                linhaDeVenda(1, 6)},
                                          "m5");
    const VendaDto destino = servicoAberto("7", {linhaDeVenda(1, 20)}, "m7");

    // The third case expects 2 to remain although all 2 were moved: a fully moved line is
    // cancelled with its quantity left in place.
    struct Caso {
        int indice;
        double pedido;
        double ficaNaOrigem;
        bool cancelaNaOrigem;
    } casos[] = {{0, 1, 2, false}, {1, 0.5, 0.75, false}, {2, 2, 2, true}, {3, 0, 1, false}};
    // Lines are added in the order of `casos`, which lets the checks pair `linhas[i]` with
    // `casos[i]`.
    VendaItemTransferenciaStores linhas;
    for (const Caso& c : casos) linhas << linha(origem, c.indice, c.pedido);
    servico().transferirItens(linhas, ocupada(destino));

    const VendaDto o = lida(origem.base->id);
    const VendaDto d = lida(destino.base->id);
    EXPECT_FALSE(o.base->isDeleted()) << "the source keeps live lines";
    EXPECT_EQ(o.versao, origem.versao + 1);
    EXPECT_EQ(o.atendimento->versao, origem.atendimento->versao + 1);
    EXPECT_EQ(d.versao, destino.versao + 1);
    ASSERT_EQ(d.itens.size(), 4) << "the destination's own line and one per line asking more than 0";
    // Looks lines up by id so the checks do not rest on storage order. A missing id records a
    // failure and returns an empty line, letting the remaining checks run.
    const auto porId = [](const VendaDto& v, const QString& id) {
        for (const VendaItemDto& i : v.itens)
            if (i.base.id == id) return i;
        ADD_FAILURE() << "no line " << id.toStdString();
        return VendaItemDto();
    };
    // Stops before the fourth case, which asks 0 and has no new line to find.
    for (int i = 0; i < 3; ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(i);
        const VendaItemDto fonte = porId(o, origem.itens[c.indice].base.id);
        EXPECT_DOUBLE_EQ(fonte.qtd, c.ficaNaOrigem);
        EXPECT_EQ(fonte.cancelado, c.cancelaNaOrigem);
        EXPECT_EQ(fonte.base.isDeleted(), c.cancelaNaOrigem);
        // After the move the caller's line holds the id of the item created at the destination, so
        // it serves as the key there.
        const VendaItemDto novo = porId(d, linhas[i]->idVendaItem());
        EXPECT_NE(novo.base.id, fonte.base.id) << "the line now names the new item";
        EXPECT_DOUBLE_EQ(novo.qtd, c.pedido);
        EXPECT_DOUBLE_EQ(novo.valorUnitario, fonte.valorUnitario);
        ASSERT_TRUE(novo.vendaItemTransferencia);
        EXPECT_EQ(novo.vendaItemTransferencia->idVendaOriginal, origem.base->id);
        EXPECT_DOUBLE_EQ(novo.vendaItemTransferencia->qtd, c.pedido);
    }
    EXPECT_EQ(linhas[3]->idVendaItem(), origem.itens[3].base.id) << "a line asking 0 is left as it was";
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda_item_transferencia").toInt(), 3);
    // What stays is 2 x 10, 1 x 6 and 0.75 x 8, or 32. The cancelled line of 2 x 4 no longer
    // counts.
    EXPECT_DOUBLE_EQ(o.valorTotalLiquidoItens, 20 + 6 + 0.75 * 8);
    // The destination's own 20 gains 1 x 10, 0.5 x 8 and 2 x 4, which makes 42.
    EXPECT_DOUBLE_EQ(d.valorTotal, 20 + 10 + 4 + 8) << "both totals are worked out again";
}

TEST_F(VendaTransferenciaServiceTest, TheNewLineSaysWhereItCameFromAndNothingElseOfItChanges) {
    const VendaDto destino = servicoAberto("7", {linhaDeVenda(1, 20)}, "m7");
    // One case for each form of title: a table, a tab, and a service with neither, which is named
    // by its bare identifier.
    struct Caso {
        const char* identificador;
        QString idMesa;
        QString idComanda;
        QString observacao;
    } casos[] = {{"5", "m5", {}, "Transf. da Mesa 5\nsem gelo"},
                 {"12", {}, "c12", "Transf. da Conta de Cliente 12\nsem gelo"},
                 {"#3", {}, {}, "Transf. da #3\nsem gelo"}};
    // Starts at the destination's own line; each case adds one more to the same table, so the
    // expected sizes are 2, 3 and 4.
    int novos = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.identificador);
        // Two units with one moved keep the source alive, so its own observation can be checked as
        // well.
        const VendaDto origem =
            servicoAberto(c.identificador, {linhaDeVenda(2, 10, 0, "sem gelo")}, c.idMesa, c.idComanda);
        servico().transferirItens({linha(origem, 0, 1)}, ocupada(lida(destino.base->id)));
        const VendaDto d = lida(destino.base->id);
        ASSERT_EQ(d.itens.size(), ++novos);
        // New lines are appended to the destination, so the latest move is the last item.
        EXPECT_EQ(d.itens.last().observacao, c.observacao);
        EXPECT_EQ(lida(origem.base->id).itens[0].observacao, "sem gelo");
    }
}

TEST_F(VendaTransferenciaServiceTest, EveryItemToAFreeTableOpensItThereWithTheSourcesPaymentsAndOpeningTime) {
    VendaFormaPagamentoDto pago = pagamento(EnumFormaPagamento::dinheiro, 5);
    VendaDto origem = servicoAberto("5", {linhaDeVenda(3, 3.33)}, "m5", {}, {pago});
    // The discount is written straight to the file to show two things later: the emptied source
    // loses it, and the new sale does not inherit it.
    db()->execute("UPDATE venda SET desconto_percentual = 10 WHERE id_venda = ?", {origem.base->id});
    // A fixed opening time can be told apart from the moment of the move.
    db()->execute("UPDATE venda_atendimento SET data_hora_criado = '2026-12-27T19:00:00.000' WHERE id_venda = ?",
                  {origem.base->id});
    // Read again because `linha` copies the opening time from this record, which would otherwise
    // still be the one from before the update.
    origem = lida(origem.base->id);
    const int proximoCodigo = *origem.codigoVenda + 1;

    // All 3 of the only line are taken, so the source is emptied and its payment has to follow.
    servico().transferirItens({linha(origem, 0, 3)}, mesaLivre("m7", 7));

    const VendaDto o = lida(origem.base->id);
    EXPECT_TRUE(o.base->isDeleted());
    EXPECT_DOUBLE_EQ(o.descontoPercentual, 0);
    EXPECT_TRUE(o.itens[0].cancelado);
    // The new sale's id is made inside the move, so it is found as the one live sale that is not
    // the source.
    const QList<SqlRow> novas =
        db()->rawQuery("SELECT id_venda FROM venda WHERE id_venda <> ? AND data_hora_deletado IS NULL", {origem.base->id});
    ASSERT_EQ(novas.size(), 1);
    const VendaDto d = lida(novas[0].value("id_venda").toString());
    EXPECT_EQ(d.codigoVenda, proximoCodigo);
    // A sale opened by the move is not counted up on its first save.
    EXPECT_EQ(d.versao, 1);
    EXPECT_EQ(d.atendimento->idMesa, "m7");
    EXPECT_EQ(d.atendimento->identificador, "7");
    EXPECT_EQ(d.atendimento->base->dataHoraCriado, QDateTime::fromString("2026-12-27T19:00:00.000", Qt::ISODateWithMs))
        << "the table opens when the source did";
    ASSERT_EQ(d.taxasServico.size(), 1);
    EXPECT_TRUE(d.taxasServico[0].selecionada);
    // 10 % of three lines of 3.33: the fee is the sum of its per-unit cuts, in whole cents.
    EXPECT_DOUBLE_EQ(d.valorTotalTaxasServico.value_or(0), 0.99);
    // Three of 3.33 are 9.99, and the fee of 0.99 brings 10.98. The source's 10 % discount would
    // have made it less.
    EXPECT_DOUBLE_EQ(d.valorTotal, 10.98);
    const QList<VendaFormaPagamentoDto> formas = d.pagamento.formasPagamento();
    ASSERT_EQ(formas.size(), 1);
    // The payment arrives as a copy under its own id, while the original row stays with the
    // deleted source.
    EXPECT_NE(formas[0].base->id, pago.base->id);
    EXPECT_DOUBLE_EQ(formas[0].valor, 5);
    EXPECT_FALSE(formas[0].base->isDeleted());
}

TEST_F(VendaTransferenciaServiceTest, AnEmptiedSourcesPaymentsGoIntoAnOccupiedTableToo) {
    // The card payment of 4 has to join the 6 already paid in cash at table 7.
    VendaDto origem = servicoAberto("5", {linhaDeVenda(1, 10)}, "m5", {}, {pagamento(EnumFormaPagamento::cartaoCredito, 4)});
    const VendaDto destino = servicoAberto("7", {linhaDeVenda(1, 20)}, "m7", {}, {pagamento(EnumFormaPagamento::dinheiro, 6)});

    servico().transferirItens({linha(origem, 0, 1)}, ocupada(destino));

    EXPECT_TRUE(lida(origem.base->id).base->isDeleted());
    const VendaDto d = lida(destino.base->id);
    EXPECT_EQ(d.versao, destino.versao + 1);
    // 6 of its own and 4 brought over.
    EXPECT_DOUBLE_EQ(d.valorPago, 10) << "what was paid at the source is not lost with it";
    // Counts only live rows, because the source's payment is kept as a deleted record rather than
    // removed.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda_forma_pagamento WHERE id_venda = ? AND data_hora_deletado IS NULL",
                     {origem.base->id})
                  .toInt(),
              0)
        << "nor counted twice";
    EXPECT_EQ(d.atendimento->base->dataHoraCriado, destino.atendimento->base->dataHoraCriado)
        << "an occupied table keeps its own opening time";
}

// Builds a composed line of two halves plus a plain line, then moves just the halves. Each side
// must end with its own composed line and the right members.
TEST_F(VendaTransferenciaServiceTest, AComposedLineMovesUnderANewIdWithItsObservationPrefixedAndNoShares) {
    VendaDto v = venda(EnumTipoVenda::atendimento, 0);
    v.itens.clear();
    VendaItemComposicaoDto composicao;
    composicao.base = novo();
    composicao.idProduto = QStringLiteral("p1");
    composicao.unidade = QStringLiteral("UN");
    composicao.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    composicao.descricao = QStringLiteral("Pizza meio a meio");
    composicao.qtd = 1;
    // The spaces at both ends show where trimming applies: the one at the end goes, while the
    // leading ones end up after the prefix and stay.
    composicao.observacao = QStringLiteral("  borda fina ");
    v.composicoes << composicao;
    for (const char* sabor : {"Calabresa", "Marguerita"}) {
        VendaItemDto i = linhaDeVenda(0.5, 40);
        i.descricao = QString::fromLatin1(sabor);
        i.idVendaItemComposicao = composicao.base.id;
        v.itens << i;
    }
    // This plain line keeps the source from being emptied. It has the fixture's default
    // description, "Arroz", which the checks below use to tell it from the halves.
    v.itens << linhaDeVenda(1, 5);
    v.atendimento->idMesa = QStringLiteral("m5");
    v.atendimento->identificador = QStringLiteral("5");
    VendaDto calculada = VendaStoreFactory::fromDto(v)->toDto();
    const VendaDto origem = lida(vendas->saveOrUpdate(calculada).base->id);
    const VendaDto destino = servicoAberto("7", {linhaDeVenda(1, 20)}, "m7");

    VendaItemTransferenciaStores linhas;
    // Each half asks its full 0.5 and the plain line asks 0, which leaves it out of the move.
    for (int i = 0; i < origem.itens.size(); ++i) linhas << linha(origem, i, origem.itens[i].descricao == "Arroz" ? 0 : 0.5);
    servico().transferirItens(linhas, ocupada(destino));

    const VendaDto d = lida(destino.base->id);
    ASSERT_EQ(d.composicoes.size(), 1);
    const VendaItemComposicaoDto& nova = d.composicoes[0];
    EXPECT_NE(nova.base.id, composicao.base.id);
    EXPECT_EQ(nova.observacao, "Transf. da Mesa 5\n  borda fina");
    EXPECT_TRUE(nova.vendaItemPagamentoParcelas.isEmpty());
    // Collects members through the new composition's id, proving that the moved lines were
    // relinked, in their original order.
    QStringList membros;
    for (const VendaItemDto& i : d.itens)
        if (i.idVendaItemComposicao == nova.base.id) membros << i.descricao;
    EXPECT_EQ(membros, (QStringList{"Calabresa", "Marguerita"}));
    const VendaDto o = lida(origem.base->id);
    ASSERT_EQ(o.composicoes.size(), 1);
    EXPECT_EQ(o.composicoes[0].base.id, composicao.base.id) << "the source keeps its own composed line";
    // The halves remain on the source as cancelled lines still tied to the old composition; the
    // plain line stays live and tied to none.
    for (const VendaItemDto& i : o.itens) {
        const bool sabor = i.descricao != "Arroz";
        EXPECT_EQ(i.cancelado, sabor) << i.descricao.toStdString();
        EXPECT_EQ(i.idVendaItemComposicao, sabor ? composicao.base.id : QString()) << "members stay with their own";
    }
}

TEST_F(VendaTransferenciaServiceTest, RefusedMovesWriteNothing) {
    const VendaDto origem = servicoAberto("5", {linhaDeVenda(2, 10)}, "m5");
    const VendaDto destino = servicoAberto("7", {linhaDeVenda(1, 20)}, "m7");
    // A copy with an unknown id looks like an occupied table whose sale cannot be found.
    VendaDto fantasma = destino;
    fantasma.base->id = QStringLiteral("nao-existe");
    // Each of these lines is valid but for one id, so the refusal can be put down to that id
    // alone.
    auto semOrigem = linha(origem, 0, 1);
    semOrigem->setIdVendaOriginal(QStringLiteral("nao-existe"));
    auto itemAlheio = linha(origem, 0, 1);
    itemAlheio->setIdVendaItem(QStringLiteral("nao-existe"));
    // Each case is meant to fail one particular check, and comparing the whole message shows that
    // it was that check which refused it. The quantity case asks 3 of a line holding 2.
    struct Caso {
        VendaItemTransferenciaStores linhas;
        MesaComandaDto destino;
        const char* mensagem;
    } casos[] = {
        {{}, ocupada(destino), "Nenhum item selecionado para a transferência."},
        {{linha(origem, 0, 1)}, mesaLivre("m9", 9, true), "Não é possível transferir itens para uma mesa bloqueada."},
        {{linha(origem, 0, 3)}, ocupada(destino),
         "Não é permitido transferir uma quantidade superior a quantidade do item transferido."},
        {{semOrigem}, ocupada(destino), "Venda de origem não encontrada."},
        {{linha(origem, 0, 1)}, ocupada(fantasma), "Atendimento de destino não encontrado."},
        {{itemAlheio}, ocupada(destino), "Item a transferir não encontrado na venda de origem."},
    };
    // Taken once and compared after each case, so a write by one refused move would show up
    // straight away.
    const QString antes = retrato();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        try {
            servico().transferirItens(c.linhas, c.destino);
            ADD_FAILURE() << "accepted";
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(retrato(), antes);
    }
    // The refusals come before the exchange step, so no call may have been recorded.
    EXPECT_TRUE(sinc->chamadas.isEmpty());
}

TEST_F(VendaTransferenciaServiceTest, WithTheCentralisedBaseThePairGoesThereFirstAndItsAnswerIsStored) {
    const VendaDto origem = servicoAberto("5", {linhaDeVenda(2, 10)}, "m5");
    const VendaDto destino = servicoAberto("7", {linhaDeVenda(1, 20)}, "m7");
    // Switched on only after both sales are saved, so the setup itself runs with the base
    // inactive.
    base.setAtivada(true);

    // An answer with neither sale in it cannot be read as a pair, and the move must fail before
    // its local transaction.
    nlohmann::ordered_json semDestino = nlohmann::ordered_json::object();
    sinc->respostaTransferencia = semDestino;
    const QString antes = retrato();
    try {
        servico().transferirItens({linha(origem, 0, 1)}, ocupada(destino));
        ADD_FAILURE() << "accepted";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Houve um erro ao retornar os dados da nuvem.");
    }
    EXPECT_EQ(retrato(), antes);

    // Clearing the prepared answer lets the same move go through, which also shows that the failed
    // attempt left nothing in the way.
    sinc->respostaTransferencia.reset();
    servico().transferirItens({linha(origem, 0, 1)}, ocupada(destino));
    // The refused attempt counts too, as it reached the exchange before its answer was rejected.
    ASSERT_EQ(sinc->chamadas.count("vendaTransferencia"), 2);
    const nlohmann::ordered_json& corpo = sinc->corpos.last();
    // Exactly the two sales travel in the body; the device id held beside them is not part of it.
    EXPECT_EQ(corpo.size(), 2u);
    EXPECT_TRUE(corpo.contains("vendaOrigem") && corpo.contains("vendaDestino"));
    // One of 2 remains, so the quantity was taken once over the two attempts.
    EXPECT_DOUBLE_EQ(lida(origem.base->id).itens[0].qtd, 1);
    EXPECT_EQ(lida(destino.base->id).itens.size(), 2);
}

// The centralised base keeps the move's new ids, and its feed brings the destination back to
// this device too: a sync cycle may write the answered destination, new lines included, before
// the move's own transaction. The move still lands once, without a second copy of any line.
TEST_F(VendaTransferenciaServiceTest, ADestinationTheFeedWroteWhileTheMoveWasOutIsUpdatedNotInsertedAgain) {
    const VendaDto origem = servicoAberto("5", {linhaDeVenda(2, 10)}, "m5");
    const VendaDto destino = servicoAberto("7", {linhaDeVenda(1, 20)}, "m7");
    base.setAtivada(true);
    // The hook receives the answer while the move is still waiting for it and stores the
    // destination in a transaction of its own, as a sync cycle would. By the time the move writes,
    // the new line is already in the file.
    sinc->enquantoTransfere = [](const nlohmann::ordered_json& resposta) {
        VendaDto chegada = VendaTransferencia::fromJson(resposta).vendaDestino;
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            VendaRepositoryLocal().updateInTransactionComContas(chegada, txn, true);
            return 0;
        });
    };

    servico().transferirItens({linha(origem, 0, 1)}, ocupada(destino));
    EXPECT_DOUBLE_EQ(lida(origem.base->id).itens[0].qtd, 1);
    const VendaDto depois = lida(destino.base->id);
    ASSERT_EQ(depois.itens.size(), 2);
    EXPECT_DOUBLE_EQ(depois.itens[1].qtd, 1);
    // One line at the source, the destination's own and the moved one; a second insert of the
    // moved line would give 4.
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_item"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_item_transferencia"), 1);
}

// The centralised base's copy of a sale never names the fiscal document this device linked to
// it: the pair it answers is stored with the link kept.
TEST_F(VendaTransferenciaServiceTest, TheCentralisedBasesAnswerKeepsTheFiscalDocumentThisDeviceLinked) {
    const VendaDto origem = servicoAberto("5", {linhaDeVenda(2, 10)}, "m5");
    const VendaDto destino = servicoAberto("7", {linhaDeVenda(1, 20)}, "m7");
    VendaBancoFixture::inserir(*db(), "nota_fiscal",
                               {{"id_nota_fiscal", "nf1"}, {"modelo", "65"}, {"chave_acesso", "k"}, {"serie", 1}, {"numero", 1},
                                {"data_hora_emissao", "2026-12-01T10:00:00.000"}, {"cnf", "1"}, {"valor_total", 20.0},
                                {"situacao", 1}, {"id_dispositivo", BaseCentralizadaState::idDispositivo()}});
    // Linked in the file after the sale was saved. The move reads the source afresh, so its local
    // record holds the link by the time the answer arrives.
    db()->execute("UPDATE venda SET id_nota_fiscal = 'nf1' WHERE id_venda = ?", {origem.base->id});
    base.setAtivada(true);

    servico().transferirItens({linha(origem, 0, 1)}, ocupada(destino));
    EXPECT_EQ(lida(origem.base->id).idNotaFiscal, QStringLiteral("nf1"));
    // Shows that the move itself was stored as well, so the link was not kept merely by leaving
    // the source unwritten.
    EXPECT_DOUBLE_EQ(lida(origem.base->id).itens[0].qtd, 1);
}

}  // namespace venda_transferencia_service_test
