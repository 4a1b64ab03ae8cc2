// A finished sale saved through the sale repository (lines with an add-on and a share each,
// three payments, over a catalogue of 10,000 or 300,000 products, the stock triggers firing)
// against the same rows inserted with SQLite's C API in one transaction on the same file; the
// full load of a 50-line tab against reading its tables one by one; and the cash-register
// movement lines of a day of 2,000 sales; the sales list and the sales report over 1,000,000
// sales spread over a year, each beside a plain read of the same sales' own rows; the sales
// listing's CSV of 100,000 of them beside the same cells joined plainly (the withdrawals CSV's
// reference); a customer's last orders over 300,000 products beside a raw read of the same rows;
// the sale summary's load beside the full load of the sale; and a sale on account in 12
// instalments saved over 100,000 receivables and receipts beside the same save without them.
// Goals: saving within 2x the plain inserts; the list and the report under 2 s; the CSV within 2x
// its plain join; the orders under 1 s; the summary within 3x the sale's full load; the sale on
// account within 1.3x of its save over an empty file.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>

#include <QHash>
#include <QSet>

#include <QCoroTask>

#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_pedidos_cliente/controllers/pdv_listagem_pedidos_cliente_controller.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/controllers/pdv_venda_resumo_controller.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_filtros_dto.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/components/vendas_listagem_model.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/controllers/pdv_listagem_controller.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/shared/dtos/uuid.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "bench/bench_database.h"
#include "bench/process_cpu.h"
#include "bench/consulta_na_thread.h"
#include "bench/milhao_de_vendas.h"
#include "bench/service_against_plain.h"
#include "bench/shared_fixture.h"

