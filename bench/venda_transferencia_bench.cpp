// In a file that also holds 1,000,000 finished sales: a 50-line table service moved to another
// table through the move service, beside the rows that move writes, with the columns it writes
// them with, inserted and updated with SQLite's C API in one transaction (goal: within 2x); and
// the closing screen's search per keystroke over 1,000 open tabs, beside the open sales read
// alone (goal: under 16 ms).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>

#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/repositories/finalizar_atendimentos_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_transferencia_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/uuid.h"
#include "bench/inserir_linha.h"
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

// One row the plain reference writes: its statement and the values it binds, in order.
struct EscritaCrua {
    QByteArray sql;
    QVariantList valores;
};

EscritaCrua insercao(const QString& tabela, const ColumnMap& valores) {
    return {textoDeInsercao(tabela, valores), valores.values()};
}

EscritaCrua atualizacao(const QString& tabela, const ColumnMap& valores, const QString& id) {
    QStringList colunas;
    for (const QString& coluna : valores.keys()) colunas << coluna + QStringLiteral(" = ?");
    return {QStringLiteral("UPDATE %1 SET %2 WHERE id_%1 = ?").arg(tabela, colunas.join(QStringLiteral(", "))).toUtf8(),
            valores.values() << id};
}

// The rows a move of every line of `origem` into the occupied `destino` writes, with the columns
// the move writes them with: the source sale and its service soft-deleted with their next version
// (the sale's triggers soft-delete its lines, giving their stock back) and each of its lines
// cancelled; the destination's sale, service and line rewritten whole with their new version and
// totals; the moved lines inserted whole and a move row for each. Built before the time is taken.
QList<EscritaCrua> escritasDaTransferencia(const VendaDto& origem, VendaDto destino) {
    const VendaRepositoryLocal vendas;
    const VendaItemRepositoryLocal itens;
    const VendaAtendimentoChildRepositoryLocal atendimentos;
    const VendaItemTransferenciaRepositoryLocal transferencias;
    const QDateTime agora = BaseDtoTime::now();
    const QString deletado = BaseDtoTime::toIso(agora);
    QList<EscritaCrua> escritas;
    escritas << atualizacao(QStringLiteral("venda"),
                            {{"cancelada_pelo_usuario", 0},
                             {"data_hora_deletado", deletado},
                             {"desconto_percentual", 0.0},
                             {"id_dispositivo", origem.idDispositivo},
                             {"versao", origem.versao + 1}},
                            origem.base->id);
    for (const VendaItemDto& item : origem.itens)
        escritas << atualizacao(QStringLiteral("venda_item"), {{"cancelado", 1}, {"data_hora_deletado", deletado}},
                                item.base.id);
    escritas << atualizacao(QStringLiteral("venda_atendimento"),
                            {{"data_hora_deletado", deletado}, {"versao", origem.atendimento->versao + 1}},
                            origem.atendimento->base->id);

    ++destino.versao;
    ++destino.atendimento->versao;
    destino.base->dataHoraUltimaAlteracao = agora;
    destino.valorTotalBrutoItens = destino.valorTotalLiquidoItens = destino.valorTotalLiquido = destino.valorTotal =
        12.0 * double(destino.itens.size() + origem.itens.size());
    escritas << atualizacao(QStringLiteral("venda"), vendas.toMap(destino), destino.base->id);
    for (VendaItemDto item : destino.itens) {
        item.base.dataHoraUltimaAlteracao = agora;
        escritas << atualizacao(QStringLiteral("venda_item"), itens.toMap(item), item.base.id);
    }
    QList<EscritaCrua> movimentos;
    for (const VendaItemDto& fonte : origem.itens) {
        VendaItemDto novo = fonte;
        novo.base = BaseDtoFields{Uuid::v1(), fonte.base.dataHoraCriado, {}, {}};
        novo.idVenda = destino.base->id;
        novo.observacao = QStringLiteral("Transf. da Mesa 5\n");
        escritas << insercao(QStringLiteral("venda_item"), itens.toMap(novo));
        VendaItemTransferenciaDto movimento;
        movimento.base = BaseDtoFields{Uuid::v1(), agora, {}, {}};
        movimento.idVendaOriginal = origem.base->id;
        movimento.idVendaItem = novo.base.id;
        movimento.dataHoraAberturaVendaOriginal = origem.atendimento->base->dataHoraCriado;
        movimento.qtd = fonte.qtd;
        movimentos << insercao(QStringLiteral("venda_item_transferencia"), transferencias.toMap(movimento));
    }
    destino.atendimento->base->dataHoraUltimaAlteracao = agora;
    escritas << atualizacao(QStringLiteral("venda_atendimento"), atendimentos.toMap(*destino.atendimento),
                            destino.atendimento->base->id);
    return escritas << movimentos;
}

// The rows written with the C API in one transaction. Each statement is prepared the first time
// it is met and kept for the next moves, as the application's connection keeps its own.
void escritaSimples(sqlite3* db, const QList<EscritaCrua>& escritas, std::map<QByteArray, sqlite3_stmt*>& preparadas) {
    // Rows written outside one transaction would each wait for the disk, and a commit refused
    // would time less than the move did.
    const auto executar = [db](const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in " + sql);
    };
    executar("BEGIN IMMEDIATE");
    for (const EscritaCrua& escrita : escritas) {
        sqlite3_stmt*& stmt = preparadas[escrita.sql];
        if (!stmt) sqlite3_prepare_v3(db, escrita.sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        for (int i = 0; i < escrita.valores.size(); ++i) ligarValor(stmt, i + 1, escrita.valores.at(i));
        const int passo = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        // A refused row would time less work than the move did.
        if (passo != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in " + escrita.sql.toStdString());
    }
    executar("COMMIT");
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
    std::map<QByteArray, sqlite3_stmt*> preparadas;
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
        const QList<EscritaCrua> escritas = escritasDaTransferencia(plainOrigem, plainDestino);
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
            escritaSimples(db->handle(), escritas, preparadas);
        }
        const auto fim = Clock::now();
        const double s = std::chrono::duration<double>(meio - inicio).count();
        serviceSeconds += s;
        plainSeconds += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(s);
    }
    {
        auto guard = db->lock();
        for (const auto& [sql, stmt] : preparadas) sqlite3_finalize(stmt);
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
