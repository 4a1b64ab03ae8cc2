#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSet>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>

#include "app/app_schema.h"
#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_filtros_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_full_load.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/period_ranges.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/testdata/planos_das_instrucoes.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/testdata/coleta_dados_stand_in.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"

namespace venda_repository_local_test {

// The application's tables and its whole trigger set on a real file.
class VendaRepositoryLocalTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        produto("p1", 10);
        produto("p2", 10);
        produto("sabor", 10);
    }

    void produto(const QString& id, double estoque) {
        VendaBancoFixture::inserir(*db(), "produto",
                                   {{"id_produto", id}, {"descricao", id}, {"qtd_estoque", estoque}, {"codigo_produto", ++codigoProduto}});
    }
    double estoque(const QString& id) {
        return db()->rawQuery("SELECT qtd_estoque FROM produto WHERE id_produto = ?", {id}).first().first().toDouble();
    }

    static BaseDtoFields novo() { return VendaDtosFixture::novo(); }

    static VendaItemDto item(const QString& idProduto, double qtd, double valor = 10) {
        return VendaDtosFixture::item(idProduto, QStringLiteral("Produto ") + idProduto, qtd, valor);
    }

    static VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma, double valor) {
        return VendaDtosFixture::pagamento(forma, valor, QStringLiteral("d1"));
    }

    static VendaDto venda(EnumTipoVenda tipo = EnumTipoVenda::negociacao) {
        VendaDto v;
        v.base = BaseDtoFields();
        v.tipoVenda = tipo;
        v.codigoDispositivo = 1;
        v.idDispositivo = QStringLiteral("d1");
        return v;
    }

    static void totais(VendaDto& v, double total) {
        v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = v.valorPago = total;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
        v.informadoDescontoPercentualOuReais = false;
        v.vendaCancelada = false;
    }

    // A finished table service with every kind of child a sale can own.
    VendaDto vendaCompleta() {
        VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "c1"}, {"descricao", "Curitiba"}});
        VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "cli1"}, {"nome", "Ana"}});
        VendaBancoFixture::inserir(*db(), "operador", {{"id_operador", "op1"}, {"nome", "Bia"}});
        VendaBancoFixture::inserir(*db(), "taxa_servico", {{"id_taxa_servico", "tx1"}});
        VendaBancoFixture::inserir(*db(), "prod_complemento", {{"id_prod_complemento", "pc1"}});

        VendaDto v = venda(EnumTipoVenda::atendimento);
        totais(v, 52);
        v.dataHoraFinalizada = BaseDtoTime::now();
        v.valorTroco = 1.5;
        v.observacao = QStringLiteral("sem cebola");
        v.idOperador = QStringLiteral("op1");
        v.numeroAtendimento = 7;
        VendaClienteDto cliente;
        cliente.idCliente = QStringLiteral("cli1");
        cliente.nomeCliente = QStringLiteral("Ana");
        cliente.cpfCliente = QStringLiteral("12345678909");
        EnderecoDto endereco;
        endereco.logradouro = QStringLiteral("Rua XV");
        endereco.numero = QStringLiteral("10");
        CidadeDto cidade;
        cidade.base = BaseDtoFields();
        cidade.base->id = QStringLiteral("c1");
        cidade.codigoCidade = 4106902;
        cidade.descricao = QStringLiteral("Curitiba");
        cidade.siglaEstado = QStringLiteral("PR");
        endereco.cidade = cidade;
        cliente.endereco = endereco;
        v.cliente = cliente;

        VendaItemDto linha = item("p1", 2);
        linha.operador = OperadorSimple{QStringLiteral("op1"), QStringLiteral("Bia")};
        VendaItemComplementoItemDto complemento;
        complemento.base = novo();
        complemento.idComplemento = QStringLiteral("pc1");
        complemento.descricao = QStringLiteral("Bacon");
        complemento.descricaoComplemento = QStringLiteral("Adicionais");
        complemento.preco = 3;
        complemento.limiteMaximoComplemento = 2.0;
        linha.vendaItemComplementoItems << complemento;
        VendaItemPagamentoParcelaDto parcelaItem;
        parcelaItem.base = novo();
        parcelaItem.quantidade = 1;
        parcelaItem.valor = 10;
        linha.vendaItemPagamentoParcelas << parcelaItem;

        VendaItemComposicaoDto composicao;
        composicao.base = novo();
        composicao.idProduto = QStringLiteral("p2");
        composicao.descricao = QStringLiteral("Pizza");
        composicao.unidade = QStringLiteral("UN");
        composicao.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
        composicao.qtd = 1;
        composicao.valorUnitario = composicao.valorTotalBruto = composicao.valorTotalLiquido = 30;
        VendaItemPagamentoParcelaDto parcelaComposicao = parcelaItem;
        parcelaComposicao.base = novo();
        composicao.vendaItemPagamentoParcelas << parcelaComposicao;
        VendaItemDto metade = item("sabor", 0.5, 30);
        metade.idVendaItemComposicao = composicao.base.id;
        v.composicoes << composicao;
        v.itens << linha << metade;

        VendaTaxaServicoDto taxa;
        taxa.base = novo();
        taxa.idTaxaServico = QStringLiteral("tx1");
        taxa.nome = QStringLiteral("Serviço");
        taxa.valor = 10;
        taxa.valorTotal = 2;
        taxa.selecionada = true;
        VendaItemPagamentoParcelaDto parcelaTaxa = parcelaItem;
        parcelaTaxa.base = novo();
        taxa.parcelas << parcelaTaxa;
        v.taxasServico << taxa;

        VendaFormaPagamentoDto cartao = pagamento(EnumFormaPagamento::cartaoCredito, 30);
        cartao.bandeiraCartao = EnumBandeiraCartao::visa;
        VendaFormaPagamentoTransacaoDto transacao = VendaFormaPagamentoTransacaoDto::novo();
        transacao.idTransacao = QStringLiteral("t1");
        transacao.codigoAutorizacao = QStringLiteral("A1");
        transacao.nsuTransacao = QStringLiteral("N1");
        transacao.parcelas = 3;
        transacao.modeloPos = EnumModeloPOS::naoIntegrado;
        cartao.transacao = transacao;
        VendaFormaPagamentoDto crediario = pagamento(EnumFormaPagamento::crediario, 22);
        crediario.vencimento = BaseDtoTime::now().addMonths(1);
        v.pagamento = VendaPagamento({cartao, crediario, pagamento(EnumFormaPagamento::venda, 52)});

        ContaPagarReceberDto conta;
        conta.base = novo();
        conta.tipoConta = EnumTipoConta::crediario;
        conta.idCliente = QStringLiteral("cli1");
        conta.idVendaFormaPagamento = crediario.base->id;
        conta.valor = 22;
        conta.documento = QStringLiteral("001.1-1/1");
        v.contasPagarReceber << conta;

        VendaItemDevolvidoDto devolvido;
        devolvido.base = novo();
        devolvido.idProduto = QStringLiteral("p2");
        devolvido.descricao = QStringLiteral("Refrigerante");
        devolvido.unidade = QStringLiteral("UN");
        devolvido.quantidade = 1;
        devolvido.precoVenda = 5;
        v.itensDevolvidos << devolvido;

        VendaAtendimentoDto atendimento;
        atendimento.base = novo();
        atendimento.identificador = QStringLiteral("VARANDA");
        v.atendimento = atendimento;
        v.ordensPagamento << VendaOrdemPagamentoDto(std::nullopt, 77, QString(), EnumStatusOrdemPagamento::pendente,
                                                    QStringLiteral("POS 1"));
        return v;
    }

    // A child list equal field by field: each record gives the same row.
    template <typename Repo, typename T>
    static void mesmasLinhas(const Repo& repo, const QList<T>& esperado, const QList<T>& lido, const char* oque) {
        ASSERT_EQ(esperado.size(), lido.size()) << oque;
        for (qsizetype i = 0; i < esperado.size(); ++i) EXPECT_EQ(diferencas(repo.toMap(esperado[i]), repo.toMap(lido[i])), "") << oque << " " << i;
    }

    // The columns whose values differ, with both values, or nothing.
    static std::string diferencas(const ColumnMap& esperado, const ColumnMap& lido) {
        QStringList d;
        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
            if (it.value() != lido.value(it.key()))
                d << it.key() + QStringLiteral(": ") + it.value().toString() + QStringLiteral(" / ") +
                         lido.value(it.key()).toString();
        return d.join(QStringLiteral("; ")).toStdString();
    }

    VendaRepositoryLocal repo;
    int codigoProduto = 0;
};

TEST_F(VendaRepositoryLocalTest, ASaleWithEveryKindOfChildReadsBackEqual) {
    VendaDto v = vendaCompleta();
    const QString id = repo.save(v);
    VendaItemTransferenciaDto transferencia;
    transferencia.base = novo();
    transferencia.idVendaOriginal = QStringLiteral("outra");
    transferencia.idVendaItem = v.itens[0].base.id;
    transferencia.dataHoraAberturaVendaOriginal = BaseDtoTime::now();
    transferencia.qtd = 2;
    VendaItemTransferenciaRepositoryLocal().save(transferencia, false);

    const std::optional<VendaDto> lida = repo.getById(id);
    ASSERT_TRUE(lida);
    EXPECT_EQ(diferencas(repo.toMap(v), repo.toMap(*lida)), "");
    EXPECT_EQ(lida->codigoVenda, 1);
    mesmasLinhas(VendaItemRepositoryLocal(), v.itens, lida->itens, "itens");
    mesmasLinhas(VendaItemComplementoItemRepositoryLocal(), v.itens[0].vendaItemComplementoItems,
                 lida->itens[0].vendaItemComplementoItems, "complementos");
    mesmasLinhas(VendaItemPagamentoParcelaRepositoryLocal(), v.itens[0].vendaItemPagamentoParcelas,
                 lida->itens[0].vendaItemPagamentoParcelas, "parcelas do item");
    ASSERT_TRUE(lida->itens[0].vendaItemTransferencia);
    EXPECT_EQ(diferencas(VendaItemTransferenciaRepositoryLocal().toMap(transferencia),
                         VendaItemTransferenciaRepositoryLocal().toMap(*lida->itens[0].vendaItemTransferencia)),
              "");
    EXPECT_EQ(lida->itens[0].operador->nome, QStringLiteral("Bia"));
    mesmasLinhas(VendaItemComposicaoRepositoryLocal(), v.composicoes, lida->composicoes, "composições");
    ASSERT_EQ(lida->composicoes[0].itens.size(), 1);
    EXPECT_EQ(lida->composicoes[0].itens[0].idProduto, QStringLiteral("sabor"));
    mesmasLinhas(VendaItemPagamentoParcelaRepositoryLocal(), v.composicoes[0].vendaItemPagamentoParcelas,
                 lida->composicoes[0].vendaItemPagamentoParcelas, "parcelas da composição");
    mesmasLinhas(VendaTaxaServicoRepositoryLocal(), v.taxasServico, lida->taxasServico, "taxas");
    mesmasLinhas(VendaItemPagamentoParcelaRepositoryLocal(), v.taxasServico[0].parcelas, lida->taxasServico[0].parcelas,
                 "parcelas da taxa");
    mesmasLinhas(VendaFormaPagamentoRepositoryLocal(), v.pagamento.todas(), lida->pagamento.todas(), "pagamentos");
    ASSERT_TRUE(lida->pagamento.todas()[0].transacao);
    EXPECT_EQ(diferencas(VendaFormaPagamentoTransacaoRepositoryLocal().toMap(*v.pagamento.todas()[0].transacao),
                         VendaFormaPagamentoTransacaoRepositoryLocal().toMap(*lida->pagamento.todas()[0].transacao)),
              "");
    EXPECT_FALSE(lida->pagamento.todas()[1].transacao);
    mesmasLinhas(ContaPagarReceberRepositoryLocal(), v.contasPagarReceber, lida->contasPagarReceber, "contas");
    mesmasLinhas(VendaItemDevolvidoRepositoryLocal(), v.itensDevolvidos, lida->itensDevolvidos, "devolvidos");
    mesmasLinhas(VendaOrdemPagamentoRepositoryLocal(), v.ordensPagamento, lida->ordensPagamento, "ordens");
    ASSERT_TRUE(lida->atendimento);
    EXPECT_EQ(diferencas(VendaAtendimentoChildRepositoryLocal().toMap(*v.atendimento),
                         VendaAtendimentoChildRepositoryLocal().toMap(*lida->atendimento)),
              "");
    EXPECT_EQ(lida->cliente->endereco->cidade->siglaEstado, QStringLiteral("PR"));
    EXPECT_TRUE(lida->podeSerCompartilhada.value_or(false));
}

// A line's add-ons come back once each, although the payments' join repeats every one of
// them, ordered by group and then by name with accents and case aside.
TEST_F(VendaRepositoryLocalTest, ALinesAddOnsReadBackOnceEachInGroupAndNameOrder) {
    VendaBancoFixture::inserir(*db(), "prod_complemento", {{"id_prod_complemento", "pc1"}});
    VendaDto v = venda();
    totais(v, 20);
    VendaItemDto linha = item("p1", 1, 20);
    const QList<std::pair<const char*, const char*>> complementos = {
        {"Bordas", "catupiry"}, {"adicionais", "Óleo"}, {"Adicionais", "bacon"}, {"Bordas", "Cheddar"}, {"Ádicionais", "azeitona"}};
    for (const auto& [grupo, nome] : complementos) {
        VendaItemComplementoItemDto c;
        c.base = novo();
        c.idComplemento = QStringLiteral("pc1");
        c.descricaoComplemento = QString::fromUtf8(grupo);
        c.descricao = QString::fromUtf8(nome);
        c.preco = 1;
        linha.vendaItemComplementoItems << c;
    }
    v.itens << linha;
    v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::dinheiro, 10), pagamento(EnumFormaPagamento::pix, 10)});
    const std::optional<VendaDto> lida = repo.getById(repo.save(v));
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->itens.size(), 1);
    QStringList nomes;
    for (const VendaItemComplementoItemDto& c : lida->itens[0].vendaItemComplementoItems) nomes << c.descricao;
    EXPECT_EQ(nomes, (QStringList{"azeitona", "bacon", "Óleo", "catupiry", "Cheddar"}));
    EXPECT_EQ(lida->pagamento.todas().size(), 2);
}

// A line whose every column holds a value of its own comes back the same from the sale's joined
// load and from a read of that line alone (which reads neither its sale nor its operator): a
// column read from its neighbour's place shows.
TEST_F(VendaRepositoryLocalTest, EveryColumnOfALineReadsBackInTheSaleAndOnItsOwn) {
    VendaBancoFixture::inserir(*db(), "config_ponto_impressao", {{"id_config_ponto_impressao", "cozinha"}});
    VendaDto v = vendaCompleta();
    VendaItemDto& l = v.itens[0];
    const QDate dia(2026, 12, 28);
    l.base.dataHoraCriado = QDateTime(dia, QTime(9, 15, 30, 123));
    l.base.dataHoraUltimaAlteracao = QDateTime(dia, QTime(9, 20, 0, 456));
    l.descricao = QStringLiteral("Picanha");
    l.unidade = QStringLiteral("KG");
    l.casasDecimaisUnidade = 3;
    l.precoCustoUnitario = 4.11;
    l.outrosCustosUnitario = 0.37;
    l.margem = 23.45;
    l.valorUnitario = 12.34;
    l.qtd = 1.5;
    l.valorTotalBruto = 18.51;
    l.valorTotalComplementos = 2.89;
    l.descontoPercentual = 7.5;
    l.descontoReais = 1.39;
    l.informadoDescontoPercentualOuReais = true;
    l.valorTotalLiquido = 20.01;
    l.descontoReaisOperacao = 0.43;
    l.taxaEntregaReaisOperacao = 0.59;
    l.taxaServicoReaisOperacao = 1.97;
    l.valorTotalOperacao = 21.14;
    l.observacao = QStringLiteral("sem gelo");
    l.comissaoReais = 0.61;
    l.comissaoPercentual = 3.05;
    l.idPedidoMenuDigital = QStringLiteral("pmd-81");
    l.codigoPedidoMenuDigital = QStringLiteral("8123");
    l.idPontoImpressaoConfig = QStringLiteral("cozinha");
    l.codigoPedido = QStringLiteral("A-17");
    l.dataHoraFinalizadoPreparoKds = QDateTime(dia, QTime(9, 41, 7, 890));
    l.statusProducaoKds = 2;
    const QString id = repo.save(v);
    const VendaItemRepositoryLocal itens;
    const ColumnMap escrita = itens.toMap(v.itens[0]);
    QStringList repetidas;
    for (auto a = escrita.cbegin(); a != escrita.cend(); ++a)
        for (auto b = std::next(a); b != escrita.cend(); ++b)
            if (!a.value().isNull() && a.value() == b.value()) repetidas << a.key() + QLatin1Char('=') + b.key();
    ASSERT_TRUE(repetidas.isEmpty()) << repetidas.join(", ").toStdString();

    const std::optional<VendaDto> lida = repo.getById(id);
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->itens.size(), 2);
    EXPECT_EQ(diferencas(escrita, itens.toMap(lida->itens[0])), "");
    ASSERT_TRUE(lida->itens[0].operador);
    EXPECT_EQ(lida->itens[0].operador->nome, QStringLiteral("Bia"));
    const std::optional<VendaItemDto> sozinha = itens.getVendaItemById(v.itens[0].base.id);
    ASSERT_TRUE(sozinha);
    ColumnMap semVendaNemOperador = escrita;
    semVendaNemOperador.insert(QStringLiteral("id_venda"), QVariant());
    semVendaNemOperador.insert(QStringLiteral("id_operador"), QVariant());
    EXPECT_EQ(diferencas(semVendaNemOperador, itens.toMap(*sozinha)), "");
    EXPECT_EQ(lida->itens[1].idVendaItemComposicao, v.composicoes[0].base.id);
}