namespace {

// A catalogue of `produtos` products with their group, subgroup and unit, inserted at once. The
// base is marked centralised while they go in, so the per-insert uniqueness checks (each a scan
// of the catalogue) stay out of the fixture.
void catalogo(SqliteDatabase& db, int produtos) {
    db.transaction([&](Transaction& t) {
        t.execute("UPDATE base_centralizada SET ativada = 1");
        t.execute("INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES ('g', 'Grupo de medida')");
        t.execute("INSERT INTO prod_subgrupo (id_prod_subgrupo, id_prod_grupo, descricao) VALUES ('s', 'g', 'Subgrupo de medida')");
        t.execute("INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES ('u', 'Unidade de medida', 0)");
        auto guard = db.lock();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db.handle(),
                           "INSERT INTO produto (id_produto, codigo_produto, descricao, id_prod_grupo, id_prod_subgrupo, "
                           "id_prod_unidade, origem_mercadoria, qtd_estoque) VALUES (?, ?, ?, 'g', 's', 'u', 0, 1000000)",
                           -1, &st, nullptr);
        for (int i = 0; i < produtos; ++i) {
            const QByteArray id = QByteArray("p") + QByteArray::number(i);
            sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 2, i + 1);
            sqlite3_bind_text(st, 3, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        t.execute("UPDATE base_centralizada SET ativada = 0");
        return 0;
    });
}

VendaDto vendaFinalizada(int linhas, int produtos) {
    VendaDto v;
    v.base = BaseDtoFields();
    v.tipoVenda = EnumTipoVenda::negociacao;
    v.codigoDispositivo = 1;
    v.idDispositivo = QStringLiteral("bench");
    v.dataHoraFinalizada = BaseDtoTime::now();
    v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
    for (int i = 0; i < linhas; ++i) {
        VendaItemDto item;
        item.idProduto = QStringLiteral("p%1").arg((i * 7919) % produtos);
        item.descricao = QStringLiteral("Produto %1").arg(i);
        item.unidade = QStringLiteral("UN");
        item.valorUnitario = item.valorTotalBruto = item.valorTotalLiquido = item.valorTotalOperacao = 12;
        item.qtd = 1;
        item.precoCustoUnitario = item.outrosCustosUnitario = item.margem = item.valorTotalComplementos = 0.0;
        item.descontoReaisOperacao = item.taxaEntregaReaisOperacao = item.taxaServicoReaisOperacao = 0.0;
        VendaItemComplementoItemDto complemento;
        complemento.descricao = QStringLiteral("Bacon");
        complemento.preco = 2;
        item.vendaItemComplementoItems << complemento;
        VendaItemPagamentoParcelaDto parcela;
        parcela.quantidade = 1;
        parcela.valor = 12;
        item.vendaItemPagamentoParcelas << parcela;
        v.itens << item;
    }
    v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = v.valorPago = 12.0 * linhas;
    QList<VendaFormaPagamentoDto> pagamentos;
    for (EnumFormaPagamento forma : {EnumFormaPagamento::dinheiro, EnumFormaPagamento::pix, EnumFormaPagamento::cartaoDebito}) {
        VendaFormaPagamentoDto f;
        f.base = BaseDtoFields();
        f.idDispositivo = v.idDispositivo;
        f.formaPagamento = forma;
        f.valor = f.valorVenda = v.valorTotal / 3;
        pagamentos << f;
    }
    v.pagamento = VendaPagamento(pagamentos);
    return v;
}

struct Linha {
    const char* tabela;
    ColumnMap valores;
};

// Every row a saved sale wrote, as its repositories map it.
QList<Linha> linhasDa(const VendaDto& v) {
    QList<Linha> linhas{{"venda", VendaRepositoryLocal().toMap(v)}};
    for (const VendaFormaPagamentoDto& f : v.pagamento.todas()) linhas.append({"venda_forma_pagamento", VendaFormaPagamentoRepositoryLocal().toMap(f)});
    for (const VendaItemDto& i : v.itens) {
        linhas.append({"venda_item", VendaItemRepositoryLocal().toMap(i)});
        for (const auto& c : i.vendaItemComplementoItems)
            linhas.append({"venda_item_complemento_item", VendaItemComplementoItemRepositoryLocal().toMap(c)});
        for (const auto& p : i.vendaItemPagamentoParcelas)
            linhas.append({"venda_item_pagamento_parcela", VendaItemPagamentoParcelaRepositoryLocal().toMap(p)});
    }
    return linhas;
}

// The same rows with fresh ids (and a fresh sale code), bound one by one and inserted with the
// C API in one transaction.
void plainInsert(sqlite3* db, const QList<Linha>& linhas, const QSet<QString>& ids, int rodada) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const QString sufixo = QStringLiteral("-%1").arg(rodada);
    QHash<QString, sqlite3_stmt*> preparados;
    for (const Linha& linha : linhas) {
        sqlite3_stmt*& st = preparados[QString::fromLatin1(linha.tabela)];
        if (!st) {
            QStringList colunas, marcas;
            for (auto it = linha.valores.cbegin(); it != linha.valores.cend(); ++it) colunas << it.key(), marcas << "?";
            const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(QString::fromLatin1(linha.tabela), colunas.join(','), marcas.join(','))
                                       .toUtf8();
            sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        }
        int n = 1;
        for (auto it = linha.valores.cbegin(); it != linha.valores.cend(); ++it, ++n) {
            const QVariant& valor = it.value();
            if (valor.isNull()) {
                sqlite3_bind_null(st, n);
            } else if (it.key() == QLatin1String("codigo_venda")) {
                sqlite3_bind_int(st, n, 1000000 + rodada);
            } else if (valor.typeId() == QMetaType::QString) {
                const QString texto = ids.contains(valor.toString()) ? valor.toString() + sufixo : valor.toString();
                const QByteArray utf8 = texto.toUtf8();
                sqlite3_bind_text(st, n, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            } else if (valor.typeId() == QMetaType::Double) {
                sqlite3_bind_double(st, n, valor.toDouble());
            } else {
                sqlite3_bind_int64(st, n, valor.toLongLong());
            }
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    for (sqlite3_stmt* st : preparados) sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_SaveVendaFinalizada(benchmark::State& state) {
    const int linhas = int(state.range(0));
    const int produtos = int(state.range(1));
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    catalogo(*db, produtos);
    const VendaRepositoryLocal repository;
    const VendaDto modelo = vendaFinalizada(linhas, produtos);
    VendaDto salva = modelo;
    repository.save(salva);
    const QList<Linha> linhasSalvas = linhasDa(salva);
    QSet<QString> ids;
    for (const Linha& linha : linhasSalvas)
        for (auto it = linha.valores.cbegin(); it != linha.valores.cend(); ++it)
            if (it.key().startsWith(QLatin1String("id_")) && !it.value().isNull()) ids.insert(it.value().toString());
    ids.remove(QStringLiteral("bench"));
    for (const Linha& linha : linhasSalvas) ids.remove(linha.valores.value("id_produto").toString());
    int rodada = 0;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            VendaDto venda = modelo;
            benchmark::DoNotOptimize(repository.save(venda));
        },
        [&](sqlite3* handle) { plainInsert(handle, linhasSalvas, ids, ++rodada); });
    state.counters["lines"] = linhas;
    state.counters["products"] = produtos;
}

BENCHMARK(BM_SaveVendaFinalizada)
    ->ArgNames({"lines", "products"})
    ->ArgsProduct({{1, 50, 200, 999}, {10000, 300000}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The full load of a tab of 50 lines against reading each of its tables with its own query.
void BM_GetFullComanda(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    catalogo(*db, 1000);
    const VendaRepositoryLocal repository;
    VendaDto venda = vendaFinalizada(50, 1000);
    venda.tipoVenda = EnumTipoVenda::atendimento;
    venda.dataHoraFinalizada = QDateTime();
    const QString id = repository.save(venda);
    using Clock = std::chrono::steady_clock;
    double plainSeconds = 0, fullSeconds = 0;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        benchmark::DoNotOptimize(repository.getById(id));
        const auto meio = Clock::now();
        int linhas = 0;
        for (const char* sql :
             {"SELECT * FROM venda WHERE id_venda = ?", "SELECT * FROM venda_item WHERE id_venda = ?",
              "SELECT c.* FROM venda_item_complemento_item c JOIN venda_item i ON i.id_venda_item = c.id_venda_item "
              "WHERE i.id_venda = ?",
              "SELECT p.* FROM venda_item_pagamento_parcela p JOIN venda_item i ON i.id_venda_item = p.id_venda_item "
              "WHERE i.id_venda = ?",
              "SELECT * FROM venda_forma_pagamento WHERE id_venda = ?", "SELECT * FROM venda_atendimento WHERE id_venda = ?"})
            linhas += int(db->rawQuery(QString::fromLatin1(sql), {id}).size());
        benchmark::DoNotOptimize(linhas);
        const auto fim = Clock::now();
        const double s = std::chrono::duration<double>(meio - inicio).count();
        fullSeconds += s;
        plainSeconds += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(s);
    }
    state.counters["plain_us"] = benchmark::Counter(plainSeconds * 1e6 / double(state.iterations()));
    state.counters["ratio"] = plainSeconds > 0 ? fullSeconds / plainSeconds : 0;
}

BENCHMARK(BM_GetFullComanda)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The movement lines of a day of 2,000 finished sales of two payments each.
void BM_GetOperacoesByPeriodDia(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    catalogo(*db, 1000);
    const VendaRepositoryLocal repository;
    db->transaction([&](Transaction& t) {
        for (int i = 0; i < 2000; ++i) {
            VendaDto venda = vendaFinalizada(1, 1000);
            venda.valorTroco = i % 3 == 0 ? 1.5 : 0;
            repository.saveInTransaction(venda, t, true);
        }
        return 0;
    });
    const QDateTime inicio = QDateTime(QDate::currentDate(), QTime(0, 0));
    const QDateTime fim = QDateTime(QDate::currentDate(), QTime(23, 59, 59, 999));
    for (auto _ : state) {
        const auto itens = repository.getOperacoesByPeriod(fim, inicio, QStringLiteral("bench"));
        benchmark::DoNotOptimize(itens.size());
        state.counters["lines"] = double(itens.size());
    }
}

BENCHMARK(BM_GetOperacoesByPeriodDia)->Unit(benchmark::kMillisecond);


// The sale service over `repository` alone: what the listing, the orders and the summary read.
std::shared_ptr<VendaService> servicoDeVendas(std::shared_ptr<VendaRepositoryLocal> repository) {
    VendaService::Dependencias dependencias;
    dependencias.repository = std::move(repository);
    return std::make_shared<VendaService>(std::move(dependencias));
}

// The plain reference: the same sales' own rows for the period, every column's value read with
// SQLite's C API on the shared connection. Adds its wall and processor seconds.
int plainRead(const QDateTime& inicio, const QDateTime& fim, double& wall, double& cpu) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    auto db = SQFLiteHelper().getDb();
    auto guard = db->lock();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(),
                       "SELECT * FROM venda WHERE data_hora_criado BETWEEN ? AND ? "
                       "AND data_hora_finalizada IS NOT NULL AND data_hora_deletado IS NULL",
                       -1, &st, nullptr);
    const QByteArray de = BaseDtoTime::toIso(inicio).toUtf8();
    const QByteArray ate = BaseDtoTime::toIso(fim).toUtf8();
    sqlite3_bind_text(st, 1, de.constData(), int(de.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, ate.constData(), int(ate.size()), SQLITE_STATIC);
    int linhas = 0;
    qint64 bytes = 0;
    const int colunas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++linhas;
        for (int c = 0; c < colunas; ++c) {
            sqlite3_value* v = sqlite3_column_value(st, c);
            if (sqlite3_value_type(v) == SQLITE_TEXT) bytes += sqlite3_value_bytes(v);
        }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bytes);
    cpu += processCpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return linhas;
}

// The list (state.range(1) == 0) or the report (== 1) of the active sales of the last
// state.range(0) days. The time is the wall time until the rows are in hand; "cpu_ms" is the
// process's processor time for the same reads, "plain_ms" and "plain_cpu_ms" those of the plain
// reference. Freeing the rows is timed apart ("free_ms"): the listing that replaces a list frees
// the old one on a worker, so no one waits for it.
void BM_ListaVendasUmMilhao(benchmark::State& state) {
    MilhaoDeVendas& fixture = MilhaoDeVendas::get();
    const VendaRepositoryLocal repository;
    const QDateTime fim = fixture.agora;
    const QDateTime inicio = fim.addDays(-state.range(0));
    double plainWall = 0, plainCpu = 0, cpu = 0, liberacao = 0;
    int linhasPlain = 0;
    qsizetype linhas = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        QList<VendaSimpleDto> lidas;
        if (state.range(1) == 0) {
            lidas = repository.getVendasSimple({}, inicio, fim, {}, EnumVendaSituacao::ativa, {}, {}, {});
        } else {
            VendaFiltrosDto filtro;
            filtro.dataHoraInicial = inicio;
            filtro.dataHoraFinal = fim;
            filtro.situacao = EnumVendaSituacao::ativa;
            lidas = repository.getRelatorioVendas(filtro);
        }
        cpu += processCpuSeconds() - cpuStart;
        const auto lido = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(lido - start).count());
        linhas = lidas.size();
        lidas = QList<VendaSimpleDto>();
        liberacao += std::chrono::duration<double>(std::chrono::steady_clock::now() - lido).count();
        linhasPlain = plainRead(inicio, fim, plainWall, plainCpu);
        // The allocator sorts out the freed rows of a long read at the next allocation: given
        // back here, a year's rows are not timed again in the read that follows.
        malloc_trim(0);
    }
    const double n = double(state.iterations());
    state.counters["rows"] = double(linhas);
    state.counters["plain_rows"] = linhasPlain;
    state.counters["cpu_ms"] = cpu * 1e3 / n;
    state.counters["free_ms"] = liberacao * 1e3 / n;
    state.counters["plain_ms"] = plainWall * 1e3 / n;
    state.counters["plain_cpu_ms"] = plainCpu * 1e3 / n;
    state.counters["sales_in_file"] = MilhaoDeVendas::vendas;
}

