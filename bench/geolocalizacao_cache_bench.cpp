// A delivery sent to the driver app, a driver's location link and each map opening first look
// the address up among those geocoded before: here 100,000 cached addresses. The reference, in
// the same run, is the raw indexed SELECT of the five lower-cased parts through SQLite's C API.
// Goal: the service's cache hit within twice the raw SELECT.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/repositories/geolocalizacao_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/geolocalizacao_service.h"
#include "app/shared/sqflite/batch.h"
#include "bench/bench_database.h"
#include "bench/service_against_plain.h"
#include "bench/shared_fixture.h"

namespace {

// Compares an address lookup through the geolocation service with the same lookup as a prepared
// SQLite statement. Enderecos seeds the table with addresses that enderecoDe derives from an
// index, so a lookup can rebuild any stored address without keeping a list. In the benchmark the
// service callback picks the address and leaves it in a shared variable, and the plain callback
// searches for that same one, so the service has to go first.
constexpr int kEnderecos = 100000;

// Street and number together identify i, so no two addresses are equal: i = 7919 gives Rua 158,
// number 19, Bairro 62, Cidade 2.
EnderecoDto enderecoDe(int i) {
    EnderecoDto e;
    e.logradouro = QStringLiteral("Rua %1").arg(i / 50);
    e.numero = QString::number(i % 50);
    e.bairro = QStringLiteral("Bairro %1").arg(i % 97);
    e.cidade = CidadeDto{};
    e.cidade->descricao = QStringLiteral("Cidade %1").arg(i % 13);
    e.cidade->siglaEstado = QStringLiteral("SP");
    return e;
}

class Enderecos {
public:
    Enderecos() {
        Batch batch;
        for (int i = 0; i < kEnderecos; ++i) {
            const EnderecoDto e = enderecoDe(i);
            // The names are ASCII, so Qt's toLower here agrees with SQLite's built-in LOWER in the
            // reference query, which folds ASCII only.
            batch.execute("INSERT INTO geolocalizacao_endereco (id_geolocalizacao_endereco, logradouro, numero, bairro, cidade, "
                          "estado, lat, lon, location_type) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'ROOFTOP')",
                          {QStringLiteral("g%1").arg(i), e.logradouro.toLower(), e.numero, e.bairro.toLower(),
                           e.cidade->descricao.toLower(), QStringLiteral("sp"), -22.0 - i * 1e-6, -49.0});
        }
        SQFLiteHelper().getDb()->commit(batch);
    }

    GeolocalizacaoService servico{std::make_shared<GeolocalizacaoRepositoryLocal>(), nullptr};

    static Enderecos& get() { return SharedFixture::get<Enderecos>(); }

private:
    BenchDatabase database_;
};

void BM_GeolocalizacaoCacheBusca(benchmark::State& state) {
    Enderecos& enderecos = Enderecos::get();
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    sqlite3_stmt* consulta = nullptr;
    {
        auto guard = db.lock();
        sqlite3_prepare_v2(db.handle(),
                           "SELECT id_geolocalizacao_endereco, lat, lon, location_type, data_hora_criado FROM geolocalizacao_endereco "
                           "WHERE LOWER(logradouro) = ? AND LOWER(numero) = ? AND LOWER(bairro) = ? AND LOWER(cidade) = ? "
                           "AND LOWER(estado) = ? LIMIT 1",
                           -1, &consulta, nullptr);
    }
    int i = 0;
    EnderecoDto endereco;
    timeServiceAgainstPlain(
        state, db,
        [&] {
            // 7919 shares no factor with 100,000, so the first 100,000 calls reach 100,000
            // different addresses, scattered over the table: 0, 7919, 15838 and so on.
            endereco = enderecoDe((i++ * 7919) % kEnderecos);
            const GeolocalizacaoDto achado = enderecos.servico.getGeolocalizacaoPorEndereco(endereco, QStringLiteral("K"));
            // Each seeded row has a location type, so an empty one means the stored row was not
            // returned, and the run stops instead of timing something else.
            if (achado.locationType.isEmpty()) std::abort();
            benchmark::DoNotOptimize(achado);
        },
        [&](sqlite3*) {
            const QByteArray partes[] = {endereco.logradouro.toLower().toUtf8(), endereco.numero.toUtf8(),
                                         endereco.bairro.toLower().toUtf8(), endereco.cidade->descricao.toLower().toUtf8(),
                                         QByteArrayLiteral("sp")};
            // The previous step stopped on a row, and SQLite refuses new bindings until such a
            // statement is reset.
            sqlite3_reset(consulta);
            for (int p = 0; p < 5; ++p) sqlite3_bind_text(consulta, p + 1, partes[p].constData(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(consulta) != SQLITE_ROW) std::abort();
            benchmark::DoNotOptimize(sqlite3_column_double(consulta, 1));
        });
    auto guard = db.lock();
    sqlite3_finalize(consulta);
}

}  // namespace

BENCHMARK(BM_GeolocalizacaoCacheBusca)->Unit(benchmark::kMicrosecond)->UseManualTime();
