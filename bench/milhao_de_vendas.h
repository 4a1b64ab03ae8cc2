#pragma once

#include <sqlite3.h>

#include <QScopeGuard>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "bench/bench_database.h"
#include "bench/shared_fixture.h"

// 1,000,000 finished sales, one every 31 seconds back from now (about a year), each with one
// payment and a tenth of them cancelled, a third served at a table (one table session each) and
// nine in ten with an authorised NFC-e holding its sent and returned XML (as a shop that issues
// them keeps them), inserted with the C API in one transaction once per run.
// Their ids are version-1 UUIDs of their own moments, as the application makes them, so a
// shop's consecutive sales lie as far apart in every index keyed by their ids as in a real file.
// They go in oldest first, as a shop writes them; the page cache is made large enough while they
// go in for the scattered id indexes to stay in memory, and is put back afterwards, so building
// the file takes no longer than with ids that follow each other.
class MilhaoDeVendas {
public:
    static constexpr int vendas = 1000000;
    static MilhaoDeVendas& get() { return SharedFixture::get<MilhaoDeVendas>(); }
    // `sem` leaves nota_fiscal empty and every sale without a document: for a benchmark that
    // copies the file whole, where the documents would be most of each copy, and whose figures
    // were taken before the file held them.
    enum class Documentos { com, sem };
    explicit MilhaoDeVendas(Documentos documentos = Documentos::com) {
        auto db = SQFLiteHelper().getDb();
        auto guard = db->lock();
        sqlite3* h = db->handle();
        // The connection's own cache comes back however the build ends, so the benchmarks that
        // follow read the file as the application would.
        const qint64 paginasAnteriores =
            db->rawQuery(QStringLiteral("PRAGMA cache_size")).value(0).value(QStringLiteral("cache_size")).toLongLong();
        const QByteArray cacheAnterior = "PRAGMA cache_size = " + QByteArray::number(paginasAnteriores);
        const auto cacheDeVolta = qScopeGuard([&] {
            sqlite3_exec(h, cacheAnterior.constData(), nullptr, nullptr, nullptr);
            sqlite3_db_release_memory(h);
        });
        sqlite3_exec(h, "PRAGMA cache_size = -524288", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* venda = nullptr;
        sqlite3_stmt* pagamento = nullptr;
        sqlite3_stmt* sessao = nullptr;
        sqlite3_stmt* nota = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO venda (id_venda, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao, "
                           "codigo_venda, codigo_dispositivo, id_dispositivo, data_hora_finalizada, cancelada_pelo_usuario, "
                           "valor_total_bruto_itens, valor_total_complementos_itens, valor_total_desconto_reais_itens, "
                           "valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                           "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
                           "valor_total, valor_pago, valor_troco, nome_cliente, tipo_venda, id_nota_fiscal) VALUES (?1, ?2, ?3, "
                           "?2, ?4, 1, 'bench', ?2, ?5, ?6, 0, 0, ?6, 0, 0, 0, ?6, 0, ?6, ?6, 0, ?7, 0, ?8)",
                           -1, &venda, nullptr);
        sqlite3_prepare_v2(h,
                           "INSERT INTO venda_forma_pagamento (id_venda_forma_pagamento, data_hora_criado, "
                           "data_hora_deletado, id_venda, id_dispositivo, forma_pagamento, valor, valor_venda) "
                           "VALUES (?1, ?2, ?3, ?4, 'bench', ?5, ?6, ?6)",
                           -1, &pagamento, nullptr);
        sqlite3_prepare_v2(h,
                           "INSERT INTO venda_atendimento (id_venda_atendimento, data_hora_criado, id_venda, identificador) "
                           "VALUES (?1, ?2, ?3, ?4)",
                           -1, &sessao, nullptr);
        sqlite3_prepare_v2(h,
                           "INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, data_hora_ultima_alteracao, modelo, "
                           "is_ambiente_producao, chave_acesso, serie, numero, data_hora_emissao, cnf, valor_total, "
                           "xml_enviado_autorizacao, xml_retornado_autorizacao, protocolo_autorizacao, situacao, "
                           "is_offline, is_pendente, is_arquivada, id_dispositivo) VALUES (?1, ?2, ?2, '65', 1, ?3, 1, ?4, "
                           "?2, '12345678', ?5, ?6, ?7, 135260000000001, 1, 0, 0, 0, 'bench')",
                           -1, &nota, nullptr);
        // A refused row would leave the file smaller than the benchmarks that read it report.
        const auto inserir = [h](sqlite3_stmt* stmt) {
            if (sqlite3_step(stmt) != SQLITE_DONE)
                throw std::runtime_error(std::string("million sales: ") + sqlite3_errmsg(h));
            sqlite3_reset(stmt);
        };
        // The sizes of a signed one-item NFC-e and of its authorisation.
        const QByteArray xmlEnviado(5000, 'x');
        const QByteArray xmlRetornado(1200, 'y');
        for (int i = vendas - 1; i >= 0; --i) {
            const QDateTime momento = agora.addSecs(-31LL * i);
            const quint64 relogio = Uuid::momento(momento);
            const QByteArray id = Uuid::v1(relogio, kSequencia, kNo).toLatin1();
            const QByteArray quando = BaseDtoTime::toIso(momento).toUtf8();
            const bool cancelada = i % 10 == 9;
            const QByteArray cliente = QByteArray("Cliente ") + QByteArray::number(i % 5000);
            const double valor = 10 + i % 90;
            sqlite3_bind_text(venda, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(venda, 2, quando.constData(), -1, SQLITE_TRANSIENT);
            if (cancelada)
                sqlite3_bind_text(venda, 3, quando.constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(venda, 3);
            sqlite3_bind_int(venda, 4, i + 1);
            sqlite3_bind_int(venda, 5, cancelada ? 1 : 0);
            sqlite3_bind_double(venda, 6, valor);
            sqlite3_bind_text(venda, 7, cliente.constData(), -1, SQLITE_TRANSIENT);
            // The document goes in before its sale, which refers to it.
            if (documentos == Documentos::com && i % 10 != 8) {
                const QByteArray idNota = Uuid::v1(relogio + 3, kSequencia, kNo).toLatin1();
                const QByteArray chave = "3526" + QByteArray::number(i).rightJustified(40, '0');
                sqlite3_bind_text(nota, 1, idNota.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(nota, 2, quando.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(nota, 3, chave.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(nota, 4, i + 1);
                sqlite3_bind_double(nota, 5, valor);
                sqlite3_bind_blob(nota, 6, xmlEnviado.constData(), int(xmlEnviado.size()), SQLITE_STATIC);
                sqlite3_bind_blob(nota, 7, xmlRetornado.constData(), int(xmlRetornado.size()), SQLITE_STATIC);
                inserir(nota);
                sqlite3_bind_text(venda, 8, idNota.constData(), -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(venda, 8);
            }
            inserir(venda);
            const QByteArray idPagamento = Uuid::v1(relogio + 1, kSequencia, kNo).toLatin1();
            sqlite3_bind_text(pagamento, 1, idPagamento.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(pagamento, 2, quando.constData(), -1, SQLITE_TRANSIENT);
            if (cancelada)
                sqlite3_bind_text(pagamento, 3, quando.constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(pagamento, 3);
            sqlite3_bind_text(pagamento, 4, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(pagamento, 5, EnumFormaPagamentoExtension::value(i % 2 ? EnumFormaPagamento::pix
                                                                                     : EnumFormaPagamento::dinheiro));
            sqlite3_bind_double(pagamento, 6, valor);
            inserir(pagamento);
            if (i % 3 == 0) {
                const QByteArray idSessao = Uuid::v1(relogio + 2, kSequencia, kNo).toLatin1();
                const QByteArray identificador = QByteArray("M") + QByteArray::number(i % 40);
                sqlite3_bind_text(sessao, 1, idSessao.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(sessao, 2, quando.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(sessao, 3, id.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(sessao, 4, identificador.constData(), -1, SQLITE_TRANSIENT);
                inserir(sessao);
            }
        }
        sqlite3_finalize(venda);
        sqlite3_finalize(pagamento);
        sqlite3_finalize(sessao);
        sqlite3_finalize(nota);
        if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("million sales: ") + sqlite3_errmsg(h));
        sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
        // The one transaction left a write-ahead log as large as the file; emptied now, the shared
        // disk holds the file once, as the application's own close would leave it.
        sqlite3_exec(h, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    }

    const QDateTime agora = BaseDtoTime::now();

private:
    // One device's clock sequence and node (a random node has its multicast bit set).
    static constexpr quint16 kSequencia = 0x1d2b;
    static constexpr quint64 kNo = 0x0b3c5d7e9f11ULL;
    std::unique_ptr<BenchDatabase> database_ = std::make_unique<BenchDatabase>();
};