BENCHMARK(BM_ListaVendasUmMilhao)
    ->ArgNames({"days", "report"})
    ->ArgsProduct({{1, 30, 365}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Today's count and total over the same file.
void BM_TotalVendasHojeUmMilhao(benchmark::State& state) {
    MilhaoDeVendas::get();
    const VendaRepositoryLocal repository;
    for (auto _ : state) benchmark::DoNotOptimize(repository.getTotalVendasHoje());
}

BENCHMARK(BM_TotalVendasHojeUmMilhao)->Unit(benchmark::kMillisecond);

// A day's movement lines over the same file, as the cash closing and the payment-method totals
// read them: of every device (state.range(0) = 0) or of the sales' own device.
void BM_GetOperacoesByPeriodDiaUmMilhao(benchmark::State& state) {
    MilhaoDeVendas::get();
    const VendaRepositoryLocal repository;
    const QDateTime inicio = QDateTime(QDate::currentDate(), QTime(0, 0));
    const QDateTime fim = QDateTime(QDate::currentDate(), QTime(23, 59, 59, 999));
    const QString dispositivo = state.range(0) == 0 ? QString() : QStringLiteral("bench");
    for (auto _ : state) {
        const auto itens = repository.getOperacoesByPeriod(fim, inicio, dispositivo);
        benchmark::DoNotOptimize(itens.size());
        state.counters["lines"] = double(itens.size());
    }
}

BENCHMARK(BM_GetOperacoesByPeriodDiaUmMilhao)->ArgName("one_device")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The sales listing's search of the active sales of the last state.range(0) days: the read
// through the sale service, the rows handed to the list model with their total, and every
// row's payment summary (what painting the whole list asks for), beside the repository's plain
// read of the same rows ("read_ms"). Goal: at most twice the read.
void BM_PdvListagemFiltrarUmMilhao(benchmark::State& state) {
    MilhaoDeVendas& fixture = MilhaoDeVendas::get();
    const auto repository = std::make_shared<VendaRepositoryLocal>();
    PdvListagemController::Servicos servicos;
    servicos.vendaService = servicoDeVendas(repository);
    servicos.executarConsulta = consultaNaThread();
    PdvListagemController controller(servicos);
    VendasListagemModel model;
    PdvListagemController::Filtros filtros;
    filtros.dataHoraFinal = fixture.agora;
    filtros.dataHoraInicial = fixture.agora.addDays(-state.range(0));
    filtros.situacao = EnumVendaSituacao::ativa;
    double leitura = 0;
    qsizetype linhas = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        QCoro::Task<> busca = controller.filtrar(filtros);
        model.setVendas(controller.vendas());
        double total = controller.valorTotalNegociacoes();
        for (const VendaSimpleDto& v : controller.vendas()) total += PdvListagemController::resumoPagamentos(v).size();
        benchmark::DoNotOptimize(total);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        linhas = controller.vendas().size();
        const auto referencia = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(
            repository->getVendasSimple({}, filtros.dataHoraInicial, filtros.dataHoraFinal, {}, EnumVendaSituacao::ativa, {}, {}, {})
                .size());
        leitura += std::chrono::duration<double>(std::chrono::steady_clock::now() - referencia).count();
        malloc_trim(0);
    }
    state.counters["rows"] = double(linhas);
    state.counters["read_ms"] = leitura * 1e3 / double(state.iterations());
}

BENCHMARK(BM_PdvListagemFiltrarUmMilhao)->ArgName("days")->Arg(30)->Arg(365)->UseManualTime()->Unit(benchmark::kMillisecond);

// The sales listing's CSV report of 100,000 sales (about 36 days of the million, cancelled ones
// included) beside the same rows' cell texts joined by commas and line breaks, nothing checked
// or quoted: the reference the withdrawals CSV is measured against. Goal: at most twice it.
void BM_PdvListagemCsvCemMil(benchmark::State& state) {
    MilhaoDeVendas& fixture = MilhaoDeVendas::get();
    PdvListagemController::Servicos servicos;
    servicos.vendaService = servicoDeVendas(std::make_shared<VendaRepositoryLocal>());
    servicos.executarConsulta = consultaNaThread();
    PdvListagemController controller(servicos);
    PdvListagemController::Filtros filtros;
    filtros.dataHoraFinal = fixture.agora;
    filtros.dataHoraInicial = fixture.agora.addSecs(-31LL * 100000 + 1);
    filtros.situacao = EnumVendaSituacao::qualquer;
    QCoro::Task<> busca = controller.filtrar(filtros);
    const Report<VendaSimpleDto> relatorio = controller.relatorio();
    QList<QStringList> linhas;
    for (const QVariantList& linha : relatorio.rows()) {
        QStringList celulas;
        for (int i = 0; i < linha.size(); ++i) celulas << relatorio.columns[i].texto(linha[i]);
        linhas << celulas;
    }
    double plain = 0;
    qsizetype bytes = 0, plainBytes = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        bytes = controller.relatorio().csvReport().texto().size();
        const auto meio = std::chrono::steady_clock::now();
        QString saida;
        for (const QStringList& celulas : linhas) saida += celulas.join(u',') + QStringLiteral("\r\n");
        plainBytes = saida.toUtf8().size();
        plain += std::chrono::duration<double>(std::chrono::steady_clock::now() - meio).count();
        state.SetIterationTime(std::chrono::duration<double>(meio - inicio).count());
    }
    state.counters["rows"] = double(controller.vendas().size());
    state.counters["bytes"] = double(bytes);
    state.counters["plain_bytes"] = double(plainBytes);
    state.counters["plain_ms"] = plain * 1e3 / double(state.iterations());
}