// A sale, its lines and its payments are inserted from rows built in code order, not from a map
// that would fold a column named twice into one, and SQLite keeps the first value of a column an
// INSERT names twice: each row names every column once, and only columns its table has.
TEST_F(VendaRepositoryLocalTest, TheRowsASaleIsInsertedFromNameEachColumnOfTheirTableOnce) {
    VendaDto v = vendaCompleta();
    repo.save(v);
    const auto confere = [&](const QString& tabela, const ColumnRow& linha) {
        QSet<QString> colunas;
        for (const SqlRow& c : db()->rawQuery(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabela}))
            colunas << c.value(QStringLiteral("name")).toString();
        const QStringList& nomes = linha.names();
        EXPECT_EQ(QSet<QString>(nomes.cbegin(), nomes.cend()).size(), nomes.size()) << tabela.toStdString();
        for (const QString& nome : nomes) EXPECT_TRUE(colunas.contains(nome)) << tabela.toStdString() << " " << nome.toStdString();
        EXPECT_EQ(linha.values().size(), nomes.size()) << tabela.toStdString();
    };
    confere(QStringLiteral("venda"), repo.toRow(v));
    confere(QStringLiteral("venda_item"), VendaItemRepositoryLocal().toRow(v.itens[0]));
    confere(QStringLiteral("venda_forma_pagamento"), VendaFormaPagamentoRepositoryLocal().toRow(v.pagamento.todas()[0]));
}

// Every column of every joined table is selected under an alias its reader takes back.
TEST_F(VendaRepositoryLocalTest, TheFullLoadSelectsEveryColumnOfItsTables) {
    const QMap<QString, QStringList> deixadasDeFora = {
        {"venda_item", {"id_venda", "id_operador"}},  // the sale's own column and the operator's join
        {"venda_item_complemento_item", {"id_venda_item"}},
        {"venda_forma_pagamento", {"id_venda"}},
        {"venda_forma_pagamento_transacao", {"id_venda_forma_pagamento"}},
        {"recebimento_pagamento", {"id_venda"}},
    };
    QStringList faltando;
    for (const VendaFullLoad::Fonte& fonte : VendaFullLoad::fontes()) {
        if (fonte.tabela == QStringLiteral("operador")) continue;
        QStringList selecionadas;
        for (const AliasedColumn& c : fonte.colunas) selecionadas << c.column;
        for (const SqlRow& coluna : db()->rawQuery("SELECT name FROM pragma_table_info(?)", {fonte.tabela})) {
            const QString nome = coluna.value("name").toString();
            if (!selecionadas.contains(nome) && !deixadasDeFora.value(fonte.tabela).contains(nome))
                faltando << fonte.nome + QLatin1Char('.') + nome;
        }
    }
    EXPECT_TRUE(faltando.isEmpty()) << faltando.join(", ").toStdString();

    VendaDto v = vendaCompleta();
    repo.save(v);
    const QList<SqlRow> linhas = db()->rawQuery(VendaFullLoad::sql(false, false, {}, false, false, {}, {}));
    ASSERT_FALSE(linhas.isEmpty());
    // Each alias names one column of the result row: a repeated name would hide a column.
    QStringList semAlias, repetidas;
    QSet<QString> vistas;
    for (const VendaFullLoad::Fonte& fonte : VendaFullLoad::fontes())
        for (const AliasedColumn& c : fonte.colunas) {
            if (!linhas.first().contains(c.alias)) semAlias << c.alias;
            if (vistas.contains(c.alias) || db()->rawQuery("SELECT 1 FROM pragma_table_info('venda') WHERE name = ?",
                                                           {c.alias}).size())
                repetidas << c.alias;
            vistas.insert(c.alias);
        }
    EXPECT_TRUE(semAlias.isEmpty()) << semAlias.join(", ").toStdString();
    EXPECT_TRUE(repetidas.isEmpty()) << repetidas.join(", ").toStdString();
}

// Reading one sale looks its instalments, receipts, accounts and its devices' register sessions up
// through indexes and walks its lines in the order they were entered: no table is read whole, and
// SQLite builds no temporary index and sorts nothing for the read, however many account sales and
// register sessions the shop holds. With deleted rows or without, the read is the same.
TEST_F(VendaRepositoryLocalTest, TheFullReadOfASaleReadsNoWholeTableAndSortsNothing) {
    VendaDto v = vendaCompleta();
    const QString id = repo.save(v);
    for (const bool apagadas : {false, true}) {
        QStringList plano;
        for (const SqlRow& linha : db()->rawQuery(
                 QStringLiteral("EXPLAIN QUERY PLAN ") + VendaFullLoad::sql(apagadas, false, {}, true, false, {}, {}), {id}))
            plano << linha.value("detail").toString();
        const QString texto = plano.join('\n');
        for (const char* proibido : {"SCAN", "AUTOMATIC", "TEMP B-TREE"})
            EXPECT_FALSE(texto.contains(QLatin1String(proibido))) << apagadas << "\n" << texto.toStdString();
    }
}

// An account sale reads as settled once a live receipt took any of its live account, in part or
// whole; the sale that took the receipts reads them back with their accounts.
TEST_F(VendaRepositoryLocalTest, AnAccountSaleReadsAsSettledOnceALiveReceiptTookItsAccount) {
    VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "cli1"}, {"nome", "Ana"}});
    const auto vendaACrediario = [&](double valor, bool contaApagada = false) {
        VendaDto v = venda();
        v.base = novo();
        totais(v, valor);
        v.dataHoraFinalizada = BaseDtoTime::now();
        v.itens << item("p1", 1, valor);
        VendaClienteDto cliente;
        cliente.idCliente = QStringLiteral("cli1");
        cliente.nomeCliente = QStringLiteral("Ana");
        v.cliente = cliente;
        VendaFormaPagamentoDto crediario = pagamento(EnumFormaPagamento::crediario, valor);
        crediario.vencimento = BaseDtoTime::now().addMonths(1);
        v.pagamento = VendaPagamento({crediario, pagamento(EnumFormaPagamento::venda, valor)});
        ContaPagarReceberDto conta;
        conta.base = novo();
        if (contaApagada) conta.base->dataHoraDeletado = BaseDtoTime::now();
        conta.tipoConta = EnumTipoConta::crediario;
        conta.idCliente = QStringLiteral("cli1");
        conta.idVenda = v.base->id;
        conta.idVendaFormaPagamento = crediario.base->id;
        conta.valor = valor;
        v.contasPagarReceber << conta;
        return std::pair{repo.save(v), conta.base->id};
    };
    VendaDto recebe = venda();
    totais(recebe, 0);
    const QString idRecebe = repo.save(recebe);
    int recebimentos = 0;
    const auto receber = [&](const QString& idConta, double valor, bool apagado = false) {
        VendaBancoFixture::inserir(
            *db(), "recebimento_pagamento",
            {{"id_recebimento_pagamento", QStringLiteral("r%1").arg(++recebimentos)},
             {"data_hora_deletado", apagado ? BaseDtoTime::toColumn(BaseDtoTime::now()) : QVariant()},
             {"id_venda", idRecebe}, {"id_conta_pagar_receber", idConta}, {"valor", valor}, {"valor_liquido", valor},
             {"valor_liquidado", valor}, {"data_liquidacao", BaseDtoTime::toIso(BaseDtoTime::now())}});
    };
    const auto [emAberto, contaEmAberto] = vendaACrediario(22);
    const auto [parcial, contaParcial] = vendaACrediario(30);
    receber(contaParcial, 10);
    const auto [paga, contaPaga] = vendaACrediario(40);
    receber(contaPaga, 15);
    receber(contaPaga, 25);
    const auto [estornada, contaEstornada] = vendaACrediario(50);
    receber(contaEstornada, 50, true);
    const auto [contaApagada, idContaApagada] = vendaACrediario(60, true);
    receber(idContaApagada, 60);

    const struct {
        const char* nome;
        QString id;
        bool liquidado;
        int pagamentos;
    } casos[] = {{"em aberto", emAberto, false, 2},    {"paga em parte", parcial, true, 2},
                 {"paga", paga, true, 2},              {"recebimento estornado", estornada, false, 2},
                 {"conta apagada", contaApagada, false, 2}, {"recebimentos", idRecebe, false, 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::optional<VendaDto> lida = repo.getById(caso.id);
        ASSERT_TRUE(lida);
        EXPECT_EQ(lida->existeCrediarioLiquidado, std::optional<bool>(caso.liquidado));
        EXPECT_EQ(lida->pagamento.todas().size(), caso.pagamentos);
    }
    // Every receipt, the reversed one too, comes back with the sale that took it and its account.
    const std::optional<VendaDto> lida = repo.getById(idRecebe);
    QStringList tomados;
    for (const RecebimentoPagamentoDto& r : lida->recebimentosPagamentos)
        tomados << r.base->id + QLatin1Char(':') + r.contaPagarReceber.base->id + QLatin1Char(':') +
                       QString::number(r.valor);
    tomados.sort();
    EXPECT_EQ(tomados, QStringList({"r1:" + contaParcial + ":10", "r2:" + contaPaga + ":15", "r3:" + contaPaga + ":25",
                                    "r4:" + contaEstornada + ":50", "r5:" + idContaApagada + ":60"}));
}

TEST_F(VendaRepositoryLocalTest, ASaleWhoseLinesAreAllDeletedStillLoads) {
    VendaDto v = venda();
    totais(v, 10);
    v.dataHoraFinalizada = BaseDtoTime::now();
    v.itens << item("p1", 1);
    v.itens[0].base.dataHoraDeletado = BaseDtoTime::now();
    const QString id = repo.save(v);
    const auto lida = repo.getById(id);
    ASSERT_TRUE(lida);
    EXPECT_TRUE(lida->itens.isEmpty());
    EXPECT_EQ(estoque("p1"), 10) << "a line written deleted never took stock";
}

TEST_F(VendaRepositoryLocalTest, TheCallersConditionCannotReachPastTheLiveFilter) {
    VendaDto viva = venda();
    totais(viva, 10);
    viva.observacao = QStringLiteral("a");
    repo.save(viva);
    VendaDto apagada = venda();
    totais(apagada, 10);
    apagada.observacao = QStringLiteral("b");
    apagada.base->dataHoraDeletado = BaseDtoTime::now();
    repo.save(apagada);
    ReadOptions<VendaDto> o;
    o.where = QStringLiteral("venda.observacao = ? OR venda.observacao = ?");
    o.whereArgs = {"a", "b"};
    const QList<VendaDto> vendas = repo.getFull(o);
    ASSERT_EQ(vendas.size(), 1);
    EXPECT_EQ(vendas.first().observacao, QStringLiteral("a"));
}

TEST_F(VendaRepositoryLocalTest, CodesFollowEachDeviceCodeAndAreNeverFreed) {
    for (int i = 0; i < 3; ++i) {
        VendaDto v = venda();
        totais(v, 10);
        repo.save(v);
        EXPECT_EQ(v.codigoVenda, i + 1);
    }
    db()->execute("UPDATE venda SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE codigo_venda = 3");
    VendaDto outroDispositivo = venda();
    totais(outroDispositivo, 10);
    outroDispositivo.codigoDispositivo = 2;
    outroDispositivo.codigoVenda = 40;
    repo.save(outroDispositivo);
    EXPECT_EQ(repo.getProximoCodigoVenda(), 4);
    VendaDto comCodigo = venda();
    totais(comCodigo, 10);
    comCodigo.codigoVenda = 99;
    repo.save(comCodigo);
    EXPECT_EQ(comCodigo.codigoVenda, 99);
}

// The next code is the device's greatest plus one, read off an index: a new sale (and a move to a
// free table) never walks every sale of the file for it.
TEST_F(VendaRepositoryLocalTest, TheNextCodeIsReadWithoutWalkingEverySale) {
    const QStringList planos = planosDasInstrucoes(*db(), [&] { repo.getProximoCodigoVenda(); }, {1});
    ASSERT_EQ(planos.size(), 1);
    EXPECT_TRUE(planos.first().contains(QStringLiteral("USING COVERING INDEX"))) << planos.first().toStdString();
    // A covering index of other leading columns would be named too, but walked whole.
    EXPECT_FALSE(planos.first().contains(QStringLiteral("SCAN"))) << planos.first().toStdString();
}

// A line's life as the product's stock sees it.
TEST_F(VendaRepositoryLocalTest, StockFollowsTheLines) {
    VendaDto v = venda();
    totais(v, 30);
    v.itens << item("p1", 2) << item("p2", 1);
    repo.save(v);
    EXPECT_EQ(estoque("p1"), 8);
    EXPECT_EQ(estoque("p2"), 9);

    v.itens[0].qtd = 3;
    repo.update(v, true);
    EXPECT_EQ(estoque("p1"), 7) << "a quantity change moves the difference";

    v.itens[1].cancelado = true;
    repo.update(v, true);
    EXPECT_EQ(estoque("p2"), 10) << "a cancelled line gives its quantity back";
    v.itens[1].base.dataHoraDeletado = BaseDtoTime::now();
    repo.update(v, true);
    EXPECT_EQ(estoque("p2"), 10) << "deleting it afterwards gives nothing more";

    v.itens[0].cancelado = true;
    v.itens[0].base.dataHoraDeletado = BaseDtoTime::now();
    repo.update(v, true);
    EXPECT_EQ(estoque("p1"), 10) << "cancelled and deleted in one write gives back once";

    v.itens << item("p1", 4);
    repo.update(v, true);
    EXPECT_EQ(estoque("p1"), 6);
    v.base->dataHoraDeletado = BaseDtoTime::now();
    repo.update(v, true);
    EXPECT_EQ(estoque("p1"), 10) << "deleting the sale returns what its live lines took";
}

// Goods handed back go into stock when the sale is first saved, and a sale saved again (a
// table stored open and finished later) moves only what changed.
TEST_F(VendaRepositoryLocalTest, ReturnedGoodsGoBackIntoStockOnceAcrossSaves) {
    VendaDto v = venda();
    totais(v, -10);
    VendaItemDevolvidoDto devolvido;
    devolvido.base = novo();
    devolvido.idProduto = QStringLiteral("p1");
    devolvido.descricao = QStringLiteral("Produto p1");
    devolvido.unidade = QStringLiteral("UN");
    devolvido.quantidade = 2;
    devolvido.precoVenda = 5;
    v.itensDevolvidos << devolvido;
    repo.save(v);
    EXPECT_EQ(estoque("p1"), 12);

    repo.update(v, true);
    repo.update(v, true);
    EXPECT_EQ(estoque("p1"), 12) << "saved again, nothing more comes back";

    v.itensDevolvidos[0].quantidade = 3;
    repo.update(v, true);
    EXPECT_EQ(estoque("p1"), 13) << "a quantity change moves the difference";

    v.itensDevolvidos[0].base.dataHoraDeletado = BaseDtoTime::now();
    repo.update(v, true);
    EXPECT_EQ(estoque("p1"), 10) << "a removed return takes its units out again";
}

// The returns screen takes a stored return off the sale's list; the sale saved afterwards must
// drop it from the file too, or its voucher stays "used", its units stay in stock and its credit
// comes back with the sale.
TEST_F(VendaRepositoryLocalTest, AReturnTakenOffAStoredSalesListIsRemovedWithTheSale) {
    VendaBancoFixture::inserir(*db(), "cupom_troca", {{"id_cupom_troca", "cupom1"}, {"codigo_barras", "007000001"}});
    VendaDto v = venda();
    totais(v, -15);
    const auto devolvido = [](const QString& id, const QString& idProduto, const QString& idCupom, double quantidade) {
        VendaItemDevolvidoDto d;
        d.base = novo();
        d.base.id = id;
        d.idProduto = idProduto;
        d.idCupomTroca = idCupom;
        d.descricao = QStringLiteral("Produto ") + idProduto;
        d.unidade = QStringLiteral("UN");
        d.quantidade = quantidade;
        d.precoVenda = 5;
        return d;
    };
    v.itensDevolvidos << devolvido("dv-cupom", "p1", "cupom1", 1) << devolvido("dv-fica", "p2", QString(), 2);
    const QString id = repo.save(v);
    ASSERT_TRUE(repo.verificaCupomUtilizado("cupom1"));
    EXPECT_EQ(estoque("p1"), 11);

    // What the store hands back after the screen: the sale read again, minus the removed return.
    VendaDto lida = *repo.getById(id);
    lida.itensDevolvidos.removeIf([](const VendaItemDevolvidoDto& d) { return d.base.id == "dv-cupom"; });
    repo.update(lida, true);

    EXPECT_FALSE(repo.verificaCupomUtilizado("cupom1")) << "the voucher is free again";
    EXPECT_EQ(estoque("p1"), 10) << "its units leave the stock";
    EXPECT_EQ(estoque("p2"), 12) << "the return kept stays";
    const VendaDto relida = *repo.getById(id);
    ASSERT_EQ(relida.itensDevolvidos.size(), 1) << "its credit does not come back with the sale";
    EXPECT_EQ(relida.itensDevolvidos[0].base.id, "dv-fica");
    const std::optional<VendaItemDevolvidoDto> removido = repo.getVendaItemDevolvidoById("dv-cupom");
    ASSERT_TRUE(removido) << "soft-deleted, so the deletion can travel";
    EXPECT_TRUE(removido->base.isDeleted());
    // The sync queue reads the sale with its deleted rows: the return goes to the centralised base
    // deleted.
    const VendaDto paraSincronizar = *repo.getById(id, true);
    ASSERT_EQ(paraSincronizar.itensDevolvidos.size(), 2);
    EXPECT_TRUE(std::ranges::any_of(paraSincronizar.itensDevolvidos, [](const VendaItemDevolvidoDto& d) {
        return d.base.id == "dv-cupom" && d.base.isDeleted();
    }));

    repo.update(lida, true);
    EXPECT_EQ(estoque("p1"), 10) << "saved again, nothing moves twice";
    EXPECT_EQ(estoque("p2"), 12);
}

