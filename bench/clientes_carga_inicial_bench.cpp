// The initial download of 100,000 customers, each with one address, in pages of 1,000 from the
// centralised base's double over loopback TLS through the customers' own sync service, beside
// the floor of that work in the same run: a simdjson parse of the same pages' bytes and a raw
// SQLite insert of the same customers and addresses through the schema's triggers, many rows a
// statement, in one transaction. Goal: "download_over_raw" at most 2.
// The pages are scripted ahead, so the double's own work is only sending them.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/cliente/services/cliente_sinc_service.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "bench/bench_database.h"
#include "bench/centralized_base_bench_session.h"
#include "bench/insercao_crua.h"
#include "testing/test_deployment_settings.h"

namespace {

// The request path scripted in the benchmark spells this page size out as 1000, so the two numbers
// must change together.
constexpr int kClientesPagina = 1000;

// Builds the JSON bodies that both sides consume, so the download and the floor handle identical
// bytes. The row count is rounded up to pages: 100,000 rows give 100 full pages, 2,500 would give
// 1,000, 1,000 and 500, and zero gives an empty list. The city id goes into every address as it
// is, so it has to name a row that exists in the database under test.
QList<QByteArray> clientesPaginas(int linhas, const std::string& idCidade) {
    QList<QByteArray> paginas;
    for (int inicio = 0; inicio < linhas; inicio += kClientesPagina) {
        nlohmann::ordered_json pagina = nlohmann::ordered_json::array();
        // The minimum cuts the last page short when the total is not a multiple of the page size.
        for (int i = inicio; i < std::min(linhas, inicio + kClientesPagina); ++i) {
            // Zero padding keeps ids the same length and in the same order as text and as numbers:
            // 42 becomes "c000042", and its address "ec000042". Six digits hold for row numbers up
            // to 999,999.
            const std::string id = QStringLiteral("c%1").arg(i, 6, 10, QLatin1Char('0')).toStdString();
            const std::string criado = "2026-12-01T09:00:00.123456-03:00";
            pagina.push_back({{"id", id},
                              {"dataHoraCriado", criado},
                              {"dataHoraDeletado", nullptr},
                              {"idDispositivo", "0d9e8f7a-6b5c-4d3e-2f1a-0b9c8d7e6f5a"},
                              {"nome", "Cliente " + id},
                              {"email", id + "@exemplo.com.br"},
                              {"cpf", QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')).toStdString()},
                              {"cnpj", nullptr},
                              {"inscricaoEstadual", nullptr},
                              {"rg", nullptr},
                              {"fone", "(47) 99999-0000"},
                              {"clienteEnderecos",
                               {{{"id", "e" + id},
                                 {"dataHoraCriado", criado},
                                 {"dataHoraDeletado", nullptr},
                                 {"dataHoraUltimaAlteracao", criado},
                                 {"idCliente", id},
                                 {"logradouro", "Rua das Flores"},
                                 {"numero", "12"},
                                 {"cep", "89010-000"},
                                 {"complemento", nullptr},
                                 {"bairro", "Centro"},
                                 {"idCidade", idCidade},
                                 {"pontoReferencia", nullptr},
                                 {"principal", true},
                                 {"nome", "Casa"},
                                 {"idDispositivo", "0d9e8f7a-6b5c-4d3e-2f1a-0b9c8d7e6f5a"}}}}});
        }
        paginas << QByteArray::fromStdString(pagina.dump());
    }
    return paginas;
}

// The floor of what the download does: parse every page and insert its customers, then their
// addresses, many rows a statement, in one transaction.
void clientesReferencia(sqlite3* db, const QList<QByteArray>& paginas) {
    using namespace InsercaoCrua;
    // Taking the write lock at the start means a competing writer is met here and not halfway
    // through the pages. The block that follows ends the life of both batch writers before the
    // COMMIT.
    executar(db, "BEGIN IMMEDIATE");
    {
        // Each pair is a JSON key and the column it fills. The device id is in the JSON but has no
        // pair here, and the nested addresses go through the second writer.
        EmLotes clientes(db, "cliente",
                         {{"id", "id_cliente"}, {"dataHoraCriado", "data_hora_criado"}, {"dataHoraDeletado", "data_hora_deletado"},
                          {"nome", "nome"}, {"email", "email"}, {"cnpj", "cnpj"}, {"cpf", "cpf"}, {"rg", "rg"}, {"fone", "fone"},
                          {"inscricaoEstadual", "inscricao_estadual"}});
        // The owner comes from the address's own "idCliente", so the loop below need not pass the
        // parent's id along.
        EmLotes enderecos(db, "cliente_endereco",
                          {{"id", "id_cliente_endereco"}, {"dataHoraCriado", "data_hora_criado"},
                           {"dataHoraDeletado", "data_hora_deletado"}, {"dataHoraUltimaAlteracao", "data_hora_ultima_alteracao"},
                           {"logradouro", "logradouro"}, {"numero", "numero"}, {"cep", "cep"}, {"complemento", "complemento"},
                           {"pontoReferencia", "ponto_referencia"}, {"bairro", "bairro"}, {"idCidade", "id_cidade"},
                           {"idCliente", "id_cliente"}, {"principal", "principal"}, {"nome", "nome"}});
        // One parser serves all the pages, so its buffers are reused. In simdjson the next parse
        // invalidates the previous document, so nothing read from a page may be used after its
        // turn of the loop.
        simdjson::dom::parser parser;
        for (const QByteArray& bytes : paginas) {
            const simdjson::dom::array registros = pagina(parser, bytes.constData(), std::size_t(bytes.size()));
            for (const simdjson::dom::object cliente : registros) clientes.inserir(cliente);
            // The customers of the page are finished before its first address goes in, because
            // each address refers to its customer by id. That is why the page is walked twice
            // instead of inserting both kinds in one pass.
            clientes.terminar();
            for (const simdjson::dom::object cliente : registros)
                for (const simdjson::dom::object endereco : lista(cliente, "clienteEnderecos")) enderecos.inserir(endereco);
            // Also finished per page, while the parsed document that the values come from is still
            // valid.
            enderecos.terminar();
        }
    }
    executar(db, "COMMIT");
}

// Each round runs the download, checks and empties the tables, then runs the raw insert on the
// same pages and does the same again. The library's own clock runs during both halves, so the time
// it reports is roughly their sum; the separate figures are in the counters.
void BM_CustomersInitialDownloadBesideARawBatchInsertAndParse(benchmark::State& state) {
    const int linhas = static_cast<int>(state.range(0));
    TestDeploymentSettings::install();
    BenchDatabase database;
    CentralizedBaseBenchSession nuvem{QStringLiteral("11222333000181")};
    FakeCentralizedBase& base = nuvem.base();
    nuvem.autenticar(QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e"));

    auto db = SQFLiteHelper().getDb();
    // As the engine runs a download: without the queue's triggers.
    db->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    // Any city of the shipped list.
    const QList<SqlRow> cidades = db->rawQuery(QStringLiteral("SELECT id_cidade FROM cidade LIMIT 1"));
    // Taking the first element of an empty list is undefined, so this check must come before the
    // city is read.
    if (cidades.isEmpty()) {
        state.SkipWithError("the database holds no city");
        return;
    }
    // Built once, before the loop, so that generating the JSON is in neither measurement.
    const QList<QByteArray> paginas = clientesPaginas(linhas, cidades.first().first().toString().toStdString());
    QList<LoopbackResponse> respostas;
    for (const QByteArray& pagina : paginas) respostas << LoopbackResponse::of(200, pagina);
    ClienteSincService sinc(std::make_shared<ClienteRepositoryLocal>());
    LoadingDialogController loading{QStringLiteral("Carregando")};

    // A second connection to the same database file. The raw side commits before it returns, which
    // is what lets the counts made through the first connection see its rows.
    const InsercaoCrua::Conexao referencia = InsercaoCrua::abrir(db->path().toUtf8().constData());
    if (!referencia) {
        state.SkipWithError("cannot open the reference connection");
        return;
    }
    // Addresses go first because they refer to customers.
    const auto limpar = [&] {
        db->execute(QStringLiteral("DELETE FROM cliente_endereco"));
        db->execute(QStringLiteral("DELETE FROM cliente"));
    };
    // A table name cannot be a bound parameter, so it is joined into the text; the callers pass
    // literals.
    const auto contar = [&](const char* tabela) {
        return db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)).first().first().toLongLong();
    };

    // Both sums run over all the rounds, so the ratio is total over total: 2,700 ms against 1,800
    // ms gives 1.5.
    qint64 downloadNs = 0;
    qint64 rawNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The replies are scripted anew for every round, with the clock paused. For 100,000 rows
        // the count reply is {"value":100000}.
        base.script(QStringLiteral("GET"), QStringLiteral("clientes/count"),
                    {LoopbackResponse::of(200, QByteArray("{\"value\":") + QByteArray::number(linhas) + "}")});
        base.script(QStringLiteral("GET"), QStringLiteral("clientes/carga-inicial-cursor/1000/limit"), respostas);
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        sinc.buscarCargaInicial(loading);
        downloadNs += timer.nsecsElapsed();

        state.PauseTiming();
        // Each customer has exactly one address, so both tables must hold the same number. Without
        // this check a download that stopped early would pass for a fast one.
        if (contar("cliente") != linhas || contar("cliente_endereco") != linhas) {
            state.SkipWithError("the download did not store every customer with its address");
            break;
        }
        // The raw insert writes the same ids, so it needs the empty tables the download started
        // from.
        limpar();
        state.ResumeTiming();

        // Restarting leaves the counting and deleting above out of the raw time.
        timer.restart();
        clientesReferencia(referencia.get(), paginas);
        rawNs += timer.nsecsElapsed();

        state.PauseTiming();
        if (contar("cliente") != linhas || contar("cliente_endereco") != linhas) {
            state.SkipWithError("the reference did not store every customer with its address");
            break;
        }
        // Leaves the tables empty for the next round's download.
        limpar();
        state.ResumeTiming();
    }
    state.counters["download_over_raw"] = double(downloadNs) / double(rawNs);
    state.counters["download_ms"] = double(downloadNs) / 1e6 / double(state.iterations());
    state.counters["raw_ms"] = double(rawNs) / 1e6 / double(state.iterations());
}
// The argument is the number of customers. The fixed three rounds keep the library from choosing
// its own count for so long a body.
BENCHMARK(BM_CustomersInitialDownloadBesideARawBatchInsertAndParse)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