BENCHMARK(BM_PdvListagemCsvCemMil)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A customer's last orders screen over a catalogue of 300,000 products: its load (the last 15
// finished orders of 20 lines, read whole, and the products they name, indexed by id) beside a
// raw SELECT of the same orders, their lines and those products. Goal: under 1 s.
void BM_PedidosClienteTrezentosMilProdutos(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    catalogo(*db, 300000);
    db->execute("INSERT INTO cliente (id_cliente, nome) VALUES ('c1', 'Cliente de medida')");
    const VendaRepositoryLocal repository;
    for (int i = 0; i < 30; ++i) {
        VendaDto venda = vendaFinalizada(20, 300000);
        VendaClienteDto cliente;
        cliente.idCliente = QStringLiteral("c1");
        cliente.nomeCliente = QStringLiteral("Cliente de medida");
        venda.cliente = cliente;
        repository.save(venda);
    }
    PdvListagemPedidosClienteController::Servicos servicos;
    servicos.vendaService = servicoDeVendas(std::make_shared<VendaRepositoryLocal>());
    servicos.produtoService =
        std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
    double plain = 0;
    int pedidos = 0, produtos = 0, plainRows = 0;
    for (auto _ : state) {
        PdvListagemPedidosClienteController controller(servicos);
        const auto inicio = std::chrono::steady_clock::now();
        QCoro::waitFor(controller.load(QStringLiteral("c1")));
        const auto meio = std::chrono::steady_clock::now();
        pedidos = int(controller.vendas().size());
        produtos = int(controller.produtos().size());
        plainRows = 0;
        for (const char* sql :
             {"SELECT * FROM venda WHERE id_cliente = ? AND data_hora_finalizada IS NOT NULL "
              "ORDER BY data_hora_criado DESC LIMIT 15",
              "SELECT i.* FROM venda_item i WHERE i.id_venda IN (SELECT id_venda FROM venda WHERE id_cliente = ? AND "
              "data_hora_finalizada IS NOT NULL ORDER BY data_hora_criado DESC LIMIT 15)"})
            plainRows += int(db->rawQuery(QString::fromLatin1(sql), {QStringLiteral("c1")}).size());
        plainRows += int(db->rawQuery(QStringLiteral("SELECT * FROM produto WHERE data_hora_deletado IS NULL AND id_produto IN "
                                                     "(SELECT i.id_produto FROM venda_item i WHERE i.id_venda IN (SELECT id_venda "
                                                     "FROM venda WHERE id_cliente = ? AND data_hora_finalizada IS NOT NULL "
                                                     "ORDER BY data_hora_criado DESC LIMIT 15))"),
                                      {QStringLiteral("c1")})
                             .size());
        plain += std::chrono::duration<double>(std::chrono::steady_clock::now() - meio).count();
        state.SetIterationTime(std::chrono::duration<double>(meio - inicio).count());
        malloc_trim(0);
    }
    state.counters["orders"] = pedidos;
    state.counters["products"] = produtos;
    state.counters["plain_rows"] = plainRows;
    state.counters["plain_ms"] = plain * 1e3 / double(state.iterations());
}