TEST_F(VendaRepositoryLocalTest, FlavourLinesMoveStockRoundedToTwoPlaces) {
    VendaBancoFixture::inserir(*db(), "prod_composicao_item",
                               {{"id_prod_composicao_item", "ci"}, {"id_produto_item", "sabor"}, {"id_produto_composto", "p2"}});
    VendaDto v = venda();
    totais(v, 10);
    v.itens << item("sabor", 1.0 / 3.0) << item("p1", 1.0 / 3.0);
    repo.save(v);
    EXPECT_DOUBLE_EQ(estoque("sabor"), 9.67);
    EXPECT_DOUBLE_EQ(estoque("p1"), 10) << "a plain product rounds to its unit's places";
}

TEST_F(VendaRepositoryLocalTest, ValidationRefusesWithTheRuleMessage) {
    struct Caso {
        const char* nome;
        std::function<void(VendaDto&)> muda;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"sem tipo", [](VendaDto& v) { v.tipoVenda.reset(); }, "A venda deve ter algum tipo."},
        {"negociação aberta", [](VendaDto& v) { v.dataHoraFinalizada = QDateTime(); },
         "Venda do tipo \"Negociação\" deve ser finalizada."},
        {"nada a finalizar", [](VendaDto& v) { v.itens.clear(); }, "A Negociação não pode ser finalizada."},
        {"pago a menos", [](VendaDto& v) { v.valorPago = 9.99; },
         "O valor total pago deve ser maior ou igual ao valor total da Negociação."},
        {"só percentual", [](VendaDto& v) { v.descontoPercentual = 5; },
         "O desconto em percentual e o desconto em reais devem ser informados."},
        {"percentual 100", [](VendaDto& v) { v.descontoPercentual = 100, v.descontoReais = 10; },
         "O desconto percentual deve ser maior ou igual a zero e menor que cem."},
        {"reais igual ao total", [](VendaDto& v) { v.descontoPercentual = 99.999, v.descontoReais = 10; },
         "O desconto em reais deve ser maior ou igual a zero e menor que o valor total da negociação."},
        {"delivery sem dados", [](VendaDto& v) { v.tipoVenda = EnumTipoVenda::delivery; },
         "Venda do tipo \"Delivery\" deve conter informações do Delivery."},
        {"crediário sem cliente",
         [](VendaDto& v) { v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::crediario, 10)}); },
         "É necessário salvar o cliente para realizar uma Negociação com forma de pagamento em \"Crediário\"."},
        {"atendimento sem valor",
         [](VendaDto& v) { v.tipoVenda = EnumTipoVenda::atendimento, v.valorTotal = 0; },
         "O valor total para finalizar um Atendimento deve ser maior que zero."},
    };
    for (const Caso& caso : casos) {
        VendaDto v = venda();
        totais(v, 10);
        v.dataHoraFinalizada = BaseDtoTime::now();
        v.itens << item("p1", 1);
        caso.muda(v);
        try {
            repo.validate(v, false);
            ADD_FAILURE() << caso.nome << " passed";
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(caso.mensagem)) << caso.nome;
        }
    }
    VendaDto boa = venda();
    totais(boa, 10);
    boa.dataHoraFinalizada = BaseDtoTime::now();
    boa.itens << item("p1", 1);
    EXPECT_NO_THROW(repo.validate(boa, false));
    VendaRepositoryLocal emContingencia([] { return 30; });
    EXPECT_THROW(emContingencia.validate(boa, false), AppException);
    EXPECT_NO_THROW(VendaRepositoryLocal([] { return 29; }).validate(boa, false));
}

// Cash below what is left to pay is no change-for amount for any kind of order; a card or PIX
// order keeps no claim on it, and an order from the cloud that breaks the rule is still saved.
TEST_F(VendaRepositoryLocalTest, ACashChangeForAmountBelowTheTotalIsRefusedForEveryKindOfOrder) {
    using T = EnumDeliveryTipoEntrega;
    using F = EnumDeliveryFormaPagamentoEntrega;
    const char* recusa = "O valor de \"Troco para quanto\", quando informado, deve ser maior ou igual ao valor total da Negociação.";
    struct Caso {
        const char* nome;
        T tipo;
        std::optional<F> forma;
        double troco;
        const char* mensagem;  // "" when saved
        double pago = 0;
    };
    const Caso casos[] = {
        {"delivered, cash below the total", T::entregaNoEndereco, F::dinheiro, 30, recusa},
        {"picked up, cash below the total", T::retiradaNoLocal, F::dinheiro, 30, recusa},
        {"eaten in, no method, below the total", T::consumirNoLocal, std::nullopt, 30, recusa},
        {"picked up, cash covering the total", T::retiradaNoLocal, F::dinheiro, 40, ""},
        {"picked up, no change-for amount", T::retiradaNoLocal, F::dinheiro, 0, ""},
        {"picked up by card, an amount left from cash", T::retiradaNoLocal, F::cartao, 30, ""},
        // 40 - 4.02 is 35.980000000000004 in binary: the cents left to pay are what count.
        {"cash equal to what is left to pay", T::retiradaNoLocal, F::dinheiro, 35.98, "", 4.02},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        VendaDto v = venda(EnumTipoVenda::delivery);
        totais(v, 40);
        v.valorPago = caso.pago;
        v.itens << item("p1", 4);
        VendaClienteDto cliente;
        cliente.nomeCliente = QStringLiteral("Ana");
        EnderecoDto endereco;
        endereco.logradouro = QStringLiteral("Rua XV");
        endereco.numero = QStringLiteral("10");
        endereco.cidade = CidadeDto();
        cliente.endereco = endereco;
        v.cliente = cliente;
        v.delivery = VendaDelivery();
        v.delivery->status = EnumDeliveryPedidoStatus::emPreparo;
        v.delivery->tipoEntrega = caso.tipo;
        v.delivery->pagamento = VendaDeliveryPagamento();
        v.delivery->pagamento->momentoCobranca = EnumDeliveryMomentoCobranca::cobrancaNaEntrega;
        v.delivery->pagamento->formaPagamentoEntrega = caso.forma;
        v.delivery->pagamento->troco = caso.troco;
        std::string mensagem;
        try {
            repo.validate(v, false);
        } catch (const AppException& e) {
            mensagem = e.message().toStdString();
        }
        EXPECT_EQ(mensagem, caso.mensagem);
        EXPECT_NO_THROW(repo.validate(v, true));
    }
}

TEST_F(VendaRepositoryLocalTest, ReportOnlyValidationStillWritesTheSale) {
    VendaDto v = venda();
    totais(v, 10);  // a counter sale that is not finished breaks a rule
    const QString id = repo.save(v);
    EXPECT_TRUE(repo.getById(id));
    EXPECT_TRUE(logText().contains("Sincronização Venda")) << logText().toStdString();
}

// The rule it broke reaches the maker as an alert with the sale's own details; a sale without
// delivery data sends each of them null.
TEST_F(VendaRepositoryLocalTest, ASaleWrittenDespiteItsRulesAlertsTheMakerWithItsDetails) {
    ColetaDadosStandIn uso;
    VendaDto v = venda();
    totais(v, 10);
    v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::dinheiro, 10)});
    repo.save(v);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !uso.usageRequestsTo(QStringLiteral("Main/Erro")).isEmpty(); }));
    const nlohmann::ordered_json corpo =
        nlohmann::ordered_json::parse(uso.usageRequestsTo(QStringLiteral("Main/Erro")).first().body.toStdString());
    EXPECT_EQ(corpo.at("evento"), "Sincronização Venda");
    EXPECT_EQ(corpo.at("notificar"), true);
    EXPECT_FALSE(corpo.at("erro").get<std::string>().empty());
    const nlohmann::ordered_json& d = corpo.at("detalhe");
    QStringList proprias;
    for (const auto& [chave, valor] : d.items())
        if (!ColetaDados::detalhesPadrao().contains(chave)) proprias << QString::fromStdString(chave);
    EXPECT_EQ(proprias, QStringList({"idVenda", "tipoVenda", "finalizada", "valorTotal", "valorPago", "descontoPercentual",
                                     "descontoReais", "isDelivery", "delvery", "formasPagamento"}));
    EXPECT_EQ(d.at("isDelivery"), false);
    EXPECT_EQ(d.at("delvery").dump(), R"({"status":null,"tipoEntrega":null,"momentoCobranca":null,"formaPagamentoEntrega":null,"troco":null,"taxaEntrega":null})");
    ASSERT_EQ(d.at("formasPagamento").size(), 1);
    EXPECT_EQ(d.at("formasPagamento")[0].at("formaPagamento"), EnumFormaPagamentoExtension::descricao(EnumFormaPagamento::dinheiro).toStdString());
    EXPECT_EQ(d.at("formasPagamento")[0].at("valor"), 10.0);
}

TEST_F(VendaRepositoryLocalTest, AFailedChildLeavesNoPartOfTheSale) {
    VendaDto v = venda();
    totais(v, 10);
    v.itens << item("p1", 1);
    v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::dinheiro, 0)});
    EXPECT_THROW(repo.save(v), AppException);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_item"), 0);
    EXPECT_EQ(estoque("p1"), 10);
}

// A customer typed at the counter and never registered has an empty id: the sale keeps the
// snapshot and links no customer, instead of failing on a record that does not exist.
TEST_F(VendaRepositoryLocalTest, ACustomerWithAnEmptyIdIsKeptWithoutALink) {
    VendaDto v = venda();
    totais(v, 10);
    v.dataHoraFinalizada = BaseDtoTime::now();
    v.itens << item("p1", 1);
    VendaClienteDto cliente;
    cliente.idCliente = QLatin1String("");
    cliente.idClienteEndereco = QLatin1String("");
    cliente.nomeCliente = QStringLiteral("Maria");
    cliente.foneCliente = QStringLiteral("11 99999-0000");
    v.cliente = cliente;
    const QString id = repo.save(v);
    const std::optional<VendaDto> lida = repo.getById(id);
    ASSERT_TRUE(lida && lida->cliente);
    EXPECT_EQ(lida->cliente->nomeCliente, QStringLiteral("Maria"));
    EXPECT_TRUE(lida->cliente->idCliente.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda WHERE id_cliente IS NULL AND id_cliente_endereco_selecionado IS NULL"), 1);
}

// A marketplace order names its customer's city as text; the local city table may lack it, so
// the sale stores the name and state with no link. Both reads of the sale (the whole sale for
// the ticket, the board's card) keep that address as written, whatever the city holds.
TEST_F(VendaRepositoryLocalTest, TheCustomersAddressReadsBackAsWrittenWithOrWithoutALinkedCity) {
    VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "c1"}, {"descricao", "Curitiba"}});
    struct Caso {
        const char* nome;
        std::optional<CidadeDto> cidade;
        const char* linhaDoBairro;  // the second line of the full address; none when no address was written
    };
    CidadeDto porNome;
    porNome.descricao = QStringLiteral("Campinas");
    porNome.siglaEstado = QStringLiteral("SP");
    CidadeDto cadastrada;
    cadastrada.base = BaseDtoFields();
    cadastrada.base->id = QStringLiteral("c1");
    cadastrada.codigoCidade = 4106902;
    cadastrada.descricao = QStringLiteral("Curitiba");
    cadastrada.siglaEstado = QStringLiteral("PR");
    const Caso casos[] = {
        // The district and city show in the text only with a municipality code.
        {"a city the local table lacks, by name and state", porNome, "CEP: 13015-100"},
        {"a registered city", cadastrada, "Centro, Curitiba, PR, - CEP: 13015-100"},
        {"no city", std::nullopt, "CEP: 13015-100"},
        {"no address at all", std::nullopt, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        VendaDto v = venda(EnumTipoVenda::delivery);
        totais(v, 40);
        v.itens << item("p1", 4);
        VendaClienteDto cliente;
        cliente.nomeCliente = QStringLiteral("Ana");
        EnderecoDto endereco;
        endereco.logradouro = QStringLiteral("Rua XV");
        endereco.numero = QStringLiteral("10");
        endereco.bairro = QStringLiteral("Centro");
        endereco.cep = QStringLiteral("13015-100");
        endereco.cidade = caso.cidade;
        if (caso.linhaDoBairro) cliente.endereco = endereco;
        v.cliente = cliente;
        v.delivery = VendaDelivery();
        v.delivery->status = EnumDeliveryPedidoStatus::emPreparo;
        v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
        v.delivery->pagamento = VendaDeliveryPagamento();
        v.delivery->pagamento->momentoCobranca = EnumDeliveryMomentoCobranca::cobrancaNaEntrega;
        v.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::cartao;
        const QString id = repo.save(v);

        const std::optional<VendaDto> lida = repo.getById(id);
        ASSERT_TRUE(lida && lida->cliente);
        std::optional<EnderecoDto> doQuadro;
        bool noQuadro = false;
        for (const VendaDeliveryListaDto& d : repo.getVendasDeliveryLista())
            if (d.base.id == id) {
                noQuadro = true;
                doQuadro = d.cliente.endereco;
            }
        ASSERT_TRUE(noQuadro) << "the order is on the board";
        EXPECT_EQ(diferencas(repo.toMap(v), repo.toMap(*lida)), "") << "a save of the read sale writes it the same";
        if (!caso.linhaDoBairro) {
            EXPECT_FALSE(lida->cliente->endereco) << "no address columns, no address";
            EXPECT_FALSE(doQuadro) << "no address columns, no address on the board";
            continue;
        }
        ASSERT_TRUE(lida->cliente->endereco);
        ASSERT_TRUE(doQuadro) << "the board's card has the address";
        for (const EnderecoDto& e : {*lida->cliente->endereco, *doQuadro}) {
            EXPECT_EQ(e.enderecoCompleto(), QStringLiteral("Rua XV, 10\n") + QString::fromUtf8(caso.linhaDoBairro) + u'\n');
            ASSERT_EQ(e.cidade.has_value(), caso.cidade.has_value());
            if (!caso.cidade) continue;
            EXPECT_EQ(e.cidade->descricao, caso.cidade->descricao);
            EXPECT_EQ(e.cidade->siglaEstado, caso.cidade->siglaEstado);
            EXPECT_EQ(e.cidade->codigoCidade, caso.cidade->codigoCidade);
            EXPECT_EQ(e.cidade->base.has_value(), caso.cidade->base.has_value());
            if (e.cidade->base) EXPECT_EQ(e.cidade->base->id, caso.cidade->base->id);
        }
    }
}

// The board keeps a finished order for 24 whole hours of local time.
TEST_F(VendaRepositoryLocalTest, TheDeliveryBoardCountsItsDayInLocalTime) {
    ScopedEnvironmentVariable tz("TZ");
    tz.set("America/Sao_Paulo");
    tzset();
    const auto pedido = [&](const QString& id, QVariant status, int horasAtras) {
        VendaBancoFixture::inserir(
            *db(), "venda",
            {{"id_venda", id}, {"tipo_venda", 2}, {"delivery_status", status}, {"codigo_venda", 1},
             {"data_hora_criado", BaseDtoTime::toIso(BaseDtoTime::now())},
             {"data_hora_finalizada", db()->rawQuery("SELECT strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime', ?)",
                                                     {QStringLiteral("-%1 hours").arg(horasAtras)})
                                          .first()
                                          .first()}});
    };
    pedido("aberto", 1, 100);
    pedido("ontem", 6, 24);
    pedido("anteontem", 6, 25);
    pedido("sem-status", QVariant(), 0);
    QStringList ids;
    for (const VendaDeliveryListaDto& d : repo.getVendasDeliveryLista()) ids << d.base.id;
    ids.sort();
    EXPECT_EQ(ids, QStringList({"aberto", "ontem"}));
    tz.set({});
    tzset();
}

namespace {

QString texto(const QString& t) { return t.isNull() ? QStringLiteral("<null>") : u'"' + t + u'"'; }

QString hora(const QDateTime& t) { return t.isValid() ? t.toString(Qt::ISODateWithMs) : QStringLiteral("<none>"); }

template <typename E>
QString numero(const std::optional<E>& e) {
    return e ? QString::number(static_cast<int>(*e)) : QStringLiteral("<none>");
}

// Every field a board row fills, nulls told apart from empty texts.
QString cartao(const VendaDeliveryListaDto& d) {
    QStringList f{texto(d.base.id), hora(d.base.dataHoraCriado), texto(d.cliente.idClienteEndereco),
                  texto(d.cliente.nomeCliente), texto(d.idNotaFiscal), texto(d.idDispositivo),
                  QString::number(d.canceladoPeloIFood), QString::number(d.consumidorSolicitouCancelamento),
                  numero(d.delivery.status), numero(d.delivery.statusRovix), numero(d.delivery.tipoEntrega),
                  hora(d.delivery.statusDataHora), texto(d.delivery.idCatalogoOnline),
                  texto(d.delivery.codigoCatalogoOnline)};
    if (const auto& i = d.delivery.iFood)
        f << texto(i->id) << texto(i->codigo) << QString::number(i->canceladoPeloIFood)
          << QString::number(i->consumidorSolicitouCancelamento) << QString::number(i->agendado);
    else
        f << QStringLiteral("<no marketplace>");
    if (const auto& e = d.cliente.endereco) {
        f << texto(e->logradouro) << texto(e->numero) << texto(e->cep) << texto(e->complemento) << texto(e->bairro)
          << texto(e->pontoReferencia);
        if (const auto& c = e->cidade)
            f << texto(c->base ? c->base->id : QString()) << numero(c->codigoCidade) << texto(c->descricao)
              << texto(c->siglaEstado);
        else
            f << QStringLiteral("<no city>");
    } else {
        f << QStringLiteral("<no address>");
    }
    return f.join(u'|');
}

}  // namespace

