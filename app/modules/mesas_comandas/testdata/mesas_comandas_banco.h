/*
 * Inserts tables, tabs, sales with their sessions, and payment orders as raw rows, without going
 * through the services. Times are minutes from one fixed instant, so results do not depend on the
 * clock. A session points to its sale, table and tab by id, and a test picks ids that match
 * between calls.
 */
#pragma once

#include <QDateTime>

#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"

// The rows behind the cards, written straight into a real file: a test names only what its
// cards show.
namespace MesasComandasBanco {

// Counts from 10:00 on 2 January 2026: 0 gives 2026-01-02T10:00:00.000 and 90 gives 11:30 the same
// day. Negative minutes fall before it.
inline QString quando(int minutos) {
    return QDateTime(QDate(2026, 1, 2), QTime(10, 0)).addSecs(minutos * 60).toString(Qt::ISODateWithMs);
}

inline void mesa(SqliteDatabase& db, const QString& id, int numero, bool bloqueada = false, bool deletada = false) {
    ColumnMap valores{{"id_mesa_config", id}, {"numero", numero}, {"bloqueada", bloqueada ? 1 : 0}, {"versao", 3}};
    // A deleted table is still a row, told apart only by this timestamp; without the flag the
    // column is left out of the insert.
    if (deletada) valores.insert(QStringLiteral("data_hora_deletado"), quando(0));
    VendaBancoFixture::inserir(db, QStringLiteral("mesa_config"), valores);
}

inline void comanda(SqliteDatabase& db, const QString& id, int numero, bool deletada = false) {
    ColumnMap valores{{"id_comanda_config", id}, {"numero", numero}};
    if (deletada) valores.insert(QStringLiteral("data_hora_deletado"), quando(0));
    VendaBancoFixture::inserir(db, QStringLiteral("comanda_config"), valores);
}

// What a test may vary in one sale and its session. A null QString in the ids, the note or the
// location leaves that column out, while an empty but non-null one is written as empty text.
struct Servico {
    QString idMesa;
    QString idComanda;
    QString identificador;
    bool finalizada = false;
    bool emFechamento = false;
    double valorPago = 0;
    QString observacao;
    QString localizacao;
    // Offset of the opening in minutes, as quando() takes it; used for both the sale and its
    // session.
    int aberturaMin = 0;
};

// An open (or finished) table-service sale with its session "a-<id>".
inline void servico(SqliteDatabase& db, const QString& idVenda, const Servico& s) {
    ColumnMap venda{{"id_venda", idVenda}, {"tipo_venda", 3}, {"valor_pago", s.valorPago}, {"versao", 5},
                    {"data_hora_criado", quando(s.aberturaMin)}};
    if (!s.observacao.isNull()) venda.insert(QStringLiteral("observacao"), s.observacao);
    // Finished half an hour after opening: aberturaMin 15 gives an opening at 10:15 and a finish
    // at 10:45.
    if (s.finalizada) venda.insert(QStringLiteral("data_hora_finalizada"), quando(s.aberturaMin + 30));
    VendaBancoFixture::inserir(db, QStringLiteral("venda"), venda);
    // The session's id derives from the sale's, so sale "v1" gets session "a-v1" and a test can
    // name it without a lookup.
    ColumnMap atendimento{{"id_venda_atendimento", QStringLiteral("a-") + idVenda}, {"id_venda", idVenda},
                          {"identificador", s.identificador}, {"em_fechamento", s.emFechamento ? 1 : 0},
                          {"versao", 2}, {"data_hora_criado", quando(s.aberturaMin)}};
    if (!s.idMesa.isNull()) atendimento.insert(QStringLiteral("id_mesa_config"), s.idMesa);
    if (!s.idComanda.isNull()) atendimento.insert(QStringLiteral("id_comanda_config"), s.idComanda);
    if (!s.localizacao.isNull()) atendimento.insert(QStringLiteral("localizacao"), s.localizacao);
    VendaBancoFixture::inserir(db, QStringLiteral("venda_atendimento"), atendimento);
}

// Status 0 pending, 1 finished, 2 cancelled, 3 imported.
inline void ordem(SqliteDatabase& db, const QString& id, const QString& idVenda, int idOrdem, int status, int criadoMin) {
    // The row's own id is distinct from idOrdem, the number of the payment order. The terminal's
    // name is built from the row id: "1" gives "Caixa 1".
    VendaBancoFixture::inserir(db, QStringLiteral("venda_ordem_pagamento"),
                               {{"id_venda_ordem_pagamento", id}, {"id_venda", idVenda}, {"id_ordem_pagamento", idOrdem},
                                {"status", status}, {"nome_pos", QStringLiteral("Caixa ") + id},
                                {"data_hora_criado", quando(criadoMin)}});
}

}  // namespace MesasComandasBanco