BENCHMARK(BM_PedidosClienteTrezentosMilProdutos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The sale summary's load of a finished sale of 50 lines (the fiscal settings, the sale read
// whole on a worker, its state published) beside the repository's full load of the same sale,
// as BM_GetFullComanda reads a tab. Goal: at most three times the full load.
void BM_ResumoVendaLoad(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    catalogo(*db, 1000);
    const VendaRepositoryLocal repository;
    VendaDto venda = vendaFinalizada(50, 1000);
    const QString id = repository.save(venda);
    PdvVendaResumoController::Servicos servicos;
    servicos.vendaService = servicoDeVendas(std::make_shared<VendaRepositoryLocal>());
    servicos.nfeConfigService = std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>());
    servicos.clienteService = std::make_shared<ClienteService>();
    double full = 0;
    for (auto _ : state) {
        PdvVendaResumoController controller(servicos);
        const auto inicio = std::chrono::steady_clock::now();
        QCoro::waitFor(controller.load(id));
        const auto meio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(repository.getById(id, true));
        full += std::chrono::duration<double>(std::chrono::steady_clock::now() - meio).count();
        state.SetIterationTime(std::chrono::duration<double>(meio - inicio).count());
        if (controller.venda().itens.size() != 50) state.SkipWithError("the summary did not load the sale");
    }
    state.counters["full_load_us"] = full * 1e6 / double(state.iterations());
}