// The board reads its rows off the statement by position: each card holds what the read by
// name of the same stored row gives, for nulls, empty texts, every address field and times with
// or without milliseconds.
TEST_F(VendaRepositoryLocalTest, TheBoardsCardsHoldWhatTheReadByNameOfTheirRowsGives) {
    struct Caso {
        const char* nome;
        SqlRow colunas;
        const char* criado;  // the creation time the card shows, ISO with milliseconds
    };
    const SqlRow todas{{"id_cliente_endereco_selecionado", "end-1"},
                       {"nome_cliente", "Ana"},
                       {"logradouro_cliente", "Rua XV"},
                       {"numero_cliente", "10"},
                       {"cep_cliente", "13015-100"},
                       {"complemento_cliente", "ap 3"},
                       {"bairro_cliente", "Centro"},
                       {"ponto_referencia_cliente", "perto da praça"},
                       {"id_cidade_cliente", "cid-1"},
                       {"codigo_cidade_cliente", 4106902},
                       {"descricao_cidade_cliente", "Curitiba"},
                       {"sigla_estado_cidade_cliente", "PR"},
                       {"delivery_ifood_id", "if-1"},
                       {"delivery_ifood_codigo", "K9"},
                       {"delivery_ifood_cancelado_pelo_ifood", 1},
                       {"delivery_ifood_consumidor_solicitou_cancelamento", 2},
                       {"delivery_ifood_agendado", 1},
                       {"delivery_catalogo_online_id", "cat-7"},
                       {"delivery_catalogo_online_codigo", "77"},
                       {"delivery_status_entrega_rovix", 3},
                       {"delivery_tipo_entrega", 2},
                       {"id_nota_fiscal", "nf-1"},
                       {"id_dispositivo", "disp-1"},
                       {"data_hora_criado", "2026-01-02T09:00:00.123"},
                       {"delivery_status_data_hora", "2026-01-02T09:30:00.000"}};
    const Caso casos[] = {
        {"every column written, times with milliseconds", todas, "2026-01-02T09:00:00.123"},
        {"times without milliseconds",
         {{"data_hora_criado", "2026-01-02T09:00:00"}, {"delivery_status_data_hora", "2026-01-02T09:30:00"}},
         "2026-01-02T09:00:00.000"},
        {"nothing but the sale's own columns", {}, "2026-01-02T08:00:00.000"},
        {"a name and a city code only, empty texts, odd times",
         {{"nome_cliente", ""}, {"codigo_cidade_cliente", 0}, {"delivery_ifood_id", ""}, {"id_dispositivo", ""},
          {"data_hora_criado", "ontem"}, {"delivery_status_data_hora", " "}},
         nullptr},
        {"an address without a city", {{"nome_cliente", "Bia"}, {"complemento_cliente", "fundos"}},
         "2026-01-02T08:00:00.000"},
    };
    VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "cid-1"}, {"descricao", "Cidade do quadro"}, {"codigo_cidade", 9999999}});
    VendaBancoFixture::inserir(*db(), "cliente_endereco", {{"id_cliente_endereco", "end-1"}});
    VendaBancoFixture::inserir(*db(), "nota_fiscal", {{"id_nota_fiscal", "nf-1"}});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db()->execute(QStringLiteral("DELETE FROM venda"));
        SqlRow linha{{"id_venda", "v1"}, {"tipo_venda", 2}, {"codigo_venda", 1}, {"delivery_status", 2},
                     {"data_hora_criado", "2026-01-02T08:00:00"}};
        for (auto it = caso.colunas.cbegin(); it != caso.colunas.cend(); ++it) linha.insert(it.key(), it.value());
        VendaBancoFixture::inserir(*db(), "venda", linha);

        const QList<VendaDeliveryListaDto> quadro = repo.getVendasDeliveryLista();
        ASSERT_EQ(quadro.size(), 1);
        const QList<SqlRow> porNome = db()->rawQuery(QStringLiteral("SELECT * FROM venda"));
        ASSERT_EQ(porNome.size(), 1);
        EXPECT_EQ(cartao(quadro.first()).toStdString(), cartao(VendaDeliveryListaDto::fromMap(porNome.first())).toStdString());
        const QString criado = caso.criado ? QString::fromLatin1(caso.criado) : hora({});
        EXPECT_EQ(hora(quadro.first().base.dataHoraCriado).toStdString(), criado.toStdString());
    }
}

// The board's orders are read off the index of the live delivery orders, on a file without
// statistics as the shop's is: never by a walk of every sale along their creation time, which
// spares sorting a few rows at the price of reading a million.
TEST_F(VendaRepositoryLocalTest, TheDeliveryBoardReadsOnlyTheLiveDeliveryOrders) {
    const QVariant finalizado = EnumDeliveryPedidoStatusHelper::value(EnumDeliveryPedidoStatus::finalizado);
    // Without statistics, then with those of a million sales of one device, a tenth deleted at
    // distinct times (a few live sales per deletion time on average, as ANALYZE words it).
    for (const bool comEstatisticas : {false, true}) {
        if (comEstatisticas) {
            db()->execute(QStringLiteral("ANALYZE"));
            db()->execute(QStringLiteral("DELETE FROM sqlite_stat1 WHERE tbl = 'venda'"));
            for (const auto& [indice, estatistica] :
                 std::initializer_list<std::pair<const char*, const char*>>{
                     {"idx_venda_quadro_delivery", "300 60 60"},
                     {"idx_venda_dispositivo_ativo_data_criacao", "1000300 1000300 11 1 1"},
                     {"idx_venda_data_hora_criado", "1000300 1"},
                     {"idx_venda_data_hora_deletado", "100000 1"}})
                db()->execute(QStringLiteral("INSERT INTO sqlite_stat1 VALUES ('venda', ?, ?)"),
                              {QString::fromLatin1(indice), QString::fromLatin1(estatistica)});
            db()->execute(QStringLiteral("ANALYZE sqlite_schema"));
        }
        const QStringList planos =
            planosDasInstrucoes(*db(), [&] { repo.getVendasDeliveryLista(); }, {finalizado, finalizado});
        ASSERT_EQ(planos.size(), 1);
        EXPECT_TRUE(planos.first().contains(QStringLiteral("USING INDEX idx_venda_quadro_delivery")))
            << comEstatisticas << "\n" << planos.first().toStdString();
        EXPECT_FALSE(planos.first().contains(QStringLiteral("idx_venda_data_hora_criado"))) << planos.first().toStdString();
    }
}

// The catalogue poller asks, for every order it brings, whether a sale or a table's items hold
// it already: each question is one step down an index, never a walk of every sale or item.
TEST_F(VendaRepositoryLocalTest, TheCatalogueDuplicateChecksAreReadOffTheirIndexes) {
    const struct {
        const char* indice;
        std::function<void()> pergunta;
    } casos[] = {
        {"idx_venda_delivery_catalogo_online_id", [&] { repo.existsPedidoCatalogoOnlineImportado(QStringLiteral("120")); }},
        {"idx_venda_item_id_pedido_menu_digital", [&] { repo.existsPedidoMenuDigitalImportado(QStringLiteral("120")); }},
    };
    for (const auto& caso : casos) {
        const QStringList planos = planosDasInstrucoes(*db(), caso.pergunta, {QStringLiteral("120")});
        ASSERT_EQ(planos.size(), 1) << caso.indice;
        EXPECT_TRUE(planos.first().contains(QStringLiteral("USING INDEX ") + QString::fromLatin1(caso.indice)))
            << planos.first().toStdString();
        EXPECT_FALSE(planos.first().contains(QStringLiteral("SCAN venda"))) << planos.first().toStdString();
    }
}

TEST_F(VendaRepositoryLocalTest, AReplacedTransactionIsOneMovementLine) {
    VendaDto v = venda();
    totais(v, 30);
    v.valorTroco = 2;
    v.dataHoraFinalizada = BaseDtoTime::now();
    v.itens << item("p1", 3);
    VendaFormaPagamentoDto cartao = pagamento(EnumFormaPagamento::cartaoCredito, 30);
    VendaFormaPagamentoTransacaoDto cancelada = VendaFormaPagamentoTransacaoDto::novo();
    cancelada.idTransacao = cancelada.codigoAutorizacao = cancelada.nsuTransacao = QStringLiteral("x");
    cancelada.parcelas = 3;
    cartao.transacao = cancelada;
    v.pagamento = VendaPagamento({cartao});
    repo.save(v);
    db()->execute("UPDATE venda_forma_pagamento_transacao SET data_hora_deletado = data_hora_criado");
    VendaFormaPagamentoTransacaoDto nova = VendaFormaPagamentoTransacaoDto::novo();
    nova.idTransacao = nova.codigoAutorizacao = nova.nsuTransacao = QStringLiteral("y");
    nova.idVendaFormaPagamento = cartao.base->id;
    nova.parcelas = 1;
    VendaFormaPagamentoTransacaoRepositoryLocal transacoes;
    db()->transaction([&](Transaction& txn) { return transacoes.saveInTransaction(nova, txn, false); });

    const QList<FechamentoCaixaOperacaoItem> itens = repo.getOperacoesByPeriod({}, {}, QStringLiteral("d1"));
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].valor, 30);
    EXPECT_EQ(itens[0].tipoCartaoCredito, EnumFormaPagamentoCartaoCredito::aVista) << "the live transaction counts";
    EXPECT_EQ(itens[1].formaPagamento, EnumFormaPagamento::dinheiro);
    EXPECT_EQ(itens[1].valor, -2);
    EXPECT_EQ(itens[1].identificadorVenda, QStringLiteral("1.1"));
}

// A period's movement lines are the live payments timed in it, those without a time whose sale
// lies in it, and the change of the sales they belong to, to the millisecond at both edges.
class OperacoesDoPeriodoTest : public VendaRepositoryLocalTest {
protected:
    int codigo = 0;
    // A sale finished in the order it is written, so the lines come in that order.
    QString vendaEm(const QString& criado, const QString& dispositivo = "d1", double troco = 0, QVariant apagada = {}) {
        const QString id = QStringLiteral("v%1").arg(++codigo);
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", id}, {"codigo_venda", codigo}, {"codigo_dispositivo", dispositivo == "d1" ? 1 : 2},
                                    {"id_dispositivo", dispositivo}, {"data_hora_criado", criado},
                                    {"data_hora_finalizada", QStringLiteral("2026-03-20T00:00:%1.000").arg(codigo, 2, 10, QChar('0'))},
                                    {"valor_troco", troco}, {"valor_total", 10}, {"data_hora_deletado", apagada}});
        return id;
    }
    void pagamentoEm(const QString& venda, QVariant criado, double valor, QVariant apagado = {}) {
        const QString dispositivo = db()->rawQuery("SELECT id_dispositivo FROM venda WHERE id_venda = ?", {venda})
                                        .first().first().toString();
        VendaBancoFixture::inserir(*db(), "venda_forma_pagamento",
                                   {{"id_venda_forma_pagamento", venda + QString::number(valor)}, {"id_venda", venda},
                                    {"id_dispositivo", dispositivo}, {"data_hora_criado", criado},
                                    {"data_hora_deletado", apagado}, {"valor", valor},
                                    {"forma_pagamento", EnumFormaPagamentoExtension::value(EnumFormaPagamento::pix)}});
    }
    const QDateTime inicio = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    const QDateTime fim = QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59, 999));
};

TEST_F(OperacoesDoPeriodoTest, LinesAreThePaymentsAndChangeOfThePeriod) {
    const QString antes = "2026-03-09T23:59:59.999", abre = "2026-03-10T00:00:00.000", meio = "2026-03-10T12:00:00.000",
                  fecha = "2026-03-10T23:59:59.999", depois = "2026-03-11T00:00:00.000";
    pagamentoEm(vendaEm(meio), meio, 1);
    const QString ontem = vendaEm(antes);
    pagamentoEm(ontem, abre, 2);            // the payment's time counts, not the sale's
    pagamentoEm(ontem, antes, 3);
    const QString noFim = vendaEm(meio);
    pagamentoEm(noFim, fecha, 4);
    pagamentoEm(noFim, depois, 5);
    pagamentoEm(vendaEm(abre), {}, 6);      // without a time, the sale's counts
    pagamentoEm(vendaEm(antes), {}, 7);
    pagamentoEm(vendaEm(depois), {}, 8);
    pagamentoEm(vendaEm(fecha), {}, 9);
    pagamentoEm(vendaEm(meio), meio, 10, meio);
    pagamentoEm(vendaEm(meio, "d1", 0, meio), meio, 11);
    pagamentoEm(vendaEm(meio, "d2"), {}, 12);
    pagamentoEm(vendaEm(meio, "d2", 1.5), meio, 13);
    vendaEm(meio, "d1", 2);                 // change of a sale without payments
    pagamentoEm(vendaEm(antes, "d1", 2.5), fecha, 14);
    pagamentoEm(vendaEm(meio, "d1", 3), depois, 15);
    pagamentoEm(vendaEm(meio, "d1", 3.5), meio, 16, meio);
    pagamentoEm(vendaEm(meio, "d1", 4, meio), meio, 17);
    pagamentoEm(vendaEm(depois, "d2", 4.5), {}, 18);

    const struct {
        QString dispositivo;
        QStringList linhas;
    } casos[] = {
        {{}, {"1.1 1", "1.2 2", "1.3 4", "1.4 6", "1.7 9", "2.10 12", "2.11 13", "1.13 14", "2.11 -1.5", "1.12 -2", "1.13 -2.5"}},
        {"d1", {"1.1 1", "1.2 2", "1.3 4", "1.4 6", "1.7 9", "1.13 14", "1.12 -2", "1.13 -2.5"}},
        {"d2", {"2.10 12", "2.11 13", "2.11 -1.5"}},
    };
    for (const auto& caso : casos) {
        QStringList linhas;
        for (const FechamentoCaixaOperacaoItem& item : repo.getOperacoesByPeriod(fim, inicio, caso.dispositivo))
            linhas << item.identificadorVenda + ' ' + QString::number(item.valor);
        EXPECT_EQ(linhas, caso.linhas) << caso.dispositivo.toStdString();
    }
}

// A day's lines are picked off the payments' and sales' time indexes: on a shop's file of a million
// sales a walk of either table makes the cashier wait seconds.
TEST_F(OperacoesDoPeriodoTest, ADaysLinesAreReadOffTheTimeIndexes) {
    for (const QString& dispositivo : {QString(), QStringLiteral("d1")}) {
        const QStringList planos = planosDasInstrucoes(*db(), [&] { repo.getOperacoesByPeriod(fim, inicio, dispositivo); }, {});
        ASSERT_EQ(planos.size(), 2);
        for (const QString& plano : planos) {
            // The period's own rows are the one thing read whole.
            for (const QString& linha : plano.split(u'\n'))
                EXPECT_TRUE(!linha.startsWith(QStringLiteral("SCAN")) || linha == QStringLiteral("SCAN periodo"))
                    << plano.toStdString();
            // A search by the device alone walks every payment it ever took.
            EXPECT_FALSE(plano.contains(QStringLiteral("(id_dispositivo=?)"))) << plano.toStdString();
            EXPECT_TRUE(plano.contains(QStringLiteral("USING INDEX idx_venda_forma_pagamento_criado_nao_deletado")))
                << plano.toStdString();
            EXPECT_TRUE(plano.contains(QStringLiteral("USING INDEX idx_venda_data_hora_criado"))) << plano.toStdString();
        }
    }
}

TEST_F(VendaRepositoryLocalTest, WaitingDeliveriesAreLiveDeliveryOrdersNotYetConfirmed) {
    int codigo = 0;
    const auto pedido = [&](const QString& id, QVariant tipo, QVariant status, QVariant deletado = {}) {
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", id}, {"codigo_venda", ++codigo}, {"tipo_venda", tipo},
                                    {"delivery_status", status}, {"data_hora_deletado", deletado}});
    };
    EXPECT_EQ(repo.getCountDeliveryAguardandoConfirmacao(), 0);
    pedido("esperando-1", 2, 0);
    pedido("esperando-2", 2, 0);
    pedido("confirmado", 2, 1);
    pedido("cancelado", 2, 0, "2026-01-01T10:00:00.000");
    pedido("balcao", 1, 0);
    pedido("sem-status", 2, QVariant());
    EXPECT_EQ(repo.getCountDeliveryAguardandoConfirmacao(), 2);
}

// The waiting orders are counted off the delivery status index, on a file without statistics as
// the shop's is: never through every delivery order by the index of sales by kind and time.
TEST_F(VendaRepositoryLocalTest, WaitingDeliveriesAreCountedOffTheDeliveryStatusIndex) {
    const QStringList planos = planosDasInstrucoes(*db(), [&] { repo.getCountDeliveryAguardandoConfirmacao(); }, {2, 0});
    ASSERT_EQ(planos.size(), 1);
    EXPECT_TRUE(planos.first().contains(QStringLiteral("USING INDEX idx_venda_delivery_status (delivery_status=?")))
        << planos.first().toStdString();
}

TEST(EnumTipoVendaTest, KindsAreFoundByTheirStoredValue) {
    EXPECT_EQ(EnumTipoVendaHelper::getByValue(4), EnumTipoVenda::autoatendimento);
    EXPECT_EQ(EnumTipoVendaHelper::getByValue(2), EnumTipoVenda::delivery);
    EXPECT_FALSE(EnumTipoVendaHelper::getByValue(0));
    EXPECT_FALSE(EnumTipoVendaHelper::getByValue(5));
    EXPECT_FALSE(EnumTipoVendaHelper::getByValue(std::nullopt));
    EXPECT_EQ(EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao), QStringLiteral("Negociação"));
}


