// The product form's save, barcode check and photo reduction, each beside its reference in
// the same run:
// - the save of a multi-flavour product with 5 photos of 2 MB, 20 add-on groups and 8 flavours
//   through the form's controller, beside the same rows written with SQLite's C API in one
//   transaction ("ratio", goal <= 2);
// - the barcode check of the form beside the indexed SELECT of the code ("check_us", goal < 1 ms);
// - 7 photos of 4000 x 3000 reduced for storage on a worker, as the photo picker does, beside a
//   plain decode-scale-PNG loop ("ratio", goal <= 1.1).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QBuffer>
#include <QImage>
#include <QtConcurrentRun>
#include <chrono>

#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/shared/components/crop/crop_image_store.h"
#include "app/shared/dtos/uuid.h"
#include "bench/bench_database.h"
#include "bench/inserir_linha.h"
#include "bench/service_against_plain.h"

namespace {

// Runs the product form's controller and the photo reduction beside plain SQLite and QImage code,
// each benchmark on data it makes itself. The save and photo benchmarks read the clock three times
// per pass: the middle reading ends the application's part and begins the reference's. The barcode
// benchmark leaves that to timeServiceAgainstPlain. The save's photos come from fotoDe as filler
// bytes, not as a real image: byte i is the low eight bits of i * 131, so the first three are 0,
// 131 and 6.
QByteArray fotoDe(int bytes) {
    QByteArray foto(bytes, '\0');
    for (int i = 0; i < bytes; ++i) foto[i] = char((i * 131) & 0xff);
    return foto;
}

// The groups and flavours are saved once, through the services, before the loop. Each pass then
// saves one product through the controller and writes its plain counterpart: 1 product, 5 photos,
// 20 groups with one item each and 8 flavour rows, 54 rows in all.
void BM_ProdutoCadastroSave(benchmark::State& state) {
    BenchDatabase database;
    ProdutoCadastroServicosLocais s;
    auto db = SQFLiteHelper().getDb();
    // Both ids come from one row, so the subgroup really belongs to the group. The query needs at
    // least one subgroup in the new database, as first() is called on its result.
    const SqlRow ids = db->rawQuery("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first();
    const QString idSubgrupo = ids["id_prod_subgrupo"].toString();
    for (int g = 0; g < 20; ++g) {
        ProdComplementoDto grupo;
        grupo.base = BaseDtoFields();
        grupo.idProdSubgrupo = idSubgrupo;
        grupo.nome = QStringLiteral("Adicional %1").arg(g);
        ProdComplementoItemDto item;
        item.base = BaseDtoFields();
        item.descricao = QStringLiteral("Item");
        item.preco = 1;
        grupo.itens << item;
        s.complementos->saveOrUpdate(grupo);
    }
    QList<std::shared_ptr<const ProdutoDto>> sabores;
    for (int f = 0; f < 8; ++f) {
        ProdutoDto sabor = ProdutoDto::novo();
        sabor.base = BaseDtoFields();
        sabor.descricao = QStringLiteral("Sabor %1").arg(f);
        sabor.prodUnidade = *s.servicos.unidades->getUnidadePadrao();
        // Only the id is filled in; the name and other fields of the group stay at their defaults.
        sabor.prodGrupo.base = BaseDtoFields{ids["id_prod_grupo"].toString(), {}, {}, {}};
        sabor.prodSubgrupo.base = BaseDtoFields{idSubgrupo, {}, {}, {}};
        sabor.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        // Keeps what the service returned, the saved product, since the composition rows of both
        // sides refer to these flavours.
        sabores << std::make_shared<const ProdutoDto>(s.servicos.produtos->saveOrUpdate(sabor));
    }
    const QByteArray foto = fotoDe(2 * 1024 * 1024);
    ProdutoRepositoryLocal produtos;
    ProdFotoRepositoryLocal fotos;
    ProdComplementoRepositoryLocal complementos;
    ProdComplementoItemRepositoryLocal complementoItens;
    // The function holds a reference to produtos, which is declared earlier and so outlives this
    // repository.
    ProdComposicaoItemRepositoryLocal itens([&produtos](const QStringList& i) { return produtos.getByIds(i); });
    int n = 0;
    using Clock = std::chrono::steady_clock;
    double salvar = 0, plano = 0;
    for (auto _ : state) {
        // The form as the operator leaves it; only the save is timed.
        state.PauseTiming();
        // A form of its own for each pass, so that every save creates a new product instead of
        // changing the last one.
        ProdutoCadastroController c(s.servicos, s.ambiente());
        c.load();
        auto p = c.produto();
        p->setDescricao(QStringLiteral("Pizza %1").arg(++n));
        p->setMultissaborHabilitado(true);
        QList<ProdComposicaoItemDto> itensPizza;
        for (const auto& sabor : sabores) {
            ProdComposicaoItemDto item;
            item.base = BaseDtoFields();
            item.produtoItem = sabor;
            item.qtd = 1;
            itensPizza << item;
        }
        p->multissabor()->setProdutosComposicao(itensPizza);
        for (int i = 0; i < 5; ++i) c.adicionarFoto(foto);
        state.ResumeTiming();
        const auto inicio = Clock::now();
        c.save();
        const auto meio = Clock::now();
        {
            // Held until after the COMMIT, because the statements below go straight to the handle
            // and other users of this lock must not write in the middle of their transaction.
            auto guard = db->lock();
            sqlite3* handle = db->handle();
                // IMMEDIATE takes SQLite's write lock at once, before the next product code is
                // read, so no other connection can write between that read and the insert.
                sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                ProdutoDto p = ProdutoDto::novo();
                // The rows bypass the services, so their ids and creation times are set by hand.
                // The id has to exist before the photos and flavours, which store it as their link
                // to the product.
                p.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                p.descricao = QStringLiteral("Pizza plana %1").arg(n);
                p.prodUnidade = sabores.first()->prodUnidade;
                p.prodGrupo = sabores.first()->prodGrupo;
                p.prodSubgrupo = sabores.first()->prodSubgrupo;
                p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
                p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
                p.multissabor = ProdMultissaborDto();
                p.codigoProduto = proximoCodigoProduto(handle);
                // The column values come from the repository's own toMap, so the plain row follows
                // the same mapping as the application's.
                inserirLinha(handle, produtos.getTableName(), produtos.toMap(p));
                for (int i = 0; i < 5; ++i) {
                    ProdFotoDto f;
                    f.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                    f.idProduto = p.base->id;
                    // Only the first of the five photos is the main one.
                    f.principal = i == 0;
                    f.foto = foto;
                    inserirLinha(handle, fotos.getTableName(), fotos.toMap(f));
                }
                for (int g = 0; g < 20; ++g) {
                    ProdComplementoDto grupo;
                    grupo.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                    grupo.idProdSubgrupo = idSubgrupo;
                    grupo.nome = QStringLiteral("Plano %1 %2").arg(n).arg(g);
                    inserirLinha(handle, complementos.getTableName(), complementos.toMap(grupo));
                    ProdComplementoItemDto item;
                    item.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                    // Ties the item to the group inserted just above, whose id was generated in
                    // this same turn of the loop.
                    item.idProdComplemento = grupo.base->id;
                    item.descricao = QStringLiteral("Item");
                    item.preco = 1;
                    inserirLinha(handle, complementoItens.getTableName(), complementoItens.toMap(item));
                }
                for (const auto& sabor : sabores) {
                    ProdComposicaoItemDto item;
                    item.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                    item.idProdutoComposto = p.base->id;
                    item.produtoItem = sabor;
                    item.qtd = 1;
                    inserirLinha(handle, itens.getTableName(), itens.toMap(item));
                }
                sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        }
        const auto fim = Clock::now();
        const double t = std::chrono::duration<double>(meio - inicio).count();
        salvar += t;
        // Includes building the DTOs and their maps as well as the SQL, since all of it lies
        // between the two readings.
        plano += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(t);
    }
    state.counters["plain_ms"] = plano * 1e3 / double(state.iterations());
    // Total over total, so slow passes weigh more: 0.9 s of saves over 0.6 s of plain writes gives
    // 1.5.
    state.counters["ratio"] = plano > 0 ? salvar / plano : 0;
}
BENCHMARK(BM_ProdutoCadastroSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ProdutoCadastroCodigoBarras(benchmark::State& state) {
    BenchDatabase database;
    ProdutoCadastroServicosLocais s;
    auto db = SQFLiteHelper().getDb();
    const int quantidade = int(state.range(0));
    const SqlRow ids = db->rawQuery("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first();
    const QString un = db->rawQuery("SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN'").first().first().toString();
    // All the rows go in within one transaction, which spares a commit for each of the 10,000
    // inserts.
    db->transaction([&](Transaction& t) {
        for (int i = 0; i < quantidade; ++i) {
            const QString id = QStringLiteral("p%1").arg(i);
            t.execute("INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, id_prod_grupo, "
                      "id_prod_subgrupo, origem_mercadoria, codigo_produto) VALUES (?, datetime('now'), ?, ?, ?, ?, 0, ?)",
                      {id, QStringLiteral("Produto %1").arg(i), un, ids["id_prod_grupo"], ids["id_prod_subgrupo"], i + 1});
            // The number is padded with zeros to ten digits, so product 42 gets 7890000000042, a
            // code of 13 digits like the one being checked.
            t.execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, id_produto, codigo_barra) "
                      "VALUES (?, datetime('now'), ?, ?)",
                      {QStringLiteral("cb%1").arg(i), id, QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0'))});
        }
    });
    ProdutoCadastroController c(s.servicos, s.ambiente());
    c.load();
    // Starts with 799 while every stored code starts with 789, so both the form's check and the
    // plain SELECT look for a code that isn't there.
    const QString livre = QStringLiteral("7999999999999");
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            c.validarCodigoBarras(livre);
            c.adicionarCodigoBarras(livre);
            // Takes the code out of the form again, so that the next run starts from the same
            // state and doesn't find it already added.
            c.removerCodigoBarras(c.produto()->codigosBarras().last());
        },
        [&](sqlite3* handle) {
            sqlite3_stmt* stmt = nullptr;
            // Prepared, run and finalized on each call, so the plain side carries the cost of
            // compiling the SQL as well as that of the lookup.
            sqlite3_prepare_v2(handle, "SELECT id_produto FROM prod_cod_barras WHERE codigo_barra = ? AND data_hora_deletado IS NULL",
                               -1, &stmt, nullptr);
            const QByteArray codigo = livre.toUtf8();
            sqlite3_bind_text(stmt, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
        });
    state.counters["barcodes"] = quantidade;
}
// No fixed number of iterations: the library repeats the check until the time is steady enough to
// report, which is why a run must leave the form as it found it.
BENCHMARK(BM_ProdutoCadastroCodigoBarras)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Draws a colour pattern and encodes it as JPEG. The seed shifts red and blue, so the seven photos
// differ: the first pixel is (0, 0, 0) with seed 0 and (3, 0, 3) with seed 3.
QByteArray fotoGrande(int semente) {
    QImage imagem(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < imagem.height(); ++y) {
        // RGB32 stores each pixel in 32 bits, the size of a QRgb, so a line can be written as an
        // array without a setPixel call per point.
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = 0; x < imagem.width(); ++x) linha[x] = qRgb((x + semente) & 0xff, (y * 3) & 0xff, ((x ^ y) + semente) & 0xff);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG", 90);
    return jpeg;
}

void BM_ProdutoCadastroFotos(benchmark::State& state) {
    QList<QByteArray> fotos;
    // Encoded before the loop, so the cost of making the JPEGs stays out of both times.
    for (int i = 0; i < 7; ++i) fotos << fotoGrande(i);
    using Clock = std::chrono::steady_clock;
    double app = 0, plano = 0;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        // On a worker, as the picker reduces them.
        QtConcurrent::run([&] {
            for (const QByteArray& f : fotos) benchmark::DoNotOptimize(CropImageStore::comprimir(f, EnumCropImage::livre));
        }).waitForFinished();
        const auto meio = Clock::now();
        // The reference goes to a worker as well, so both sides bear the cost of handing over the
        // work. Waiting for the end is also what keeps fotos valid, as the function only refers to
        // it.
        QtConcurrent::run([&] {
            for (const QByteArray& f : fotos) {
                QImage img = QImage::fromData(f);
                // 4000 x 3000 and 600 x 450 are both 4:3, so keeping the proportion still gives
                // the full 600 x 450.
                img = img.scaled(600, 450, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                QByteArray png;
                QBuffer b(&png);
                b.open(QIODevice::WriteOnly);
                // PNG loses nothing, so the 50 changes how hard the data is compressed, not the
                // picture.
                img.save(&b, "PNG", 50);
                benchmark::DoNotOptimize(png);
            }
        }).waitForFinished();
        const auto fim = Clock::now();
        const double s = std::chrono::duration<double>(meio - inicio).count();
        app += s;
        plano += std::chrono::duration<double>(fim - meio).count();
        // Only the application's part is the iteration's time; the plain loop shows up in plain_ms
        // and the ratio.
        state.SetIterationTime(s);
    }
    state.counters["plain_ms"] = plano * 1e3 / double(state.iterations());
    state.counters["ratio"] = plano > 0 ? app / plano : 0;
}
BENCHMARK(BM_ProdutoCadastroFotos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
