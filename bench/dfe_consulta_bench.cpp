// A DF-e query series of 1,000 full documents after an NSU reset, as it runs once an hour on a
// shop whose invoices are all stored already: 20 replies of 50 over mutual TLS from the SEFAZ
// stand-in (which checks every query against its schema), each document decoded, inflated, read
// and found stored by its access key, and the state saved. Beside it, the same 1,000 documents
// inflated by `gzip -d` and read by `xmllint --noout`, one run of each over all the files. Goal:
// ratio at most 2.

#include <benchmark/benchmark.h>

#include <QProcess>

#include <chrono>

#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/consulta_dfe_test.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/documentos_dfe.h"

namespace {

class BancadaConsultaDfe : public ConsultaDfeTest {
public:
    void TestBody() override {}
    void preparar() { SetUp(); }
    void encerrar() { TearDown(); }
};

constexpr int kDocumentosDaSerie = 1000;

bool executarFerramenta(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    return processo.waitForFinished(-1) && processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
}

void BM_ConsultaDfeAposReinicioDoNsu(benchmark::State& state) {
    BancadaConsultaDfe bancada;
    bancada.preparar();
    TempFolder pasta;
    QStringList xmls;
    QStringList comprimidos;
    for (int n = 1; n <= kDocumentosDaSerie; ++n) {
        const QByteArray xml = documentos_dfe::completo(documentos_dfe::chave(n));
        bancada.sefaz.publicarDfe(documentos_dfe::kSchemaCompleto, xml);
        QFile arquivo(pasta.file(QStringLiteral("%1.xml").arg(n)));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(xml) != xml.size()) {
            state.SkipWithError("the documents could not be written");
            return;
        }
        xmls << arquivo.fileName();
        comprimidos << arquivo.fileName() + QStringLiteral(".gz");
    }
    if (!executarFerramenta(QStringLiteral("gzip"), QStringList{QStringLiteral("-k"), QStringLiteral("-f")} + xmls) ||
        !bancada.consultar().isEmpty() || bancada.notas().size() != kDocumentosDaSerie) {
        state.SkipWithError("the series could not be prepared");
        return;
    }
    double servico = 0;
    double ferramentas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bancada.db()->execute(QStringLiteral("UPDATE config_dfe SET ult_nsu = 0, max_nsu = 0"));
        bancada.relogio.advance(61 * 60 * 1000);
        state.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        const QString erro = bancada.consultar();
        const auto meio = std::chrono::steady_clock::now();
        const bool lidos = executarFerramenta(QStringLiteral("gzip"), QStringList{QStringLiteral("-d"), QStringLiteral("-k"), QStringLiteral("-f")} + comprimidos) &&
                           executarFerramenta(QStringLiteral("xmllint"), QStringList{QStringLiteral("--noout")} + xmls);
        const auto fim = std::chrono::steady_clock::now();
        if (!erro.isEmpty() || !lidos || bancada.estado().ultNSU != kDocumentosDaSerie) {
            state.SkipWithError("the series or the tools failed");
            break;
        }
        servico += std::chrono::duration<double>(meio - inicio).count();
        ferramentas += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(std::chrono::duration<double>(meio - inicio).count());
    }
    state.counters["plain_us"] = benchmark::Counter(ferramentas * 1e6 / double(state.iterations()));
    state.counters["ratio"] = ferramentas > 0 ? servico / ferramentas : 0;
    bancada.encerrar();
}

BENCHMARK(BM_ConsultaDfeAposReinicioDoNsu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