// Who is listed under which situation, and what only finished sales reach.
TEST_F(VendaRepositoryLocalTest, SalesListsFollowTheSituationAndFinishedRules) {
    const auto gravar = [&](const QString& obs, bool finalizada, QDateTime deletada, bool cancelada, double devolucoes = 0) {
        VendaDto v = venda();
        totais(v, 10);
        v.observacao = obs;
        if (finalizada) v.dataHoraFinalizada = BaseDtoTime::now();
        v.valorTotalLiquidoDevolucoes = devolucoes;
        if (obs == QLatin1String("ativa"))
            v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::pix, 4), pagamento(EnumFormaPagamento::dinheiro, 6)});
        repo.save(v);
        if (!deletada.isNull())
            db()->execute("UPDATE venda SET data_hora_deletado = ?, cancelada_pelo_usuario = ? WHERE id_venda = ?",
                          {BaseDtoTime::toIso(deletada), cancelada ? 1 : 0, v.base->id});
        return v.base->id;
    };
    const QDateTime ontem = BaseDtoTime::now().addDays(-1);
    const QString ativa = gravar("ativa", true, {}, false);
    gravar("cancelada", true, ontem, true);
    gravar("apagada", true, ontem, false);
    gravar("aberta", false, {}, false, 5);
    const auto observacoes = [](const QList<VendaSimpleDto>& vendas) {
        QStringList o;
        for (const VendaSimpleDto& v : vendas) o << v.observacao();
        o.sort();
        return o;
    };
    struct Caso {
        std::optional<EnumVendaSituacao> situacao;
        QStringList esperadas;
    };
    for (const Caso& c : {Caso{EnumVendaSituacao::ativa, {"ativa"}}, Caso{EnumVendaSituacao::cancelada, {"cancelada"}},
                          Caso{EnumVendaSituacao::qualquer, {"ativa", "cancelada"}},
                          Caso{std::nullopt, {"apagada", "ativa", "cancelada"}}})
        EXPECT_EQ(observacoes(repo.getVendasSimple({}, {}, {}, {}, c.situacao, {}, {}, {})), c.esperadas);
    const QList<VendaSimpleDto> porId = repo.getVendasSimpleByIdList({ativa});
    ASSERT_EQ(porId.size(), 1);
    EXPECT_EQ(porId.first().formaPagamento, QStringLiteral("3,0")) << "payments in the order they were written";
    EXPECT_EQ(porId.first().valoresPagamento, QStringLiteral("4.0,6.0"));
    const QList<VendaSimpleDto> devolucoes = repo.getRelatorioDevolucaoVendas({}, {}, {}, std::nullopt);
    ASSERT_EQ(devolucoes.size(), 1) << "an open sale with returned goods is in the returns report";
    EXPECT_EQ(devolucoes.first().valorTotalDevolucoes, 5);
    VendaFiltrosDto filtro;
    filtro.situacao = EnumVendaSituacao::ativa;
    EXPECT_EQ(repo.getRelatorioVendas(filtro).size(), 1);
    EXPECT_EQ(repo.getTotalVendasHoje(), (std::pair<int, double>{1, 10.0}));
}

// Today runs from midnight to the last instant of 23:59: a sale of the day's last second is in
// the dashboard's total and today's list, one of the next midnight is not.
TEST_F(VendaRepositoryLocalTest, TodayTakesInASaleOfItsLastSecond) {
    const QDate hoje(2026, 5, 6);
    ManualClock clock(QDateTime(hoje, QTime(15, 30)));
    const auto gravar = [&](const QString& id, const QDateTime& criada, double valor) {
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", id}, {"codigo_venda", 1}, {"valor_total_liquido", valor},
                                    {"data_hora_criado", BaseDtoTime::toIso(criada)},
                                    {"data_hora_finalizada", BaseDtoTime::toIso(criada)}});
    };
    gravar("meia-noite", QDateTime(hoje, QTime(0, 0)), 1);
    gravar("ultimo-segundo", QDateTime(hoje, QTime(23, 59, 59, 500)), 2);
    gravar("amanha", QDateTime(hoje.addDays(1), QTime(0, 0)), 4);
    gravar("ontem", QDateTime(hoje.addDays(-1), QTime(23, 59, 59, 999)), 8);
    EXPECT_EQ(repo.getTotalVendasHoje(), (std::pair<int, double>{2, 3.0}));
    QStringList ids;
    for (const VendaSimpleDto& v : repo.getRelatorioVendas(VendaFiltrosDto::novo())) ids << v.id;
    ids.sort();
    EXPECT_EQ(ids, QStringList({"meia-noite", "ultimo-segundo"}));
}

// The list names the sale's own document and the newest one referencing it, by creation time
// whatever the order the referencing ones were written in; `desvinculada` keeps only sales with
// neither.
TEST_F(VendaRepositoryLocalTest, TheListShowsTheNewestDocumentReferencingTheSalesOwn) {
    const auto nota = [&](const char* id, const char* modelo, int serie, int numero, const char* criado,
                          const QVariant& referenciada) {
        VendaBancoFixture::inserir(*db(), "nota_fiscal",
                                   {{"id_nota_fiscal", id},
                                    {"modelo", modelo},
                                    {"serie", serie},
                                    {"numero", numero},
                                    {"chave_acesso", id},
                                    {"data_hora_criado", criado},
                                    {"id_nota_fiscal_referenciada", referenciada}});
    };
    nota("nfce", "65", 1, 10, "2026-01-01T10:00:00.000", QVariant());
    nota("nfe-nova", "55", 2, 6, "2026-01-03T10:00:00.000", "nfce");
    nota("nfe-velha", "55", 2, 5, "2026-01-02T10:00:00.000", "nfce");
    const auto gravar = [&](const char* obs, const QVariant& idNota) {
        VendaDto v = venda();
        totais(v, 10);
        v.observacao = QString::fromLatin1(obs);
        v.dataHoraFinalizada = BaseDtoTime::now();
        repo.save(v);
        db()->execute("UPDATE venda SET id_nota_fiscal = ? WHERE id_venda = ?", {idNota, v.base->id});
    };
    gravar("com nota", "nfce");
    gravar("sem nota", QVariant());

    QMap<QString, VendaSimpleDto> porObservacao;
    for (const VendaSimpleDto& v : repo.getVendasSimple({}, {}, {}, {}, EnumVendaSituacao::ativa, {}, {}, {}))
        porObservacao.insert(v.observacao(), v);
    ASSERT_EQ(porObservacao.size(), 2) << "one row per sale, however many documents reference it";
    const VendaSimpleDto comNota = porObservacao.value("com nota");
    EXPECT_EQ(comNota.notaFiscalModelo, EnumModelo::NFCe);
    EXPECT_EQ(comNota.notaFiscalSerie, 1);
    EXPECT_EQ(comNota.notaFiscalNumero, 10);
    EXPECT_EQ(comNota.notaFiscalSubstitutaModelo, EnumModelo::NFe);
    EXPECT_EQ(comNota.notaFiscalSubstitutaSerie, 2);
    EXPECT_EQ(comNota.notaFiscalSubstitutaNumero, 6);
    const VendaSimpleDto semNota = porObservacao.value("sem nota");
    EXPECT_FALSE(semNota.notaFiscalModelo);
    EXPECT_EQ(semNota.notaFiscalNumero, 0);
    EXPECT_FALSE(semNota.notaFiscalSubstitutaModelo);
    EXPECT_EQ(semNota.notaFiscalSubstitutaNumero, 0);

    QStringList desvinculadas;
    for (const VendaSimpleDto& v : repo.getVendasSimple({}, {}, {}, {}, EnumVendaSituacao::desvinculada, {}, {}, {}))
        desvinculadas << v.observacao();
    EXPECT_EQ(desvinculadas, QStringList{"sem nota"});
}

// Each sale is one row of the list however many table sessions and payments it has: the first
// session's, with the payments that count once each in the order they were written; and its
// times read as the clock showed them in Brazil, across the changes of 2018 and 2019 (the
// skipped midnight moves an hour on; the hour lived twice keeps its wall clock).
TEST_F(VendaRepositoryLocalTest, TheListShowsASaleOnceWithItsFirstSessionAndItsTimesInLocalTime) {
    ScopedEnvironmentVariable tz("TZ");
    tz.set("America/Sao_Paulo");
    tzset();
    struct Venda {
        const char* id;
        const char* criado;
        const char* finalizada;
        QStringList sessoes;  // in the order written
        QList<std::tuple<int, double, bool, bool>> pagamentos;  // method, amount, deleted, cancelled by the operator
        const char* formas;
        const char* valores;
    };
    const QList<Venda> vendas{
        {"antes", "2018-11-03T23:40:00.000", "2018-11-03T23:59:59.999", {"M1", "M2", "M3"},
         {{3, 4, false, false}, {101, 4, false, false}, {0, 6.5, false, false}}, "3,0", "4.0,6.5"},
        {"pulada", "2018-11-04T00:30:00.000", "2018-11-04T01:10:00.000", {"C7"},
         {{0, 10, true, true}, {4, 2.25, true, false}, {102, 1, false, false}, {103, 1, false, false}}, "4", "2.25"},
        {"repetida", "2019-02-16T23:30:00.000", "2019-02-17T00:10:00.000", {},
         {{1, 1e20, false, false}, {17, 0.1, false, false}, {100, 2, false, false}, {104, 3, false, false}},
         "1,17,100,104", "1.0e+20,0.1,2.0,3.0"},
        {"sem pagamento", "2019-06-10T10:15:00.000", "2019-06-10T10:31:07.250", {"M9", "M8"}, {}, nullptr, nullptr},
    };
    for (const Venda& v : vendas) {
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", v.id}, {"codigo_venda", 1}, {"observacao", v.id},
                                    {"data_hora_criado", v.criado}, {"data_hora_ultima_alteracao", v.finalizada},
                                    {"data_hora_finalizada", v.finalizada}});
        for (const QString& identificador : v.sessoes)
            VendaBancoFixture::inserir(*db(), "venda_atendimento",
                                       {{"id_venda_atendimento", Uuid::v1()}, {"id_venda", v.id}, {"identificador", identificador}});
        for (const auto& [forma, valor, deletado, cancelado] : v.pagamentos)
            VendaBancoFixture::inserir(
                *db(), "venda_forma_pagamento",
                {{"id_venda_forma_pagamento", Uuid::v1()}, {"id_venda", v.id}, {"forma_pagamento", forma}, {"valor", valor},
                 {"data_hora_deletado", deletado ? QVariant(QStringLiteral("2019-03-01T10:00:00.000")) : QVariant()},
                 {"pagamento_cancelado_pelo_usuario", cancelado ? 1 : 0}});
    }
    const QList<VendaSimpleDto> lista = repo.getVendasSimple({}, {}, {}, {}, EnumVendaSituacao::ativa, {}, {}, {});
    ASSERT_EQ(lista.size(), vendas.size());
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const Venda& esperada = vendas.at(vendas.size() - 1 - i);  // newest first
        const VendaSimpleDto& lida = lista.at(i);
        const std::string caso = esperada.id;
        EXPECT_EQ(lida.observacao(), QString::fromUtf8(esperada.id));
        EXPECT_EQ(lida.identificador(), esperada.sessoes.value(0)) << caso;
        EXPECT_EQ(lida.identificador().isNull(), esperada.sessoes.isEmpty()) << caso;
        EXPECT_EQ(lida.formaPagamento, QString::fromLatin1(esperada.formas)) << caso;
        EXPECT_EQ(lida.formaPagamento.isNull(), esperada.formas == nullptr) << caso;
        EXPECT_EQ(lida.valoresPagamento, QString::fromLatin1(esperada.valores)) << caso;
        for (const auto& [tempo, texto] : {std::pair{lida.dataHoraCriado.toDateTime(), esperada.criado},
                                           std::pair{lida.dataHoraUltimaAlteracao.toDateTime(), esperada.finalizada},
                                           std::pair{lida.dataHoraFinalizada.toDateTime(), esperada.finalizada}}) {
            const QDateTime lido = DateTimeUtils::parseIfNotNull(QString::fromLatin1(texto));
            // Which of its two instants the time lived twice stands for is the C library's choice.
            if (QLatin1String(texto) == QLatin1String("2019-02-16T23:30:00.000"))
                EXPECT_TRUE(tempo == lido || qAbs(tempo.secsTo(lido)) == 3600) << caso;
            else
                EXPECT_EQ(tempo, lido) << caso << " " << texto;
            EXPECT_EQ(tempo.timeSpec(), Qt::LocalTime) << caso;
            EXPECT_EQ(tempo.toString(Qt::ISODateWithMs), lido.toString(Qt::ISODateWithMs)) << caso;
        }
    }
    EXPECT_EQ(lista.at(2).dataHoraCriado.toDateTime().toString(Qt::ISODateWithMs), "2018-11-04T01:30:00.000")
        << "the skipped midnight";
    EXPECT_EQ(lista.at(1).dataHoraCriado.toDateTime().toString(Qt::ISODateWithMs), "2019-02-16T23:30:00.000")
        << "the hour lived twice";
    EXPECT_EQ(lista.at(3).dataHoraCriado.toDateTime(), DateTimeUtils::parseIfNotNull("2018-11-03T23:40:00.000"));
    EXPECT_EQ(lista.at(3).dataHoraCriado.toDateTime().offsetFromUtc(), -3 * 3600);
    EXPECT_EQ(lista.at(2).dataHoraCriado.toDateTime().offsetFromUtc(), -2 * 3600);
    EXPECT_EQ(lista.at(0).dataHoraCriado.toDateTime(), QDateTime(QDate(2019, 6, 10), QTime(10, 15), Qt::UTC).addSecs(3 * 3600));
    EXPECT_EQ(lista.at(0).dataHoraFinalizada.toDateTime().time(), QTime(10, 31, 7, 250));

    // The report counts each sale once, with its first table session, however many it had.
    const QList<VendaSimpleDto> relatorio = repo.getRelatorioVendas(VendaFiltrosDto());
    ASSERT_EQ(relatorio.size(), vendas.size());
    for (qsizetype i = 0; i < relatorio.size(); ++i)
        EXPECT_EQ(relatorio.at(i).identificador(), vendas.at(vendas.size() - 1 - i).sessoes.value(0)) << i;

    QStringList porIdentificador;
    for (const VendaSimpleDto& v : repo.getVendasSimple({}, {}, {}, {}, std::nullopt, {}, {}, QStringLiteral("M2")))
        porIdentificador << v.observacao();
    EXPECT_TRUE(porIdentificador.isEmpty()) << "only the first session's identifier is matched";
    tz.set({});
    tzset();
}

// Every field of a list row, as text.
QString campos(const VendaSimpleDto& v) {
    const auto t = [](const LocalInstant& i) {
        const QDateTime d = i.toDateTime();
        return d.toString(Qt::ISODateWithMs) + "/" + QString::number(d.timeSpec());
    };
    const auto n = [](const std::optional<double>& d) { return d ? QString::number(*d, 'g', 17) : QStringLiteral("-"); };
    const auto e = [](const auto& o) { return o ? QString::number(int(*o)) : QStringLiteral("-"); };
    return QStringList{v.id, t(v.dataHoraCriado), t(v.dataHoraDeletado),
                       t(v.dataHoraUltimaAlteracao), QString::number(v.codigoVenda),
                       QString::number(v.codigoDispositivo), t(v.dataHoraFinalizada), v.nomeCliente,
                       QString::number(v.vendaCancelada), n(v.valorTotalLiquido), n(v.valorTotalDevolucoes),
                       n(v.valorTotal), v.cpfCliente(), v.cnpjCliente(), v.observacao(), e(v.tipoVenda), e(v.statusDelivery),
                       v.idIFood(), v.formaPagamento, v.valoresPagamento, v.identificador(), v.idMesa(), v.idComanda(),
                       QString::number(v.notaFiscalSerie), QString::number(v.notaFiscalNumero), e(v.notaFiscalModelo),
                       QString::number(v.notaFiscalSubstitutaSerie), QString::number(v.notaFiscalSubstitutaNumero),
                       e(v.notaFiscalSubstitutaModelo)}
        .join(u'|');
}

QStringList campos(const QList<VendaSimpleDto>& vendas) {
    QStringList linhas;
    for (const VendaSimpleDto& v : vendas) linhas << campos(v);
    return linhas;
}

// A list or report over months is read in ranges at once: it gives the rows the one read of the
// same sales gives, in the same order, under the zone of Brazil across the changes of 2018 and
// 2019, with sales made at the same time, sessions and payments, cancelled and deleted ones.
TEST_F(VendaRepositoryLocalTest, AListOverMonthsReadInRangesIsTheOneReadsList) {
    ScopedEnvironmentVariable tz("TZ");
    tz.set("America/Sao_Paulo");
    tzset();
    const QDateTime primeira(QDate(2018, 10, 20), QTime(23, 30));
    QStringList ids;
    for (int i = 0; i < 60; ++i) {
        const QString id = QStringLiteral("venda-%1").arg(i, 2, 10, QLatin1Char('0'));
        ids << id;
        // Two sales at each time, an hour apart from a day to the next, so some fall in the
        // skipped midnight and the hour lived twice.
        const QDateTime criado = primeira.addSecs(qint64(i / 2) * (7 * 24 + 1) * 3600);
        const QString texto = BaseDtoTime::toIso(criado);
        VendaBancoFixture::inserir(
            *db(), "venda",
            {{"id_venda", id}, {"codigo_venda", i + 1}, {"observacao", id}, {"nome_cliente", QStringLiteral("Cliente %1").arg(i % 7)},
             {"data_hora_criado", texto}, {"data_hora_ultima_alteracao", texto},
             {"data_hora_finalizada", BaseDtoTime::toIso(criado.addSecs(600))}, {"valor_total_liquido", 10.5 + i},
             {"tipo_venda", i % 4}, {"data_hora_deletado", i % 9 == 4 ? QVariant(texto) : QVariant()},
             {"cancelada_pelo_usuario", i % 18 == 4 ? 1 : 0}});
        for (int s = 0; s < i % 3; ++s)
            VendaBancoFixture::inserir(*db(), "venda_atendimento",
                                       {{"id_venda_atendimento", Uuid::v1()}, {"id_venda", id},
                                        {"identificador", QStringLiteral("M%1").arg(i + s)}});
        for (int p = 0; p < i % 4; ++p)
            VendaBancoFixture::inserir(*db(), "venda_forma_pagamento",
                                       {{"id_venda_forma_pagamento", Uuid::v1()}, {"id_venda", id},
                                        {"forma_pagamento", p == 2 ? 101 : p}, {"valor", p == 1 ? 0.1 : 12.5 * i}});
    }
    const QDateTime inicio = primeira.addDays(-1);
    const QDateTime fim = primeira.addDays(7 * 31);
    const QList<VendaSimpleDto> emFaixas = repo.getVendasSimple({}, inicio, fim, {}, std::nullopt, {}, {}, {});
    ASSERT_EQ(emFaixas.size(), ids.size());
    EXPECT_EQ(campos(emFaixas), campos(repo.getVendasSimpleByIdList(ids)));
    QStringList lidas;
    for (const VendaSimpleDto& v : emFaixas) lidas << v.id;
    EXPECT_EQ(lidas, QStringList(ids.crbegin(), ids.crend())) << "newest first, the later written of one time first";
    VendaFiltrosDto periodo;
    periodo.dataHoraInicial = inicio;
    periodo.dataHoraFinal = fim;
    periodo.situacao = EnumVendaSituacao::qualquer;
    VendaFiltrosDto tudo = periodo;
    tudo.dataHoraInicial = QDateTime();
    tudo.dataHoraFinal = QDateTime();
    const QList<VendaSimpleDto> relatorio = repo.getRelatorioVendas(periodo);
    EXPECT_GT(relatorio.size(), ids.size() / 2);
    EXPECT_EQ(campos(relatorio), campos(repo.getRelatorioVendas(tudo)));
    tz.set({});
    tzset();
}

