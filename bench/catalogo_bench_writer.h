/*
 * Fills a benchmark's database with a synthetic catalogue whose size and mix are set by the fields
 * of an aggregate, so a caller names just the options it needs and calls escrever. That call takes
 * the shared connection, looks up the group and unit that the products will share, then steps
 * three prepared inserts through the raw SQLite handle under the connection's lock. Triggers and
 * statistics follow once the rows are committed. The static helpers turn SQLite errors into
 * exceptions, so a failed insert stops the benchmark instead of leaving it to time fewer rows.
 */
#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqflite_helper.h"

// A shop's catalogue written into the shared connection's file with plain prepared statements
// in one transaction, before the trigger set exists (as a file that grew over years holds its
// rows), then the trigger set and the planner's statistics. Every product has the barcode
// 7890000000000 + its number (from 1), in the first group, subgroup and the unit "UN".
struct CatalogoBenchWriter {
    // With 0 no product is written, yet the trigger set and the statistics still go in.
    int produtos = 0;
    // The description of product number i.
    std::function<QString(int)> descricao = [](int i) { return QStringLiteral("Produto %1").arg(i); };
    // Every n-th product also has the barcode 2000000000000 + its number (0: none has).
    int cadaSegundoCodigo = 0;
    // Products 1..n take the label-scale codes 1.., the last of them 999999.
    int codigosBalanca = 0;
    // Every n-th product is sold in the online catalogue at a price of its own (0: none is).
    int cadaPrecoCatalogo = 0;

    // ids follows insertion order, so ids[0] is product number 1. codigos counts barcodes, not
    // products: 50,000 products with cadaSegundoCodigo = 6 give 50,000 + 8,333 = 58,333.
    struct Escrito {
        QStringList ids;
        int codigos = 0;
    };

    Escrito escrever() const {
        auto db = SQFLiteHelper().getDb();
        // first() needs a row, so the schema must already hold at least one subgroup when this
        // runs.
        const SqlRow grupo = db->rawQuery("SELECT id_prod_grupo, id_prod_subgrupo, "
                                          "(SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN') AS u "
                                          "FROM prod_subgrupo LIMIT 1").first();
        Escrito escrito;
        {
            // The guard spans the whole use of the raw handle and ends with this block, before the
            // batch goes through db again.
            auto guard = db->lock();
            sqlite3* h = db->handle();
            // Without an explicit transaction SQLite would commit after every insert, which is far
            // slower for tens of thousands of rows.
            executar(h, "BEGIN");
            sqlite3_stmt* produto = preparar(
                h, "INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, id_prod_subgrupo, "
                   "id_prod_grupo, preco_venda, qtd_estoque, origem_mercadoria, codigo_produto, "
                   "codigo_produto_balanca_etiquetadora, codigo_produto_balanca_etiquetadora_habilitado, "
                   "vendido_no_catalogo, cst_icms) "
                   "VALUES (?, '2025-01-01T10:00:00.000', ?, ?, ?, ?, 9.9, 10, 0, ?, ?, ?, ?, '102')");
            sqlite3_stmt* barras = preparar(h, "INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, "
                                               "codigo_barra, id_produto) VALUES (?, '2025-01-01T10:00:00.000', ?, ?)");
            sqlite3_stmt* preco = preparar(
                h, "INSERT INTO prod_preco_plataforma (id_prod_preco_plataforma, data_hora_criado, plataforma_venda, "
                   "preco_venda, id_produto) VALUES (?, '2025-01-01T10:00:00.000', 0, 8.5, ?)");
            // These three buffers outlive every step of the loop, which is what lets them be bound
            // below as SQLITE_STATIC, without a copy.
            const QByteArray u = grupo["u"].toString().toUtf8();
            const QByteArray s = grupo["id_prod_subgrupo"].toString().toUtf8();
            const QByteArray g = grupo["id_prod_grupo"].toString().toUtf8();
            // Writes one barcode row for a product. Its buffers die on return while the statement
            // keeps its bindings, hence SQLITE_TRANSIENT, which makes SQLite take a copy.
            const auto codigo = [&](const QByteArray& id, qint64 numero) {
                const QByteArray texto = QByteArray::number(numero);
                const QByteArray idBarras = Uuid::v1().toUtf8();
                sqlite3_bind_text(barras, 1, idBarras.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(barras, 2, texto.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(barras, 3, id.constData(), -1, SQLITE_TRANSIENT);
                passo(barras);
                ++escrito.codigos;
            };
            for (int i = 1; i <= produtos; ++i) {
                const QByteArray id = Uuid::v1().toUtf8();
                const QByteArray texto = descricao(i).toUtf8();
                // With codigosBalanca = 3, products 1 and 2 get codes 1 and 2, product 3 gets
                // 999999 and product 4 onwards get none.
                const bool balanca = i <= codigosBalanca;
                // The test for a positive step comes first because a remainder by 0 is undefined.
                const bool catalogo = cadaPrecoCatalogo > 0 && i % cadaPrecoCatalogo == 0;
                sqlite3_bind_text(produto, 1, id.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(produto, 2, texto.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(produto, 3, u.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_text(produto, 4, s.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_text(produto, 5, g.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_int(produto, 6, i);
                if (balanca)
                    sqlite3_bind_int(produto, 7, i == codigosBalanca ? 999999 : i);
                else
                    sqlite3_bind_null(produto, 7);
                // Bindings survive sqlite3_reset, so the null above must be bound explicitly:
                // otherwise each product past the last scale code would repeat 999999.
                sqlite3_bind_int(produto, 8, balanca ? 1 : 0);
                sqlite3_bind_int(produto, 9, catalogo ? 1 : 0);
                passo(produto);
                codigo(id, 7890000000000LL + i);
                if (cadaSegundoCodigo > 0 && i % cadaSegundoCodigo == 0) codigo(id, 2000000000000LL + i);
                if (catalogo) {
                    const QByteArray idPreco = Uuid::v1().toUtf8();
                    sqlite3_bind_text(preco, 1, idPreco.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_text(preco, 2, id.constData(), -1, SQLITE_TRANSIENT);
                    passo(preco);
                }
                escrito.ids.append(QString::fromUtf8(id));
            }
            sqlite3_finalize(produto);
            sqlite3_finalize(barras);
            sqlite3_finalize(preco);
            executar(h, "COMMIT");
        }
        // Created after the commit, so no trigger fires for the rows above and the stock stays at
        // the 10 each insert gave.
        Batch triggers;
        SQFLiteHelper::habilitarTriggers(triggers);
        db->commit(triggers);
        // Runs last so that the statistics describe the filled tables.
        db->execute("ANALYZE");
        return escrito;
    }

    // Runs SQL that needs no parameters and throws with SQLite's message and the statement's text.
    // The message is copied first because sqlite3_free releases it.
    static void executar(sqlite3* db, const char* sql) {
        char* erro = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
            const std::string texto = erro ? erro : "";
            sqlite3_free(erro);
            throw std::runtime_error(texto + " in " + sql);
        }
    }

private:
    // The caller owns the returned statement and must finalize it.
    static sqlite3_stmt* preparar(sqlite3* db, const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in " + sql);
        return statement;
    }

    // A row the catalogue cannot hold is a broken benchmark, never a smaller catalogue.
    static void passo(sqlite3_stmt* statement) {
        // An insert returns no rows, so SQLITE_DONE is its one successful result. The reset then
        // readies the statement for the next row.
        if (sqlite3_step(statement) != SQLITE_DONE)
            throw std::runtime_error(std::string(sqlite3_errmsg(sqlite3_db_handle(statement))));
        sqlite3_reset(statement);
    }
};
