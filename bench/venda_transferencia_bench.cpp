// In a file that also holds 1,000,000 finished sales: a 50-line table service moved to another
// table through the move service, beside the rows that move writes inserted and updated with
// SQLite's C API in one transaction (goal: within 2x); and the closing screen's search per
// keystroke over 1,000 open tabs, beside the open sales read alone (goal: under 16 ms).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>

#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/repositories/finalizar_atendimentos_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_transferencia_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/uuid.h"
#include "bench/milhao_de_vendas.h"

namespace {

VendaDto servicoDeMesa(const QString& idMesa, const QString& numero, int linhas) {
    VendaDto v;
    v.base = BaseDtoFields();
    v.tipoVenda = EnumTipoVenda::atendimento;
    v.codigoDispositivo = 1;
    v.idDispositivo = QStringLiteral("bench");
    v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
    v.informadoDescontoPercentualOuReais = v.vendaCancelada = false;
    for (int i = 0; i < linhas; ++i) {
        VendaItemDto item;
        item.base.id = Uuid::v1();
        item.idProduto = QStringLiteral("p-mesa");
        item.descricao = QStringLiteral("Produto %1").arg(i);
        item.unidade = QStringLiteral("UN");
        item.valorUnitario = item.valorTotalBruto = item.valorTotalLiquido = item.valorTotalOperacao = 12;
        item.qtd = 1;
        item.precoCustoUnitario = item.outrosCustosUnitario = item.margem = item.valorTotalComplementos = 0.0;
        item.descontoReaisOperacao = item.taxaEntregaReaisOperacao = item.taxaServicoReaisOperacao = 0.0;
        v.itens << item;
    }
    v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = 12.0 * linhas;
    VendaAtendimentoDto atendimento;
    atendimento.base = BaseDtoFields();
    atendimento.base->id = Uuid::v1();
    atendimento.idMesa = idMesa;
    atendimento.identificador = numero;
    v.atendimento = atendimento;
    return v;
}

// What a move of every line writes, with the C API: a line and a move row per line in the
// destination, each source line cancelled, and both sales' rows updated.
void escritaSimples(sqlite3* db, const VendaDto& origem, const VendaDto& destino, int rodada) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* movimento = nullptr;
    sqlite3_stmt* cancelar = nullptr;
    sqlite3_stmt* venda = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO venda_item (id_venda_item, data_hora_criado, id_venda, id_produto, descricao, unidade, "
                       "valor_unitario, qtd, valor_total_bruto, valor_total_liquido, valor_total_operacao, cancelado) "
                       "VALUES (?1, ?2, ?3, 'p-mesa', 'Produto', 'UN', 12, 1, 12, 12, 12, 0)",
                       -1, &item, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO venda_item_transferencia (id_venda_item_transferencia, data_hora_criado, "
                       "id_venda_original, id_venda_item, data_hora_abertura_venda_original, qtd, operacao) "
                       "VALUES (?1, ?2, ?3, ?4, ?2, 1, 1)",
                       -1, &movimento, nullptr);
    sqlite3_prepare_v2(db, "UPDATE venda_item SET cancelado = 1, data_hora_deletado = ?2 WHERE id_venda_item = ?1", -1,
                       &cancelar, nullptr);
    sqlite3_prepare_v2(db, "UPDATE venda SET versao = versao + 1, valor_total = ?2 WHERE id_venda = ?1", -1, &venda, nullptr);
    const QByteArray agora = BaseDtoTime::toIso(BaseDtoTime::now()).toUtf8();
    const QByteArray idOrigem = origem.base->id.toUtf8();
    const QByteArray idDestino = destino.base->id.toUtf8();
    for (const VendaItemDto& linha : origem.itens) {
        const QByteArray idItem = (linha.base.id + QStringLiteral("-plain-%1").arg(rodada)).toUtf8();
        const QByteArray idMovimento = Uuid::v1().toUtf8();
        sqlite3_bind_text(item, 1, idItem.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(item, 2, agora.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(item, 3, idDestino.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(item);
        sqlite3_reset(item);
        sqlite3_bind_text(movimento, 1, idMovimento.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(movimento, 2, agora.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(movimento, 3, idOrigem.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(movimento, 4, idItem.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(movimento);
        sqlite3_reset(movimento);
        const QByteArray idFonte = linha.base.id.toUtf8();
        sqlite3_bind_text(cancelar, 1, idFonte.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(cancelar, 2, agora.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(cancelar);
        sqlite3_reset(cancelar);
    }
    for (const QByteArray& id : {idOrigem, idDestino}) {
        sqlite3_bind_text(venda, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(venda, 2, 600);
        sqlite3_step(venda);
        sqlite3_reset(venda);
    }
    for (sqlite3_stmt* st : {item, movimento, cancelar, venda}) sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_TransferirMesaDe50Linhas(benchmark::State& state) {
    MilhaoDeVendas::get();
    auto db = SQFLiteHelper().getDb();
    if (db->rawQuery(QStringLiteral("SELECT 1 FROM produto WHERE id_produto = 'p-mesa'")).isEmpty()) {
        VendaBancoFixture::inserir(*db, QStringLiteral("produto"),
                                   {{"id_produto", "p-mesa"}, {"codigo_produto", 999999}, {"qtd_estoque", 1000000}});
        VendaBancoFixture::inserir(*db, QStringLiteral("mesa_config"), {{"id_mesa_config", "m-origem"}, {"numero", 5}});
        VendaBancoFixture::inserir(*db, QStringLiteral("mesa_config"), {{"id_mesa_config", "m-destino"}, {"numero", 7}});
    }
    auto vendas = std::make_shared<VendaRepositoryLocal>();
    VendaService::Dependencias dependencias;
    dependencias.repository = vendas;
    VendaTransferenciaService::Dependencias d;
    d.vendas = vendas;
    d.transferencias = std::make_shared<VendaItemTransferenciaRepositoryLocal>();
    d.atendimentos = std::make_shared<VendaAtendimentoRepository>();
    d.vendaService = std::make_shared<VendaService>(dependencias);
    VendaTransferenciaService servico(d);

    using Clock = std::chrono::steady_clock;
    double plainSeconds = 0;
    double serviceSeconds = 0;
    int rodada = 0;
    for (auto _ : state) {
        // A new pair of tables each round, outside the time: the source's 50 lines and a
        // destination holding one.
        VendaDto origem = servicoDeMesa(QStringLiteral("m-origem"), QStringLiteral("5"), 50);
        VendaDto destino = servicoDeMesa(QStringLiteral("m-destino"), QStringLiteral("7"), 1);
        vendas->save(origem);
        vendas->save(destino);
        VendaDto plainOrigem = servicoDeMesa(QStringLiteral("m-origem"), QStringLiteral("5"), 50);
        VendaDto plainDestino = servicoDeMesa(QStringLiteral("m-destino"), QStringLiteral("7"), 1);
        vendas->save(plainOrigem);
        vendas->save(plainDestino);
        VendaItemTransferenciaStores linhas;
        for (const VendaItemDto& item : origem.itens)
            linhas << std::make_shared<VendaItemTransferenciaStore>(VendaItemTransferenciaStore::Campos{
                .idVendaOriginal = origem.base->id,
                .idVendaItem = item.base.id,
                .dataHoraAberturaVendaOriginal = origem.atendimento->base->dataHoraCriado,
                .qtd = item.qtd});
        VendaAtendimentoSimpleDto ocupada;
        ocupada.atendimento = *destino.atendimento;
        ocupada.idVenda = destino.base->id;

        const auto inicio = Clock::now();
        servico.transferirItens(linhas, MesaComandaDto{.venda = ocupada});
        const auto meio = Clock::now();
        {
            auto guard = db->lock();
            escritaSimples(db->handle(), plainOrigem, plainDestino, rodada++);
        }
        const auto fim = Clock::now();
        const double s = std::chrono::duration<double>(meio - inicio).count();
        serviceSeconds += s;
        plainSeconds += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(s);
    }
    state.counters["plain_us"] = benchmark::Counter(plainSeconds * 1e6 / double(state.iterations()));
    state.counters["ratio"] = plainSeconds > 0 ? serviceSeconds / plainSeconds : 0;
    state.counters["sales_in_file"] = MilhaoDeVendas::vendas;
}

BENCHMARK(BM_TransferirMesaDe50Linhas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

namespace {

// The closing screen's search per keystroke over 1,000 tabs, each with an open service of three
// lines, in the file of 1,000,000 sales; beside it, the open sales alone read with the C API,
// the least any search of open services reads. Goal: under 16 ms a keystroke.
void BM_BuscaFinalizacaoPorTecla(benchmark::State& state) {
    MilhaoDeVendas::get();
    auto db = SQFLiteHelper().getDb();
    if (db->rawQuery(QStringLiteral("SELECT 1 FROM comanda_config WHERE id_comanda_config = 'c-bench-1'")).isEmpty()) {
        if (db->rawQuery(QStringLiteral("SELECT 1 FROM produto WHERE id_produto = 'p-mesa'")).isEmpty())
            VendaBancoFixture::inserir(*db, QStringLiteral("produto"),
                                       {{"id_produto", "p-mesa"}, {"codigo_produto", 999999}, {"qtd_estoque", 1000000}});
        VendaRepositoryLocal vendas;
        db->transaction([&](Transaction& t) {
            for (int n = 1; n <= 1000; ++n) {
                const QString id = QStringLiteral("c-bench-%1").arg(n);
                t.execute(QStringLiteral("INSERT INTO comanda_config (id_comanda_config, numero) VALUES (?, ?)"), {id, n});
                VendaDto v = servicoDeMesa(QString(), QString::number(n), 3);
                v.atendimento->idMesa = QString();
                v.atendimento->idComanda = id;
                vendas.saveInTransaction(v, t, false);
            }
            return 0;
        });
    }
    const FinalizarAtendimentosRepository repository;
    using Clock = std::chrono::steady_clock;
    double plainSeconds = 0;
    const QStringList teclas{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("123")};
    int i = 0;
    std::size_t achados = 0;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        achados += repository.getAtendimentosByIdentificador(teclas.at(i++ % teclas.size())).size();
        const auto meio = Clock::now();
        {
            auto guard = db->lock();
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db->handle(),
                               "SELECT id_venda, valor_total_liquido FROM venda WHERE data_hora_finalizada IS NULL "
                               "AND data_hora_deletado IS NULL",
                               -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_double(st, 1));
            sqlite3_finalize(st);
        }
        plainSeconds += std::chrono::duration<double>(Clock::now() - meio).count();
        state.SetIterationTime(std::chrono::duration<double>(meio - inicio).count());
    }
    benchmark::DoNotOptimize(achados);
    state.counters["plain_us"] = benchmark::Counter(plainSeconds * 1e6 / double(state.iterations()));
    state.counters["sales_in_file"] = MilhaoDeVendas::vendas;
}

BENCHMARK(BM_BuscaFinalizacaoPorTecla)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