// A period holding most of the file's sales reads their payments apart, in one pass over every
// payment: it gives the rows the read of the same sales by their ids gives, with sales without
// payments, payments written apart from their sale's others, deleted and cancelled ones, the
// operation entries, several table sessions, documents and the documents referencing them, an id
// in more than ASCII, and a sale of before the period whose payments stay out. Its documents are
// read apart too, in parts by the first letter of their ids: ids of every form a file may hold
// fall on each side of every cut however many parts the machine's cores make, and a sale's
// document may be missing from the file, or referenced by several documents, the newest by
// creation time showing and, of those created at the same moment, the one written last.
TEST_F(VendaRepositoryLocalTest, APeriodOfMostSalesReadsTheirPaymentsInOnePassAsTheirIdsRead) {
    const auto nota = [&](const QString& id, const char* modelo, int numero, const QVariant& criado,
                          const QVariant& referenciada) {
        VendaBancoFixture::inserir(*db(), "nota_fiscal",
                                   {{"id_nota_fiscal", id}, {"modelo", modelo}, {"serie", 1 + numero % 4}, {"numero", numero},
                                    {"chave_acesso", id}, {"data_hora_criado", criado},
                                    {"id_nota_fiscal_referenciada", referenciada}});
    };
    // The documents of the sales i of i % 5 == 0 or 2, in that order: a device's version-1 UUID,
    // each letter a cut may be (a one-letter id is the cut itself), an uppercase id, one past
    // every letter, one in more than ASCII and an empty one.
    const QStringList outrasNotas{Uuid::v1(), "0", "3e0b-nota", "4", "5", "7fff", "8", "A-nota",
                                  "a", "b9", "c", "f", "ffff-nota", "zeta", "ñota", ""};
    const QDateTime primeira(QDate(2026, 3, 1), QTime(9, 0));
    const auto hora = [&](int dia, int horas) { return BaseDtoTime::toIso(primeira.addDays(dia).addSecs(3600 * horas)); };
    VendaBancoFixture::inserir(*db(), "mesa_config", {{"id_mesa_config", "mesa-5"}, {"numero", 5}});
    VendaBancoFixture::inserir(*db(), "comanda_config", {{"id_comanda_config", "comanda-9"}, {"numero", 9}});
    QStringList ids;
    for (int i = -1; i < 40; ++i) {
        const QString id = i < 0 ? QStringLiteral("de antes") : i == 7 ? QStringLiteral("venda-ação-7") : Uuid::v1();
        if (i >= 0) ids << id;
        const QString criado = BaseDtoTime::toIso(primeira.addSecs(qint64(i) * 24 * 3600 + 60));
        QVariant idNota;
        if (i % 5 == 1) {
            idNota = QStringLiteral("nota-%1").arg(i);
            nota(idNota.toString(), "65", 100 + i, criado, QVariant());
            for (int r = 0; r < i % 3; ++r)
                nota(QStringLiteral("nota-%1-%2").arg(i).arg(r), "55", 200 + 10 * i + r, hora(i, 2 - r), idNota);
        } else if (i < 0) {
            // The sale of before the period has a document referenced by another.
            idNota = QStringLiteral("nota-de-antes");
            nota(idNota.toString(), "65", 90, criado, QVariant());
            nota(QStringLiteral("nota-de-antes-nfe"), "55", 91, hora(0, 1), idNota);
        } else if (i % 5 == 0 || i % 5 == 2) {
            idNota = outrasNotas.at(i / 5 * 2 + (i % 5 == 2));
            nota(idNota.toString(), i % 10 == 2 ? "55" : "65", 300 + i, criado, QVariant());
        }
        // A sale synchronised before its document, which the file does not hold.
        if (i == 3) {
            idNota = QStringLiteral("nota-ausente");
            SQFLiteHelper::suspenderForeignKeys();
        }
        VendaBancoFixture::inserir(
            *db(), "venda",
            {{"id_venda", id}, {"codigo_venda", i + 2}, {"observacao", id}, {"data_hora_criado", criado},
             {"data_hora_ultima_alteracao", criado}, {"data_hora_finalizada", criado}, {"valor_total_liquido", 10.5 + i},
             {"tipo_venda", i % 4}, {"id_nota_fiscal", idNota},
             {"data_hora_deletado", i % 9 == 4 ? QVariant(criado) : QVariant()},
             {"cancelada_pelo_usuario", i % 18 == 4 ? 1 : 0}});
        if (i == 3) SQFLiteHelper::retomarForeignKeys();
        // A sale's first session at a table, at a tab or at neither, and its second at another.
        for (int s = 0; s < i % 3; ++s)
            VendaBancoFixture::inserir(*db(), "venda_atendimento",
                                       {{"id_venda_atendimento", Uuid::v1()}, {"id_venda", id},
                                        {"identificador", QStringLiteral("M%1").arg(i + s)},
                                        {"id_mesa_config", (i / 3 + s) % 3 == 1 ? QVariant("mesa-5") : QVariant()},
                                        {"id_comanda_config",
                                         (i / 3 + s) % 3 == 2 ? QVariant("comanda-9") : QVariant()}});
    }
    // A session of the sale of before the period, which is not listed.
    VendaBancoFixture::inserir(*db(), "venda_atendimento",
                               {{"id_venda_atendimento", Uuid::v1()}, {"id_venda", "de antes"}, {"identificador", "X"}});
    // Documents referencing the sales' own, written out of the order of their creation times:
    // three of distinct times; two of the same time, the one written last having the smaller id;
    // a newest pair of the same time beside an older one; one without a time, which comes last;
    // and those referencing the missing document, the uppercase, the one past ASCII and the empty one.
    struct Referencia {
        const char* id;
        const char* referenciada;
        QVariant criado;
    };
    const QList<Referencia> referencias{
        {"4-meio", "4", hora(20, 2)},        {"4-nova", "4", hora(20, 3)},
        {"4-velha", "4", hora(20, 1)},       {"z-empate", "f", hora(30, 1)},
        {"a-empate", "f", hora(30, 1)},      {"c-velha", "c", hora(25, 1)},
        {"c-empate-1", "c", hora(25, 5)},    {"c-empate-2", "c", hora(25, 5)},
        {"b9-nova", "b9", hora(22, 1)},      {"b9-sem-hora", "b9", QVariant()},
        {"ausente-nfe", "nota-ausente", hora(3, 1)}, {"A-nfe", "A-nota", hora(17, 1)},
        {"ñota-nfe", "ñota", hora(35, 1)},   {"vazia-nfe", "", hora(37, 1)},
    };
    for (qsizetype r = 0; r < referencias.size(); ++r)
        nota(QString::fromUtf8(referencias.at(r).id), "55", 400 + int(r), referencias.at(r).criado,
             QString::fromUtf8(referencias.at(r).referenciada));
    // Round after round, a payment for every sale still owed one, newest sale first: a sale's
    // payments lie apart from each other and out of its sales' order.
    QStringList todas = ids;
    todas.prepend(QStringLiteral("de antes"));
    for (int p = 0; p < 3; ++p)
        for (int i = int(todas.size()) - 1; i >= 0; --i) {
            if (p >= (i + 1) % 4) continue;
            // Every method but the instalment plan, which the sale's triggers hold to a customer.
            constexpr std::array<int, 9> metodos{0, 3, 1, 4, 101, 6, 102, 7, 103};
            const int forma = metodos[std::size_t((i + p) % 9)];
            const bool deletado = (i + p) % 7 == 3;
            VendaBancoFixture::inserir(*db(), "venda_forma_pagamento",
                                       {{"id_venda_forma_pagamento", Uuid::v1()}, {"id_venda", todas.at(i)},
                                        {"forma_pagamento", forma}, {"valor", p == 1 ? 0.1 : 12.5 * i + p},
                                        {"data_hora_deletado", deletado ? QVariant(BaseDtoTime::toIso(primeira)) : QVariant()},
                                        {"pagamento_cancelado_pelo_usuario", deletado && i % 2 ? 1 : 0}});
        }
    const QList<VendaSimpleDto> periodo =
        repo.getVendasSimple({}, primeira, primeira.addDays(40), {}, std::nullopt, {}, {}, {});
    ASSERT_EQ(periodo.size(), ids.size());
    EXPECT_EQ(campos(periodo).join(u'\n').toStdString(), campos(repo.getVendasSimpleByIdList(ids)).join(u'\n').toStdString());
    // The sale i's own document number and the number of the one referencing it that shows.
    const struct {
        int venda, numero, substituta;
        const char* caso;
    } documentos[]{{7, 307, 401, "the newest of three"},       {27, 327, 404, "of one time, the one written last"},
                   {25, 325, 407, "of the newest time, the one written last"},
                   {22, 322, 408, "one without a time comes last"}, {3, 0, 410, "the sale's own is missing"},
                   {37, 337, 413, "an empty id"},                 {35, 335, 412, "an id past ASCII"},
                   {4, 0, 0, "a sale without a document"}};
    for (const auto& d : documentos) {
        const VendaSimpleDto& v = periodo.at(periodo.size() - 1 - d.venda);
        ASSERT_EQ(v.id, ids.at(d.venda)) << d.caso;
        EXPECT_EQ(v.notaFiscalNumero, d.numero) << d.caso;
        EXPECT_EQ(v.notaFiscalSubstitutaNumero, d.substituta) << d.caso;
    }
    const auto formas = [&](auto&& teste) {
        return std::any_of(periodo.cbegin(), periodo.cend(), [&](const VendaSimpleDto& v) { return teste(v.formaPagamento); });
    };
    EXPECT_TRUE(formas([](const QString& f) { return f.isNull(); })) << "sales without payments are listed";
    EXPECT_TRUE(formas([](const QString& f) { return f.count(u',') == 2; })) << "a sale's payments are all shown";
    const auto sessoes = [&](auto&& teste) { return std::any_of(periodo.cbegin(), periodo.cend(), teste); };
    EXPECT_TRUE(sessoes([](const VendaSimpleDto& v) { return v.idMesa() == "mesa-5"; })) << "at a table";
    EXPECT_TRUE(sessoes([](const VendaSimpleDto& v) { return v.idComanda() == "comanda-9"; })) << "at a tab";
    EXPECT_TRUE(sessoes([](const VendaSimpleDto& v) {
        return !v.identificador().isNull() && v.idMesa().isNull() && v.idComanda().isNull();
    })) << "at neither";
    EXPECT_TRUE(sessoes([](const VendaSimpleDto& v) { return v.identificador().isNull(); })) << "without a session";
}

// The payments of a period of most sales, written as a counter writes them (each sale's after the
// sale before it's, several to a sale), are each given to their own sale when the sale they
// follow is another: a sale paid later between two others, a sale left out of the list (not
// finished) and a sale of before the period paid among them, and sales without payments.
TEST_F(VendaRepositoryLocalTest, PaymentsWrittenInTheSalesOrderGoEachToItsOwnSale) {
    const QDateTime primeira(QDate(2026, 3, 1), QTime(9, 0));
    QStringList ids;
    QStringList pagas;
    for (int i = -1; i < 30; ++i) {
        const QString id = Uuid::v1();
        const QString criado = BaseDtoTime::toIso(primeira.addSecs(qint64(i) * 24 * 3600 + 60));
        const bool aberta = i % 10 == 6;
        if (i >= 0 && !aberta) ids << id;
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", id}, {"codigo_venda", i + 2}, {"observacao", id}, {"data_hora_criado", criado},
                                    {"data_hora_ultima_alteracao", criado},
                                    {"data_hora_finalizada", aberta ? QVariant() : QVariant(criado)},
                                    {"valor_total_liquido", 10.5 + i}});
        if (i % 5 != 3) pagas << id;
    }
    const auto pagar = [&](const QString& venda, int forma, double valor) {
        VendaBancoFixture::inserir(*db(), "venda_forma_pagamento",
                                   {{"id_venda_forma_pagamento", Uuid::v1()}, {"id_venda", venda},
                                    {"forma_pagamento", forma}, {"valor", valor}});
    };
    for (qsizetype i = 0; i < pagas.size(); ++i) {
        for (int p = 0; p < 1 + i % 3; ++p) pagar(pagas.at(i), p, 1.5 * double(i) + p);
        // The sale two before is paid again after this one's, and so is the first one (of
        // before the period).
        if (i % 4 == 2) pagar(pagas.at(i - 2), 7, 0.1);
        if (i % 8 == 5) pagar(pagas.first(), 3, 2);
    }
    const QList<VendaSimpleDto> periodo =
        repo.getVendasSimple({}, primeira, primeira.addDays(30), {}, std::nullopt, {}, {}, {});
    ASSERT_EQ(periodo.size(), ids.size());
    EXPECT_EQ(campos(periodo), campos(repo.getVendasSimpleByIdList(ids)));
    EXPECT_TRUE(std::any_of(periodo.cbegin(), periodo.cend(), [](const VendaSimpleDto& v) {
        return v.formaPagamento.count(u',') == 3;
    })) << "a sale paid again after another's shows every payment";
}

// `copias` copies of the table's row where `onde` holds, in one statement, the columns of
// `trocas` given by their SQL over the copy's number n (1 on).
void copiar(SqliteDatabase& db, const QString& tabela, const QString& onde, int copias, const QMap<QString, QString>& trocas) {
    QStringList colunas;
    QStringList valores;
    for (const SqlRow& coluna : db.rawQuery(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabela})) {
        colunas << coluna.value(QStringLiteral("name")).toString();
        valores << trocas.value(colunas.last(), colunas.last());
    }
    db.execute(QStringLiteral("WITH RECURSIVE serie(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM serie WHERE n < ?) "
                              "INSERT INTO %1 (%2) SELECT %3 FROM %1, serie WHERE %4")
                   .arg(tabela, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), onde),
               {copias});
}

// A period of most sales whose amounts hardly repeat, its payments read apart: each sale shows
// its own amount however many others its part of the payments met before it, and a method whose
// stored number has the 64 bits of an amount (2^62 and 2.0) shows its own text.
TEST_F(VendaRepositoryLocalTest, APeriodOfMostSalesWhoseAmountsHardlyRepeatShowsEachSalesOwn) {
    constexpr int kVendas = 6000;
    VendaBancoFixture::inserir(*db(), "venda",
                               {{"id_venda", "modelo"}, {"codigo_venda", 1}, {"data_hora_criado", "2026-03-01T09:00:00.000"}});
    VendaBancoFixture::inserir(*db(), "venda_forma_pagamento",
                               {{"id_venda_forma_pagamento", "modelo"}, {"id_venda", "modelo"}, {"forma_pagamento", 0}, {"valor", 1}});
    const QString criado = QStringLiteral("strftime('%Y-%m-%dT%H:%M:%f', '2026-03-01 09:00', '+' || (n * 600) || ' seconds')");
    copiar(*db(), "venda", "id_venda = 'modelo'", kVendas,
           {{"id_venda", "'venda-' || n"}, {"codigo_venda", "n + 1"}, {"data_hora_criado", criado},
            {"data_hora_ultima_alteracao", criado}, {"data_hora_finalizada", criado}, {"data_hora_deletado", "NULL"}});
    copiar(*db(), "venda_forma_pagamento", "id_venda = 'modelo'", kVendas,
           {{"id_venda_forma_pagamento", "'pagamento-' || n"}, {"id_venda", "'venda-' || n"},
            {"forma_pagamento", "CASE n WHEN 17 THEN 4611686018427387904 ELSE n % 3 END"},
            {"valor", "CASE n WHEN 17 THEN 2.0 ELSE 1000 + 0.01 * n END"}});
    QStringList ids;
    for (int n = kVendas; n >= 1; --n) ids << QStringLiteral("venda-%1").arg(n);
    const QList<VendaSimpleDto> periodo = repo.getVendasSimple({}, QDateTime(QDate(2026, 3, 1), QTime(9, 5)),
                                                               QDateTime(QDate(2026, 4, 15), QTime(0, 0)), {},
                                                               std::nullopt, {}, {}, {});
    ASSERT_EQ(periodo.size(), kVendas);
    EXPECT_EQ(campos(periodo).join(u'\n').toStdString(), campos(repo.getVendasSimpleByIdList(ids)).join(u'\n').toStdString());
    QSet<QString> valores;
    for (const VendaSimpleDto& v : periodo) valores.insert(v.valoresPagamento);
    EXPECT_EQ(valores.size(), kVendas) << "each sale its own amount";
    const VendaSimpleDto& dezessete = periodo.at(kVendas - 17);
    EXPECT_EQ(dezessete.id.toStdString(), "venda-17");
    EXPECT_EQ(dezessete.formaPagamento.toStdString(), "4611686018427387904");
    EXPECT_EQ(dezessete.valoresPagamento.toStdString(), "2.0");
}

// The statements of the reads a period of most sales makes apart from its sales', by how they
// start: its payments, its table sessions, each part of its documents and the documents
// referencing them.
constexpr const char* kLeituraDosPagamentos = "SELECT pagamento.id_venda";
constexpr const char* kLeituraDasSessoes = "SELECT id_venda, identificador";
constexpr const char* kLeituraDasNotas = "SELECT id_nota_fiscal, serie";
constexpr const char* kLeituraDasReferencias = "SELECT id_nota_fiscal_referenciada, serie";