BENCHMARK(BM_ResumoVendaLoad)->UseManualTime()->Unit(benchmark::kMicrosecond);

// `contas` receivables of earlier sales, every one of them received, inserted with the C API in
// one transaction: Ana's old debts, one customer of `clientes` each.
void contasRecebidas(SqliteDatabase& db, int contas, int clientes) {
    VendaBancoFixture::inserir(db, "venda", {{"id_venda", "antiga"}, {"tipo_venda", 1}, {"id_dispositivo", "bench"}});
    db.transaction([&](Transaction&) {
        auto guard = db.lock();
        sqlite3_stmt* cliente = nullptr;
        sqlite3_prepare_v2(db.handle(), "INSERT INTO cliente (id_cliente, nome) VALUES (?, ?)", -1, &cliente, nullptr);
        for (int i = 0; i < clientes; ++i) {
            const QByteArray id = QByteArray("c") + QByteArray::number(i);
            sqlite3_bind_text(cliente, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(cliente, 2, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(cliente);
            sqlite3_reset(cliente);
        }
        sqlite3_finalize(cliente);
        sqlite3_stmt* conta = nullptr;
        sqlite3_prepare_v2(db.handle(),
                           "INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, tipo_conta, "
                           "id_cliente, id_venda, positiva_negativa, valor, vencimento, documento) VALUES "
                           "(?, '2025-01-01T10:00:00.000', 0, ?, 'antiga', 1, 10, '2025-02-01T00:00:00.000', ?)",
                           -1, &conta, nullptr);
        sqlite3_stmt* recebimento = nullptr;
        sqlite3_prepare_v2(db.handle(),
                           "INSERT INTO recebimento_pagamento (id_recebimento_pagamento, data_hora_criado, id_venda, "
                           "id_conta_pagar_receber, valor, carencia, tipo_juros, juros_percentual, juros_reais, "
                           "multa_percentual, multa_reais, valor_liquido, data_liquidacao, valor_liquidado) VALUES "
                           "(?, '2025-02-01T10:00:00.000', 'antiga', ?, 10, 0, 0, 0, 0, 0, 0, 10, "
                           "'2025-02-01T10:00:00.000', 10)",
                           -1, &recebimento, nullptr);
        for (int i = 0; i < contas; ++i) {
            const QByteArray id = QByteArray("cpr") + QByteArray::number(i);
            const QByteArray dono = QByteArray("c") + QByteArray::number(i % clientes);
            sqlite3_bind_text(conta, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(conta, 2, dono.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(conta, 3, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(conta);
            sqlite3_reset(conta);
            const QByteArray idRecebimento = QByteArray("rp") + QByteArray::number(i);
            sqlite3_bind_text(recebimento, 1, idRecebimento.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(recebimento, 2, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(recebimento);
            sqlite3_reset(recebimento);
        }
        sqlite3_finalize(conta);
        sqlite3_finalize(recebimento);
        return 0;
    });
}

// A counter sale of 12 lines paid on the account of customer "c0" in 12 instalments, saved
// through the sale service (its receivables generated and written in its transaction), over a
// file holding 100,000 receivables of earlier sales and as many receipts, beside the same save
// over a file without them (receivables 0). Goal: within 1.3x of it.
void BM_SaveVendaCrediario(benchmark::State& state) {
    const int contas = int(state.range(0));
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    catalogo(*db, 1000);
    db->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) VALUES ('f', ?, 'bench')",
                {QStringLiteral("2020-01-01T00:00:00.000")});
    contasRecebidas(*db, contas, std::max(contas, 1));
    VendaService::Dependencias dependencias;
    dependencias.repository = std::make_shared<VendaRepositoryLocal>();
    dependencias.contaPagarReceberService =
        std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
    VendaService servico(std::move(dependencias));
    VendaDto modelo = vendaFinalizada(12, 1000);
    VendaClienteDto ana;
    ana.idCliente = QStringLiteral("c0");
    ana.nomeCliente = QStringLiteral("c0");
    modelo.cliente = ana;
    QList<VendaFormaPagamentoDto> parcelas;
    for (int i = 0; i < 12; ++i) {
        VendaFormaPagamentoDto f;
        f.idDispositivo = modelo.idDispositivo;
        f.formaPagamento = EnumFormaPagamento::crediario;
        f.valor = f.valorVenda = 12;
        f.vencimento = QDateTime(QDate(2026, 1, 10).addMonths(i + 1), QTime(0, 0));
        parcelas << f;
    }
    for (auto _ : state) {
        VendaDto venda = modelo;
        // The counter's lines carry their ids from the start, and their receivables point at them.
        for (VendaFormaPagamentoDto& f : parcelas) f.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        venda.pagamento = VendaPagamento(parcelas);
        const double inicio = processCpuSeconds();
        benchmark::DoNotOptimize(servico.saveOrUpdate(venda));
        state.SetIterationTime(processCpuSeconds() - inicio);
    }
    const QList<SqlRow> feitas =
        db->rawQuery("SELECT COUNT(*) FROM conta_pagar_receber WHERE id_venda <> 'antiga' AND data_hora_deletado IS NULL");
    if (feitas.isEmpty() || feitas.first().first().toLongLong() != 12 * qint64(state.iterations()))
        state.SkipWithError("the sales did not write their 12 receivables each");
    state.counters["receivables"] = contas;
}

BENCHMARK(BM_SaveVendaCrediario)
    ->ArgName("receivables")
    ->Arg(0)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
