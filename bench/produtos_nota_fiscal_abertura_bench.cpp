// A purchase invoice of 990 lines opened on its products screen: the invoice read, its XML
// unzipped and read, one entry line per invoice line, each tied to the catalogue's product of its
// GTIN (990 of 2,000 products) and the entry made into the screen's models, beside the very
// statements that opening issues (taken from SQLite's statement trace, arguments inlined)
// stepped through the C API on the same connection, every column of every row read. Goal:
// within 2 times.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produtos_nota_fiscal_controller.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/shared/sqflite/database_exception.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/comandos_da_chamada.h"
#include "bench/service_against_plain.h"

namespace produtos_nota_fiscal_abertura_bench {

constexpr int kLinhas = 990;
constexpr int kProdutosCatalogo = 2000;

// The supplier's invoice with its first line repeated 990 times, line i carrying the GTIN of
// the catalogue's product i.
QByteArray notaDeLinhas() {
    QByteArray xml = kNfeProcFornecedor;
    const qsizetype inicio = xml.indexOf("<det nItem='1'>");
    const qsizetype fim = xml.lastIndexOf("</det>") + int(sizeof("</det>")) - 1;
    const qsizetype fimPrimeira = xml.indexOf("</det>", inicio) + int(sizeof("</det>")) - 1;
    const QByteArray primeira = xml.mid(inicio, fimPrimeira - inicio);
    QByteArray linhas;
    for (int i = 1; i <= kLinhas; ++i) {
        QByteArray linha = primeira;
        const QByteArray gtin = QByteArray::number(7890000000000LL + i);
        linha.replace("nItem='1'", "nItem='" + QByteArray::number(i) + "'");
        linha.replace("7891000100103", gtin);
        linhas += linha;
    }
    xml.replace(inicio, fim - inicio, linhas);
    return xml;
}

void BM_ProdutosNotaFiscalAbertura(benchmark::State& state) {
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    auto db = SQFLiteHelper().getDb();
    CatalogoBenchWriter{.produtos = kProdutosCatalogo}.escrever();
    auto notas = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    auto entradas = std::make_shared<EntradaRepositoryLocal>();
    const NotaFiscalCompraService notaService(notas, entradas, std::make_shared<ProdAjusteEstoqueRepositoryLocal>());
    const EntradaNotaFiscalCompraService service(entradas, std::make_shared<ProdutoRepositoryLocal>(),
                                                 std::make_shared<ProdutoFornecedorRepositoryLocal>(), nullptr);
    QString id;
    try {
        const QByteArray xml = notaDeLinhas();
        NFeProc proc;
        proc.parse(XmlElement::fromXml(xml));
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, xml);
        nota.situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
        NotaFiscalCompraService::compactarXML(nota);
        notas->save(nota, false);
        id = nota.base->id;
        db->execute(QStringLiteral("ANALYZE"));
    } catch (const DatabaseException& e) {
        state.SkipWithError(e.logText().toStdString().c_str());
        return;
    }

    const std::vector<std::string> comandos =
        ComandosDaChamada::gravar(*db, [&] { ProdutosNotaFiscalController::montarEntrada(service, notaService, id); });
    qsizetype vinculadas = 0;
    qint64 linhasCruas = 0;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            const std::shared_ptr<EntradaStore> entrada =
                EntradaFactory::fromDto(ProdutosNotaFiscalController::montarEntrada(service, notaService, id));
            vinculadas = 0;
            for (const auto& item : entrada->itens()) vinculadas += item->produtoVinculado() ? 1 : 0;
            benchmark::DoNotOptimize(entrada);
        },
        [&](sqlite3* handle) { linhasCruas = ComandosDaChamada::passar(handle, comandos); });
    if (vinculadas != kLinhas) state.SkipWithError("not 990 lines tied by their GTIN");
    state.counters["statements"] = double(comandos.size());
    state.counters["plain_rows"] = double(linhasCruas);
}

BENCHMARK(BM_ProdutosNotaFiscalAbertura)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace produtos_nota_fiscal_abertura_bench