// Every connection a list may read on: the read-only ones (the documents' read takes one more
// than the ranges, for the referencing documents) and the counter's.
std::vector<std::shared_ptr<SqliteDatabase>> conexoesDasLeituras(std::shared_ptr<SqliteDatabase> balcao) {
    std::vector<std::shared_ptr<SqliteDatabase>> conexoes =
        SQFLiteHelper().getDbsLeitura(PeriodRanges::defaultMaxRanges() + 1);
    conexoes.push_back(std::move(balcao));
    return conexoes;
}

// The query plans of every statement `work` runs on any of the list's connections, as
// planosDasInstrucoes gives them for one.
QStringList planosEmTodasAsConexoes(std::shared_ptr<SqliteDatabase> balcao, const std::function<void()>& work) {
    const std::vector<std::shared_ptr<SqliteDatabase>> conexoes = conexoesDasLeituras(std::move(balcao));
    const std::function<QStringList(std::size_t)> dasSeguintes = [&](std::size_t i) {
        if (i == conexoes.size()) {
            work();
            return QStringList();
        }
        QStringList seguintes;
        return planosDasInstrucoes(*conexoes[i], [&] { seguintes = dasSeguintes(i + 1); }, {}) + seguintes;
    };
    return dasSeguintes(0);
}

// Runs `aoComecar` with the connection of the first read apart whose statement starts with
// `leitura`, as that read starts on whichever of the list's connections it runs; undone once it
// goes out of scope.
class AoLerAParte {
public:
    AoLerAParte(std::shared_ptr<SqliteDatabase> balcao, const char* leitura, std::function<void(sqlite3*)> aoComecar)
        : leitores_(conexoesDasLeituras(std::move(balcao))),
          leitura_(QString::fromUtf8(leitura)),
          aoComecar_(std::move(aoComecar)) {
        for (const auto& leitor : leitores_) {
            auto guard = leitor->lock();
            sqlite3_trace_v2(
                leitor->handle(), SQLITE_TRACE_STMT,
                [](unsigned, void* contexto, void* stmt, void*) {
                    auto& self = *static_cast<AoLerAParte*>(contexto);
                    auto* instrucao = static_cast<sqlite3_stmt*>(stmt);
                    const QString sql = QString::fromUtf8(sqlite3_sql(instrucao));
                    if (!sql.startsWith(self.leitura_) || self.feito_.exchange(true)) return 0;
                    self.aoComecar_(sqlite3_db_handle(instrucao));
                    return 0;
                },
                this);
        }
    }
    ~AoLerAParte() {
        for (const auto& leitor : leitores_) {
            auto guard = leitor->lock();
            sqlite3_trace_v2(leitor->handle(), 0, nullptr, nullptr);
        }
    }
    bool feito() const { return feito_; }

private:
    std::vector<std::shared_ptr<SqliteDatabase>> leitores_;
    QString leitura_;
    std::function<void(sqlite3*)> aoComecar_;
    std::atomic<bool> feito_{false};
};

// Ten sales of as many days from `primeira` on, a payment each: a period holding them all
// reads their payments apart.
QStringList dezVendasPagas(SqliteDatabase& db, const QDateTime& primeira) {
    QStringList ids;
    for (int i = 0; i < 10; ++i) {
        ids << Uuid::v1();
        const QString criado = BaseDtoTime::toIso(primeira.addDays(i));
        VendaBancoFixture::inserir(db, "venda",
                                   {{"id_venda", ids.last()}, {"codigo_venda", i + 1}, {"data_hora_criado", criado},
                                    {"data_hora_ultima_alteracao", criado}, {"data_hora_finalizada", criado},
                                    {"valor_total_liquido", 10.5}});
        VendaBancoFixture::inserir(db, "venda_forma_pagamento",
                                   {{"id_venda_forma_pagamento", Uuid::v1()}, {"id_venda", ids.last()},
                                    {"forma_pagamento", 0}, {"valor", 10.5}});
    }
    return ids;
}

// A sale edited while its list is read (its total raised, a payment, a table session and a
// document added, and the numbers of another's document and of the one referencing it changed,
// after the sales were read and before their payments, their sessions, their documents or the
// documents referencing them were) is listed as it is once edited, never with the total of
// before beside the payments, session or documents of after.
TEST_F(VendaRepositoryLocalTest, APeriodOfMostSalesEditedWhileReadIsListedAsEdited) {
    // Each read's case in a month of its own, so the other's sales stay out of its period; the
    // two reads of the documents share one, the second edit made over the first, as the payments
    // of another month's ten sales more would outnumber the period's sales fourfold and the
    // period would not be read apart.
    const struct {
        const char* leitura;
        int mes;
    } casos[]{{kLeituraDosPagamentos, 3}, {kLeituraDasSessoes, 5}, {kLeituraDasNotas, 7}, {kLeituraDasReferencias, 7}};
    const auto nota = [](SqliteDatabase& banco, const QString& id, int numero, const QVariant& referenciada) {
        VendaBancoFixture::inserir(banco, "nota_fiscal",
                                   {{"id_nota_fiscal", id}, {"modelo", referenciada.isNull() ? "65" : "55"},
                                    {"serie", 1}, {"numero", numero}, {"chave_acesso", id},
                                    {"data_hora_criado", BaseDtoTime::toIso(BaseDtoTime::now())},
                                    {"id_nota_fiscal_referenciada", referenciada}});
    };
    QStringList ids;
    int mesDasVendas = 0;
    int numero = 0;
    for (const auto& [leitura, mes] : casos) {
        SCOPED_TRACE(leitura);
        const QDateTime primeira(QDate(2026, mes, 1), QTime(9, 0));
        if (mes != mesDasVendas) {
            mesDasVendas = mes;
            ids = dezVendasPagas(*db(), primeira);
            // The second sale's document, named after it, and one referencing it.
            nota(*db(), ids.at(1), ++numero, QVariant());
            nota(*db(), ids.at(1) + QStringLiteral("-nfe"), ++numero, ids.at(1));
            db()->execute(QStringLiteral("UPDATE venda SET id_nota_fiscal = ? WHERE id_venda = ?"), {ids.at(1), ids.at(1)});
        }
        // The edit is committed by the counter's connection as that read starts.
        SqliteDatabase* const balcao = db().get();
        QList<VendaSimpleDto> periodo;
        {
            const AoLerAParte edicao(db(), leitura, [&](sqlite3*) {
                balcao->execute(
                    QStringLiteral("UPDATE venda SET valor_total_liquido = valor_total_liquido + 10.5 WHERE id_venda = ?"),
                    {ids.first()});
                VendaBancoFixture::inserir(*balcao, "venda_forma_pagamento",
                                           {{"id_venda_forma_pagamento", Uuid::v1()}, {"id_venda", ids.first()},
                                            {"forma_pagamento", 3}, {"valor", 10.5}});
                VendaBancoFixture::inserir(*balcao, "venda_atendimento",
                                           {{"id_venda_atendimento", Uuid::v1()}, {"id_venda", ids.first()},
                                            {"identificador", "M1"}});
                const QString documento = Uuid::v1();
                nota(*balcao, documento, ++numero, QVariant());
                balcao->execute(QStringLiteral("UPDATE venda SET id_nota_fiscal = ? WHERE id_venda = ?"),
                                {documento, ids.first()});
                balcao->execute(
                    QStringLiteral("UPDATE nota_fiscal SET numero = numero + 1000 WHERE id_nota_fiscal IN (?, ?)"),
                    {ids.at(1), ids.at(1) + QStringLiteral("-nfe")});
            });
            periodo = repo.getVendasSimple({}, primeira, primeira.addDays(10), {}, std::nullopt, {}, {}, {});
            ASSERT_TRUE(edicao.feito()) << "the read was made apart";
        }
        EXPECT_EQ(campos(periodo).join(u'\n').toStdString(), campos(repo.getVendasSimpleByIdList(ids)).join(u'\n').toStdString());
    }
}

// The documents of a period of most sales are read off indexes alone, none sorted: each part's
// off the one holding their ids with the columns the list shows, never off their rows (each fills
// most of a page with its XML), and the referencing ones, newest first, off the one on what they
// reference and their creation time. The lists that keep the join (the sales without documents,
// a period of few of the file's sales) look each sale's newest referencing document up off the
// latter, its creation time and row number handed over in its order.
TEST_F(VendaRepositoryLocalTest, TheDocumentsOfAListAreReadOffTheirIndexesWithoutASort) {
    const QDateTime primeira(QDate(2026, 3, 1), QTime(9, 0));
    dezVendasPagas(*db(), primeira);
    QStringList planos = planosEmTodasAsConexoes(db(), [&] {
                             repo.getVendasSimple({}, primeira, primeira.addDays(10), {}, std::nullopt, {}, {}, {});
                         }).filter(QStringLiteral("nota_fiscal"));
    const int partes = PeriodRanges::defaultMaxRanges();
    const QString todos = planos.join(QStringLiteral("\n\n"));
    EXPECT_EQ(planos.size(), partes + 1) << todos.toStdString();
    EXPECT_EQ(planos.filter(QStringLiteral("USING COVERING INDEX idx_nota_fiscal_id_serie_numero_modelo")).size(), partes)
        << todos.toStdString();
    EXPECT_EQ(planos.filter(QStringLiteral("USING INDEX idx_nota_fiscal_referenciada_criado")).size(), 1)
        << todos.toStdString();
    EXPECT_FALSE(todos.contains(QStringLiteral("TEMP B-TREE"))) << todos.toStdString();

    const struct {
        const char* caso;
        QDateTime fim;
        std::optional<EnumVendaSituacao> situacao;
    } juntas[]{{"without documents", primeira.addDays(10), EnumVendaSituacao::desvinculada},
               {"of few sales", primeira.addDays(1), EnumVendaSituacao::ativa}};
    for (const auto& junta : juntas) {
        planos = planosEmTodasAsConexoes(db(), [&] {
                     repo.getVendasSimple({}, primeira, junta.fim, {}, junta.situacao, {}, {}, {});
                 }).filter(QStringLiteral("CORRELATED SCALAR SUBQUERY"));
        ASSERT_FALSE(planos.isEmpty()) << junta.caso;
        for (const QString& plano : planos) {
            EXPECT_TRUE(plano.contains(QStringLiteral("SEARCH r USING INDEX idx_nota_fiscal_referenciada_criado")))
                << junta.caso << "\n" << plano.toStdString();
            EXPECT_FALSE(plano.contains(QStringLiteral("TEMP B-TREE"))) << junta.caso << "\n" << plano.toStdString();
        }
    }
}

// A sale served at a table while its period's report is read (its total raised and its session
// written, after the sales were read and before their sessions were) is reported as it is once
// served, never with the total of before beside the session of after.
TEST_F(VendaRepositoryLocalTest, AReportOfMostSalesServedWhileReadIsReportedAsServed) {
    const QDateTime primeira(QDate(2026, 3, 1), QTime(9, 0));
    const QStringList ids = dezVendasPagas(*db(), primeira);
    SqliteDatabase* const balcao = db().get();
    VendaFiltrosDto periodo;
    periodo.dataHoraInicial = primeira;
    periodo.dataHoraFinal = primeira.addDays(10);
    QList<VendaSimpleDto> relatorio;
    {
        const AoLerAParte servida(db(), kLeituraDasSessoes, [&](sqlite3*) {
            balcao->execute(QStringLiteral("UPDATE venda SET valor_total_liquido = 21 WHERE id_venda = ?"), {ids.first()});
            VendaBancoFixture::inserir(*balcao, "venda_atendimento",
                                       {{"id_venda_atendimento", Uuid::v1()}, {"id_venda", ids.first()},
                                        {"identificador", "M1"}});
        });
        relatorio = repo.getRelatorioVendas(periodo);
        ASSERT_TRUE(servida.feito()) << "the sessions were read apart";
    }
    VendaFiltrosDto tudo = periodo;
    tudo.dataHoraInicial = QDateTime();
    tudo.dataHoraFinal = QDateTime();
    EXPECT_EQ(campos(relatorio).join(u'\n').toStdString(), campos(repo.getRelatorioVendas(tudo)).join(u'\n').toStdString());
}

// The table sessions of a period of most sales, written round after round for the sales still
// served (each round the other way round, and some sales first served in the second), so that a
// sale's sessions lie in several of the parts the sessions are read in: each sale shows its first
// session, in the list and in the report, as their reads joined to the sessions show it.
TEST_F(VendaRepositoryLocalTest, APeriodOfMostSalesServedRoundAfterRoundShowsEachSalesFirstSession) {
    const QDateTime primeira(QDate(2026, 3, 1), QTime(9, 0));
    QStringList ids;
    for (int hora = 0; hora < 4; ++hora) ids += dezVendasPagas(*db(), primeira.addSecs(3600 * hora));
    for (int rodada = 0; rodada < 4; ++rodada)
        for (qsizetype n = 0; n < ids.size(); ++n) {
            const qsizetype i = rodada % 2 == 0 ? n : ids.size() - 1 - n;
            if (i % 4 < rodada || (rodada == 0 && i % 7 == 0)) continue;
            VendaBancoFixture::inserir(*db(), "venda_atendimento",
                                       {{"id_venda_atendimento", Uuid::v1()}, {"id_venda", ids.at(i)},
                                        {"identificador", QStringLiteral("%1/%2").arg(i).arg(rodada)}});
        }
    VendaFiltrosDto periodo;
    periodo.dataHoraInicial = primeira;
    periodo.dataHoraFinal = primeira.addDays(10);
    VendaFiltrosDto tudo;
    const struct {
        const char* leitura;
        std::function<QList<VendaSimpleDto>()> aParte, junta;
    } leituras[]{
        {"list", [&] { return repo.getVendasSimple({}, primeira, periodo.dataHoraFinal, {}, std::nullopt, {}, {}, {}); },
         [&] { return repo.getVendasSimpleByIdList(ids); }},
        {"report", [&] { return repo.getRelatorioVendas(periodo); }, [&] { return repo.getRelatorioVendas(tudo); }},
    };
    for (const auto& [leitura, aParte, junta] : leituras) {
        SCOPED_TRACE(leitura);
        const QList<VendaSimpleDto> lidas = aParte();
        ASSERT_EQ(lidas.size(), ids.size());
        EXPECT_EQ(campos(lidas).join(u'\n').toStdString(), campos(junta()).join(u'\n').toStdString());
        EXPECT_TRUE(std::any_of(lidas.cbegin(), lidas.cend(), [](const VendaSimpleDto& v) {
            return v.identificador().endsWith(QStringLiteral("/1"));
        })) << "a sale first served in the second round";
    }
}

// A part of the payments read apart that fails ends the list's read with its failure once the
// other parts have ended (none waits for it), and the list then reads as before.
TEST_F(VendaRepositoryLocalTest, APeriodOfMostSalesWhosePaymentsReadFailsGivesTheFailure) {
    const QDateTime primeira(QDate(2026, 3, 1), QTime(9, 0));
    const QStringList ids = dezVendasPagas(*db(), primeira);
    {
        const AoLerAParte falha(db(), kLeituraDosPagamentos, [](sqlite3* conexao) { sqlite3_interrupt(conexao); });
        EXPECT_THROW(repo.getVendasSimple({}, primeira, primeira.addDays(10), {}, std::nullopt, {}, {}, {}), DatabaseException);
        ASSERT_TRUE(falha.feito()) << "the payments were read apart";
    }
    const QList<VendaSimpleDto> periodo =
        repo.getVendasSimple({}, primeira, primeira.addDays(10), {}, std::nullopt, {}, {}, {});
    ASSERT_EQ(periodo.size(), ids.size());
    EXPECT_EQ(campos(periodo), campos(repo.getVendasSimpleByIdList(ids)));
}

// A read shares the texts its rows repeat: each row still shows its own, one that differs by an
// accent or a blank is another text, and an empty one stays empty beside an absent one (a
// service without an identifier is not a sale without a service).
TEST_F(VendaRepositoryLocalTest, TheListsSharedTextsKeepEachRowsOwn) {
    struct Venda {
        const char* id;
        QVariant cliente;
        QVariant identificador;  // null: no table session
    };
    const QList<Venda> vendas{{"v1", "Ana", "M1"},          {"v2", QStringLiteral("Ána"), "M1"}, {"v3", "Ana", ""},
                              {"v4", "", QVariant()},       {"v5", QVariant(), "M1 "},          {"v6", "Ana ", ""},
                              {"v7", QStringLiteral("Ána"), QVariant()}};
    for (qsizetype i = 0; i < vendas.size(); ++i) {
        const Venda& v = vendas.at(i);
        const QString criado = QStringLiteral("2026-03-0%1T10:00:00.000").arg(i + 1);
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", v.id}, {"codigo_venda", int(i + 1)}, {"nome_cliente", v.cliente},
                                    {"data_hora_criado", criado}, {"data_hora_finalizada", criado}});
        if (!v.identificador.isNull())
            VendaBancoFixture::inserir(*db(), "venda_atendimento",
                                       {{"id_venda_atendimento", Uuid::v1()}, {"id_venda", v.id}, {"identificador", v.identificador}});
    }
    VendaFiltrosDto todas;
    for (const QList<VendaSimpleDto>& lidas :
         {repo.getVendasSimple({}, {}, {}, {}, std::nullopt, {}, {}, {}), repo.getRelatorioVendas(todas)}) {
        ASSERT_EQ(lidas.size(), vendas.size());
        for (qsizetype i = 0; i < lidas.size(); ++i) {
            const Venda& esperada = vendas.at(vendas.size() - 1 - i);  // newest first
            const VendaSimpleDto& lida = lidas.at(i);
            EXPECT_EQ(lida.id, QString::fromLatin1(esperada.id));
            EXPECT_EQ(lida.nomeCliente, esperada.cliente.toString()) << esperada.id;
            EXPECT_EQ(lida.nomeCliente.isNull(), esperada.cliente.isNull()) << esperada.id;
            EXPECT_EQ(lida.identificador(), esperada.identificador.toString()) << esperada.id;
            EXPECT_EQ(lida.identificador().isNull(), esperada.identificador.isNull()) << esperada.id;
        }
    }
}

