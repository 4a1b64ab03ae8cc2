// Finishing the stock entry of a 990-line purchase invoice on this device (the entry and its
// lines, the invoice marked entered, the 990 products' new prices and one stock adjustment per
// line, whose trigger moves the stock), in a shop of 20,000 products, beside the same rows
// written with SQLite's C API in one transaction on the same file, each statement prepared once
// ("ratio", goal <= 2).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>

#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/inserir_linha.h"

namespace {

// Line i uses the product at position i * 20 of the catalogue, so the last line reads position 989
// * 20 = 19780. With the 20,000 products asked of the writer, more than 1000 lines would run past
// the end of the list.
constexpr int kLinhasDaNota = 990;

// One statement of the plain reference, prepared once and run for each row.
class ComandoPreparado {
public:
    // When the prepare fails, SQLite leaves stmt_ null, so the throw loses no statement even
    // though the destructor does not run for a half-built object.
    ComandoPreparado(sqlite3* db, const QByteArray& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt_, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~ComandoPreparado() { sqlite3_finalize(stmt_); }
    ComandoPreparado(const ComandoPreparado&) = delete;
    ComandoPreparado& operator=(const ComandoPreparado&) = delete;

    // SQLite numbers parameters from 1, hence i + 1. A reset keeps the old bindings, so a call
    // must pass a value for each placeholder or the previous row's value is written again. A
    // statement that yields a row also throws, since SQLITE_DONE is the one result accepted.
    void executar(const QVariantList& valores) {
        for (int i = 0; i < valores.size(); ++i) ligarValor(stmt_, i + 1, valores[i]);
        if (sqlite3_step(stmt_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(stmt_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// database is declared first, so the file is open before the constructor's body writes to it and
// is closed after the other members are gone.
struct ArquivoDaLoja {
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    QStringList produtos;
    NotaFiscalCompraDto nota;

    ArquivoDaLoja() {
        CatalogoBenchWriter escritor;
        escritor.produtos = 20000;
        produtos = escritor.escrever().ids;
        FornecedorDto fornecedor;
        fornecedor.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        fornecedor.razaoSocial = QStringLiteral("Distribuidora Aurora Ltda");
        fornecedor.nomeFantasia = QStringLiteral("Aurora");
        // The benchmark later finds this supplier by the invoice's cpfCnpjFornecedor and
        // dereferences the result unchecked, so this number has to match the issuer in
        // kNfeProcFornecedor.
        fornecedor.cpfCnpj = QStringLiteral("11.222.333/0001-81");
        FornecedorRepositoryLocal().save(fornecedor, false);
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        nota = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
        NotaFiscalCompraService::compactarXML(nota);
        NotaFiscalCompraRepositoryLocal().save(nota, false);
    }

    // A new entry of the invoice, its lines on products spread over the catalogue.
    EntradaDto entrada() const {
        // The entry and its lines get fresh ids on each call, which lets repeated iterations
        // insert into the same file without clashing keys.
        EntradaDto e;
        e.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        e.dataHora = QDateTime::currentDateTime();
        e.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
        e.notaFiscalCompra = nota;
        for (int i = 0; i < kLinhasDaNota; ++i) {
            EntradaItemDto item;
            item.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
            item.idEntrada = e.base->id;
            item.quantidade = 2.5;
            item.precoCusto = 3.1;
            // The line total is quantity times cost: 2.5 * 3.1 = 7.75.
            item.precoCustoTotal = 7.75;
            item.numeroItemNotaFiscal = QString::number(i + 1);
            item.produto.base = BaseDtoFields{produtos[i * 20], {}, {}, {}};
            e.itens.append(item);
        }
        return e;
    }
    // The prices go to the same i * 20 products as the lines of entrada(), so the two loops must
    // keep the same step. The margin is the gain over cost in percent: (5.99 - 3.1) / 3.1 =
    // 93.2258%.
    QList<GerenciaCustoDto> custos() const {
        QList<GerenciaCustoDto> c;
        for (int i = 0; i < kLinhasDaNota; ++i) {
            GerenciaCustoDto custo;
            custo.produto.base = BaseDtoFields{produtos[i * 20], {}, {}, {}};
            custo.precoCusto = 3.1;
            custo.precoVenda = 5.99;
            custo.margem = 93.2258;
            c.append(custo);
        }
        return c;
    }
};

// The same rows the finishing writes, as its repositories map them.
void finalizarPlano(sqlite3* h, EntradaDto entrada, NotaFiscalCompraDto nota, const QString& idFornecedor,
                    const QList<GerenciaCustoDto>& custos) {
    // entrada and nota are passed by value, so the stamps set below do not reach the caller's
    // objects. One instant serves the entry, its lines, the invoice and the adjustments.
    const QDateTime agora = BaseDtoTime::now();
    entrada.base->dataHoraCriado = agora;
    entrada.fornecedor.emplace();
    entrada.fornecedor->base = BaseDtoFields{idFornecedor, {}, {}, {}};
    CatalogoBenchWriter::executar(h, "BEGIN IMMEDIATE");
    {
        EntradaRepositoryLocal entradas;
        inserirLinha(h, entradas.getTableName(), entradas.toMap(entrada));
        EntradaItemRepositoryLocal itens;
        // The INSERT text comes from a mapped row, so the statement can be prepared only once the
        // first line is mapped. Later lines just bind their values, which requires their maps to
        // hold the same columns in the same order.
        std::optional<ComandoPreparado> item;
        for (EntradaItemDto& i : entrada.itens) {
            i.base->dataHoraCriado = agora;
            const ColumnMap linha = itens.toMap(i);
            if (!item) item.emplace(h, textoDeInsercao(itens.getTableName(), linha));
            item->executar(linha.values());
        }
        nota.situacao = EnumSituacaoNotaFiscalCompra::entradaRealizada;
        nota.base->dataHoraUltimaAlteracao = agora;
        const ColumnMap notaLinha = NotaFiscalCompraRepositoryLocal().toMap(nota);
        QStringList colunas;
        for (const QString& coluna : notaLinha.keys()) colunas << coluna + QStringLiteral(" = ?");
        // The values must follow the order of the keys that built the SET list. The id is appended
        // last because the WHERE placeholder comes after those of the columns.
        QVariantList valores = notaLinha.values();
        valores << nota.base->id;
        ComandoPreparado(h, QStringLiteral("UPDATE nota_fiscal_compra SET %1 WHERE id_nota_fiscal_compra = ?")
                                .arg(colunas.join(','))
                                .toUtf8())
            .executar(valores);
        ComandoPreparado precos(h, "UPDATE produto SET preco_custo = ?, margem = ?, preco_venda = ? WHERE id_produto = ?");
        for (const GerenciaCustoDto& c : custos) precos.executar({c.precoCusto, c.margem, c.precoVenda, c.produto.base->id});
        ProdAjusteEstoqueRepositoryLocal ajustes;
        std::optional<ComandoPreparado> ajuste;
        for (const EntradaItemDto& i : entrada.itens) {
            ProdAjusteEstoqueDto a;
            a.base = BaseDtoFields{Uuid::v1(), agora, {}, {}};
            a.idProduto = i.produto.base->id;
            a.idDispositivo = BaseCentralizadaState::idDispositivo();
            a.qtdAjuste = i.quantidade;
            a.idEntrada = entrada.base->id;
            const ColumnMap linha = ajustes.toMap(a);
            if (!ajuste) ajuste.emplace(h, textoDeInsercao(ajustes.getTableName(), linha));
            ajuste->executar(linha.values());
        }
    }
    // The block above has already finalized its prepared statements when the transaction is
    // committed.
    CatalogoBenchWriter::executar(h, "COMMIT");
}

void BM_EstoqueFinalizacaoEntradaNota(benchmark::State& state) {
    ArquivoDaLoja loja;
    auto db = SQFLiteHelper().getDb();
    EstoqueFinalizacaoEntradaService service({}, [] { return std::optional<OperadorSimple>(); });
    // The supplier's id is looked up before the loop, so the plain side gets it for free while its
    // own time covers the writes.
    const QString idFornecedor = FornecedorRepositoryLocal().getByCpfCnpj(loja.nota.cpfCnpjFornecedor)->base->id;
    const QList<GerenciaCustoDto> custos = loja.custos();
    using Clock = std::chrono::steady_clock;
    double finalizar = 0, plano = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EntradaDto entrada = loja.entrada();
        // Both sides insert into the same file, so the plain side needs an entry with ids of its
        // own.
        const EntradaDto plana = loja.entrada();
        const NotaFiscalCompraDto nota = *NotaFiscalCompraRepositoryLocal().getById(loja.nota.base->id);
        entrada.notaFiscalCompra = nota;
        state.ResumeTiming();
        const auto inicio = Clock::now();
        benchmark::DoNotOptimize(service.finalizar(custos, entrada));
        const auto meio = Clock::now();
        {
            // The raw handle is used under the database's lock. The guard is released before the
            // end time is read, so locking counts in the plain figure.
            auto guard = db->lock();
            finalizarPlano(db->handle(), plana, nota, idFornecedor, custos);
        }
        const auto fim = Clock::now();
        const double t = std::chrono::duration<double>(meio - inicio).count();
        finalizar += t;
        plano += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(t);
    }
    state.counters["lines"] = kLinhasDaNota;
    state.counters["plain_ms"] = plano * 1e3 / double(state.iterations());
    // This is a ratio of summed times, not a mean of ratios, so slow iterations weigh more. It
    // stays 0 if no plain time was measured.
    state.counters["ratio"] = plano > 0 ? finalizar / plano : 0;
}
// The count is fixed because the file grows as it runs: 20 iterations add 40 entries of 990 lines,
// 39,600 lines in total.
BENCHMARK(BM_EstoqueFinalizacaoEntradaNota)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