// A long read keeps each text its rows repeat once, up to a bound: more distinct names than it
// keeps, each on several sales (copies of one made by the fixture), still read back each on its
// own sale, and a name it kept shared by all its sales.
TEST_F(VendaRepositoryLocalTest, TheListsSharedTextsHoldPastTheReadsBound) {
    constexpr int nomes = 17000;
    constexpr int vendas = 3 * nomes;
    VendaBancoFixture::inserir(*db(), "venda",
                               {{"id_venda", "modelo"}, {"codigo_venda", 0}, {"data_hora_criado", "2026-05-01T00:00:00.000"},
                                {"data_hora_finalizada", "2026-05-01T00:00:00.000"}});
    QStringList copiadas;
    for (const SqlRow& coluna : db()->rawQuery("SELECT name FROM pragma_table_info('venda')")) {
        const QString nome = coluna.value("name").toString();
        if (!QStringList{"id_venda", "codigo_venda", "nome_cliente", "data_hora_criado", "data_hora_finalizada"}.contains(nome))
            copiadas << nome;
    }
    db()->execute(QStringLiteral("INSERT INTO venda (id_venda, codigo_venda, nome_cliente, data_hora_criado, "
                                 "data_hora_finalizada, %1) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                 "WHERE i < %2) SELECT 'v' || i, i, 'Cliente ' || (i % %3), "
                                 "strftime('%Y-%m-%dT%H:%M:%S.000', '2026-05-01', '+' || i || ' seconds'), "
                                 "strftime('%Y-%m-%dT%H:%M:%S.000', '2026-05-01', '+' || i || ' seconds'), %1 "
                                 "FROM n, venda WHERE venda.id_venda = 'modelo'")
                      .arg(copiadas.join(", "))
                      .arg(vendas)
                      .arg(nomes));
    const QList<VendaSimpleDto> lista = repo.getVendasSimple({}, {}, {}, {}, std::nullopt, {}, {}, {});
    ASSERT_EQ(lista.size(), vendas + 1);
    int erradas = 0;
    for (const VendaSimpleDto& v : lista) {
        if (v.id == QStringLiteral("modelo")) continue;
        const QString esperado = QStringLiteral("Cliente %1").arg(v.id.mid(1).toInt() % nomes);
        if (v.nomeCliente != esperado && ++erradas < 5) ADD_FAILURE() << v.id.toStdString() << " " << v.nomeCliente.toStdString();
    }
    EXPECT_EQ(erradas, 0);
    // The oldest sale's name was the read's first (a range is read oldest first), kept: its other
    // sales hold the same block.
    const VendaSimpleDto& primeiraLida = lista.at(lista.size() - 2);
    ASSERT_EQ(primeiraLida.id, QStringLiteral("v1"));
    for (const VendaSimpleDto& v : lista) {
        if (v.nomeCliente == primeiraLida.nomeCliente) {
            EXPECT_EQ(v.nomeCliente.constData(), primeiraLida.nomeCliente.constData());
        }
    }
}

// A sale's payments show as SQLite's group_concat joins the same rows: whole cents, values no
// cent is exactly (0.1 + 0.2, 1.005, 2.675), negative and signed zero, whole amounts given as
// integers, and sizes around where whole cents stop being written as cents; read beside each
// sale's other columns, and read apart by a period of most sales, whose part of the payments
// writes a repeated number's text once.
TEST_F(VendaRepositoryLocalTest, TheListsPaymentsReadAsSqliteJoinsThem) {
    const QVariantList valores{0.1 + 0.2, 1.005, 2.675, -2.675, -0.01, 0.0, -0.0, qint64(7), 7.0, -12.5, 0.07,
                               1.0 / 3, 99999.99, 1234567890123.45, 1e13 - 0.01, 1e13, 1e15 + 2, 1e20, 5e-324};
    const auto inserirVenda = [&](const QString& id, int dia, const QVariantList& pagamentos) {
        const QString criado = QStringLiteral("2026-04-%1T10:00:00.000").arg(dia, 2, 10, QLatin1Char('0'));
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", id}, {"codigo_venda", dia}, {"data_hora_criado", criado},
                                    {"data_hora_finalizada", criado}});
        for (qsizetype i = 0; i < pagamentos.size(); ++i)
            VendaBancoFixture::inserir(*db(), "venda_forma_pagamento",
                                       {{"id_venda_forma_pagamento", Uuid::v1()}, {"id_venda", id},
                                        {"forma_pagamento", int(i % 5)}, {"valor", pagamentos.at(i)},
                                        {"pagamento_cancelado_pelo_usuario", 0}});
    };
    for (qsizetype i = 0; i < valores.size(); ++i) inserirVenda(QStringLiteral("v%1").arg(i), int(i + 1), {valores.at(i)});
    inserirVenda(QStringLiteral("todos"), 28, valores);
    const auto confere = [&](const QList<VendaSimpleDto>& lista, const char* leitura) {
        ASSERT_EQ(lista.size(), valores.size() + 1) << leitura;
        for (const VendaSimpleDto& v : lista) {
            const SqlRow sqlite =
                db()->rawQuery("SELECT group_concat(forma_pagamento) AS formas, group_concat(valor) AS valores FROM "
                               "(SELECT forma_pagamento, valor FROM venda_forma_pagamento WHERE id_venda = ? ORDER BY rowid)",
                               {v.id})
                    .first();
            EXPECT_EQ(v.formaPagamento.toStdString(), sqlite.value("formas").toString().toStdString())
                << leitura << " " << v.id.toStdString();
            EXPECT_EQ(v.valoresPagamento.toStdString(), sqlite.value("valores").toString().toStdString())
                << leitura << " " << v.id.toStdString();
        }
    };
    confere(repo.getVendasSimple({}, {}, {}, {}, std::nullopt, {}, {}, {}), "joined");
    QList<VendaSimpleDto> abril;
    {
        const AoLerAParte aParte(db(), kLeituraDosPagamentos, [](sqlite3*) {});
        abril = repo.getVendasSimple({}, QDateTime(QDate(2026, 4, 1), QTime(0, 0)), QDateTime(QDate(2026, 4, 30), QTime(0, 0)),
                                     {}, std::nullopt, {}, {}, {});
        ASSERT_TRUE(aParte.feito()) << "the payments were read apart";
    }
    confere(abril, "apart");
}

TEST_F(VendaRepositoryLocalTest, TheIdentifierMatchesServicesByPrefix) {
    for (const char* identificador : {"12", "120", "12A", "112"}) {
        VendaDto v = venda(EnumTipoVenda::atendimento);
        totais(v, 10);
        v.dataHoraFinalizada = BaseDtoTime::now();
        VendaAtendimentoDto atendimento;
        atendimento.base = novo();
        atendimento.identificador = QString::fromLatin1(identificador);
        v.atendimento = atendimento;
        repo.save(v);
    }
    QStringList encontrados;
    for (const VendaSimpleDto& v : repo.getVendasSimple({}, {}, {}, {}, std::nullopt, {}, {}, QStringLiteral("12")))
        encontrados << v.identificador();
    encontrados.sort();
    EXPECT_EQ(encontrados, QStringList({"12", "120", "12A"}));
}

TEST_F(VendaRepositoryLocalTest, SalesByProductCountLiveLinesOfFinishedSalesAtEitherCost) {
    db()->execute("UPDATE produto SET preco_custo = 5, outros_custos = 10 WHERE id_produto = 'p1'");
    const auto gravar = [&](bool finalizada, bool cancelarLinha) {
        VendaDto v = venda();
        totais(v, 20);
        VendaItemDto linha = item("p1", 2);
        linha.precoCustoUnitario = 4;
        linha.outrosCustosUnitario = 0.0;
        v.itens << linha;
        if (cancelarLinha) {
            VendaItemDto cancelada = item("p1", 7);
            cancelada.cancelado = true;
            v.itens << cancelada;
        }
        if (finalizada) v.dataHoraFinalizada = BaseDtoTime::now();
        repo.save(v);
    };
    gravar(true, true);
    gravar(false, false);
    struct Caso {
        bool custoDaVenda;
        double custo;
    };
    for (const Caso& c : {Caso{true, 2 * 4.0}, Caso{false, 2 * 5 * 1.1}}) {
        const QList<VendaPorProdutoDto> produtos = repo.getVendasPorProduto({}, {}, {}, {}, {}, c.custoDaVenda, {}, {});
        ASSERT_EQ(produtos.size(), 1) << "the cancelled line and the open sale count for nothing";
        EXPECT_EQ(produtos.first().qtdVendida, 2);
        EXPECT_EQ(produtos.first().valorTotalOperacao, 20);
        EXPECT_NEAR(produtos.first().custoTotal, c.custo, 1e-9) << (c.custoDaVenda ? "cost at the sale" : "cost today");
        EXPECT_EQ(produtos.first().qtdEstoque, estoque("p1"));
    }
}

// Sales at 01:10, 03:10, 14:20 and 23:10 of one day, 10 each; the 14:20 one took back goods of 4.
TEST_F(VendaRepositoryLocalTest, EvolutionGroupsByHourWithinRangesThatMayWrap) {
    const QDate dia = BaseDtoTime::now().date();
    for (const QTime hora : {QTime(1, 10), QTime(3, 10), QTime(14, 20), QTime(23, 10)}) {
        VendaDto v = venda();
        totais(v, 10);
        v.itens << item("p1", 1);
        v.dataHoraFinalizada = BaseDtoTime::now();
        repo.save(v);
        db()->execute("UPDATE venda SET data_hora_criado = ? WHERE id_venda = ?",
                      {BaseDtoTime::toIso(QDateTime(dia, hora)), v.base->id});
        if (hora.hour() == 14)
            VendaBancoFixture::inserir(*db(), "venda_item_devolvido",
                                       {{"id_venda_item_devolvido", Uuid::v1()}, {"id_venda", v.base->id},
                                        {"id_produto", "p1"}, {"quantidade", 1}, {"preco_venda", 4}});
    }
    const auto pontos = [&](std::optional<int> inicio, std::optional<int> fim) {
        QList<std::pair<int, double>> r;
        for (const EvolucaoVendaDto& p : repo.getEvolucaoVendas({}, {}, 0, 0, inicio, fim, {}, {}, {}, {}))
            r.append({p.agrupador, p.valor});
        return r;
    };
    using Pontos = QList<std::pair<int, double>>;
    EXPECT_EQ(pontos(22, 2), (Pontos{{1, 10.0}, {23, 10.0}})) << "22 to 2 wraps round midnight";
    EXPECT_EQ(pontos(8, 18), (Pontos{{14, 6.0}})) << "returned goods count against the sale that took them";
    EXPECT_EQ(pontos(std::nullopt, std::nullopt), (Pontos{{1, 10.0}, {3, 10.0}, {14, 6.0}, {23, 10.0}}));
}

// The device's cash-register sessions for the register checks of a sale, oldest first, each
// opened an hour after the one before; `fechada` closes it an hour after it opened.
class CaixaDoDispositivoTest : public VendaRepositoryLocalTest {
protected:
    void SetUp() override {
        VendaRepositoryLocalTest::SetUp();
        // The sales of this device are local (no download being applied): the checks apply.
        VendaBancoFixture::inserir(*db(), "base_centralizada", {{"id_base_centralizada", "b"}, {"id_dispositivo", "d1"}});
    }

    // `hora` puts it at that hour of the first day instead, beside a session opened then too.
    void sessao(const QString& dispositivo, bool fechada, std::optional<int> hora = std::nullopt) {
        ++sessoes_;
        const QDateTime abertura = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(3600 * hora.value_or(sessoes_));
        db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, data_fechamento, "
                      "id_dispositivo, data_hora_criado) VALUES (?, ?, ?, ?, ?)",
                      {QStringLiteral("f%1").arg(sessoes_), BaseDtoTime::toIso(abertura),
                       fechada ? QVariant(BaseDtoTime::toIso(abertura.addSecs(3600))) : QVariant(),
                       dispositivo, BaseDtoTime::toIso(abertura)});
    }

    // The message that refused a finished sale inserted on d1, or nothing when it was stored.
    QString inserirFinalizada() {
        const QString id = QStringLiteral("v%1").arg(++vendas_);
        try {
            VendaBancoFixture::inserir(*db(), "venda",
                                       {{"id_venda", id}, {"codigo_venda", vendas_}, {"id_dispositivo", "d1"},
                                        {"data_hora_finalizada", "2026-06-01T10:00:00.000"}});
            return QString();
        } catch (const DatabaseException& e) {
            return QString::fromStdString(e.what());
        }
    }

    // The same for an open sale of d1 finished afterwards.
    QString finalizarAberta() {
        const QString id = QStringLiteral("v%1").arg(++vendas_);
        VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", id}, {"codigo_venda", vendas_}, {"id_dispositivo", "d1"}});
        try {
            db()->execute("UPDATE venda SET data_hora_finalizada = '2026-06-01T10:00:00.000' WHERE id_venda = ?", {id});
            return QString();
        } catch (const DatabaseException& e) {
            return QString::fromStdString(e.what());
        }
    }

    // The SQLite instructions one finished sale's insert runs, its triggers' included.
    int instrucoesDeUmaInsercao() {
        int instrucoes = 0;
        {
            auto guard = db()->lock();
            sqlite3_progress_handler(
                db()->handle(), 1, [](void* n) { return ++*static_cast<int*>(n), 0; }, &instrucoes);
        }
        const QString falha = inserirFinalizada();
        {
            auto guard = db()->lock();
            sqlite3_progress_handler(db()->handle(), 0, nullptr, nullptr);
        }
        EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
        return instrucoes;
    }

private:
    int sessoes_ = 0;
    int vendas_ = 0;
};

// A finished sale is stored, and an open one finished, only while the device's register is
// open: its newest session, whatever came before it or is open on another device.
TEST_F(CaixaDoDispositivoTest, AFinishedSaleNeedsTheDevicesNewestSessionOpen) {
    const QString fechado = QStringLiteral("Não é possível realizar esta operação com o caixa fechado.");
    struct Caso {
        const char* nome;
        QList<std::pair<const char*, bool>> sessoes;  // device, closed
        bool aceita;
    };
    const Caso casos[] = {
        {"no register ever opened", {}, false},
        {"open", {{"d1", false}}, true},
        {"closed", {{"d1", true}}, false},
        {"reopened", {{"d1", true}, {"d1", true}, {"d1", false}}, true},
        {"closed after many", {{"d1", true}, {"d1", true}, {"d1", true}}, false},
        {"only another device's open", {{"d1", true}, {"d2", false}}, false},
        {"another device's closed after this one opened", {{"d1", false}, {"d2", true}}, true},
        {"an older session left open, the newest closed", {{"d1", false}, {"d1", true}}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db()->execute("DELETE FROM fechamento_caixa");
        for (const auto& [dispositivo, fechada] : caso.sessoes) sessao(QString::fromLatin1(dispositivo), fechada);
        const QString inserida = inserirFinalizada();
        const QString finalizada = finalizarAberta();
        EXPECT_EQ(inserida.isEmpty(), caso.aceita) << inserida.toStdString();
        EXPECT_EQ(finalizada.isEmpty(), caso.aceita) << finalizada.toStdString();
        if (!caso.aceita) {
            EXPECT_TRUE(inserida.contains(fechado)) << inserida.toStdString();
            EXPECT_TRUE(finalizada.contains(fechado)) << finalizada.toStdString();
        }
    }
}

// Two sessions of the device opened at the same instant: the check takes the one the counter
// reads as its register, whichever of them was written first.
TEST_F(CaixaDoDispositivoTest, OfTwoSessionsOpenedAtOneInstantTheCheckTakesTheCountersRegister) {
    for (const bool abertaPorUltimo : {true, false}) {
        SCOPED_TRACE(abertaPorUltimo ? "the open one written last" : "the open one written first");
        db()->execute("DELETE FROM fechamento_caixa");
        sessao("d1", abertaPorUltimo, 5);
        sessao("d1", !abertaPorUltimo, 5);
        const std::optional<FechamentoCaixaDto> registradora = FechamentoCaixaRepositoryLocal().getCurrent("d1");
        ASSERT_TRUE(registradora);
        const QString inserida = inserirFinalizada();
        EXPECT_EQ(inserida.isEmpty(), registradora->aberto()) << inserida.toStdString();
        EXPECT_EQ(finalizarAberta().isEmpty(), registradora->aberto());
    }
}

// The check reads the device's newest session alone: a sale costs the same after three hundred
// closings as after none.
TEST_F(CaixaDoDispositivoTest, TheRegisterCheckDoesNotGrowWithTheDevicesHistory) {
    sessao("d1", false);
    const int primeira = instrucoesDeUmaInsercao();
    db()->execute("DELETE FROM fechamento_caixa");
    for (int i = 0; i < 300; ++i) sessao("d1", true);
    sessao("d1", false);
    EXPECT_EQ(instrucoesDeUmaInsercao(), primeira);

    const QStringList planos = planosDasInstrucoes(
        *db(),
        [&] {
            db()->rawQuery(QStringLiteral("SELECT ") + VendaRepositoryLocal::caixaDoDispositivoFechado("?"), {"d1"});
        },
        {"d1"});
    ASSERT_EQ(planos.size(), 1);
    EXPECT_TRUE(planos.first().contains(QStringLiteral("USING INDEX idx_fechamento_caixa_id_dispositivo_data_hora_criado")))
        << planos.first().toStdString();
    // Neither a walk nor a sort of the device's sessions: the index gives the newest first.
    EXPECT_FALSE(planos.first().contains(QStringLiteral("SCAN fechamento_caixa"))) << planos.first().toStdString();
    EXPECT_FALSE(planos.first().contains(QStringLiteral("TEMP B-TREE"))) << planos.first().toStdString();
}

}  // namespace venda_repository_local_test
