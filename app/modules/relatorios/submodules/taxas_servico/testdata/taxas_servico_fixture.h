/*
 * Writes database rows for the report's tests, filling the columns a test leaves unstated with
 * defaults. The rows are tied together by the ids the test passes: a sale's id is repeated in its
 * service and fee rows. Tables, tabs and fee definitions are added on first use, so several sales
 * can share one. Flags for deleted rows become deletion times, the form the report's query checks.
 */
#pragma once

#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"

// The rows of the service fees report: sales served at a table or on a tab, their service rows
// and the fees charged on them, each written with what a test states.
namespace taxas_servico_fixture {

struct Venda {
    // None: still open.
    QDateTime finalizada;
    bool cancelada = false;
    // The deletion time is copied from finalizada, so a deleted sale needs finalizada set as well.
    bool apagada = false;
    int codigo = 1;
};

// A finished sale is also created at its finishing time; an open one is created on 1 January 2026
// and gets a null finishing time. The device code is fixed at 1, so codigo 245 reads as 001.245 in
// the report.
inline void venda(SqliteDatabase& db, const QString& id, const Venda& v) {
    VendaBancoFixture::inserir(db, QStringLiteral("venda"),
                               {{"id_venda", id}, {"codigo_venda", v.codigo}, {"codigo_dispositivo", 1},
                                {"cancelada_pelo_usuario", v.cancelada ? 1 : 0},
                                {"data_hora_criado", BaseDtoTime::toColumn(v.finalizada.isValid() ? v.finalizada : QDateTime(QDate(2026, 1, 1), QTime()))},
                                {"data_hora_finalizada", v.finalizada.isValid() ? BaseDtoTime::toColumn(v.finalizada) : QVariant()},
                                {"data_hora_deletado", v.apagada ? BaseDtoTime::toColumn(v.finalizada) : QVariant()}});
}

struct Atendimento {
    QDateTime criado;
    // The ids of the table and the tab; left empty, they are stored as null, and with both empty
    // the service names neither.
    QString mesa{};
    QString comanda{};
    QString identificador{};
    bool apagado = false;
};

inline void atendimento(SqliteDatabase& db, const QString& id, const QString& idVenda, const Atendimento& a) {
    // A table or tab is inserted only if its id is not there yet, so two sales may both name
    // "m12". Its number is the row count plus one: the first table gets 1 and the next 2, whatever
    // the id says. The report shows identificador, not this number.
    for (const auto& [tabela, config] : {std::pair{QStringLiteral("mesa_config"), a.mesa}, std::pair{QStringLiteral("comanda_config"), a.comanda}})
        if (!config.isEmpty() &&
            db.rawQuery(QStringLiteral("SELECT 1 FROM %1 WHERE id_%1 = ?").arg(tabela), {config}).isEmpty())
            VendaBancoFixture::inserir(
                db, tabela,
                {{QStringLiteral("id_") + tabela, config},
                 {"numero", db.rawQuery(QStringLiteral("SELECT COUNT(*) + 1 AS n FROM %1").arg(tabela)).first().value("n")}});
    VendaBancoFixture::inserir(db, QStringLiteral("venda_atendimento"),
                               {{"id_venda_atendimento", id}, {"id_venda", idVenda},
                                {"id_mesa_config", a.mesa.isEmpty() ? QVariant() : QVariant(a.mesa)},
                                {"id_comanda_config", a.comanda.isEmpty() ? QVariant() : QVariant(a.comanda)},
                                {"identificador", a.identificador}, {"data_hora_criado", BaseDtoTime::toColumn(a.criado)},
                                {"data_hora_deletado", a.apagado ? BaseDtoTime::toColumn(a.criado) : QVariant()}});
}

struct Taxa {
    QString idTaxa;
    QString nome;
    // Stored as given, never computed from tipo and valor, so a test may pair a rate of 10 with
    // any total.
    double total = 0;
    // Percentage (1) or fixed value (2), and the rate or the value.
    int tipo = 1;
    double valor = 10;
    bool selecionada = true;
    bool apagada = false;
    // A fixed time, so fees of one sale tie on it unless a test sets another, and the report then
    // falls back on the order of insertion.
    QDateTime criada = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
};

// The fee's definition is written only the first time its id appears; later calls leave it as it
// was. The charged row carries its own name, type and value, and those are what the report reads.
inline void taxa(SqliteDatabase& db, const QString& id, const QString& idVenda, const Taxa& t) {
    if (db.rawQuery(QStringLiteral("SELECT 1 FROM taxa_servico WHERE id_taxa_servico = ?"), {t.idTaxa}).isEmpty())
        VendaBancoFixture::inserir(db, QStringLiteral("taxa_servico"),
                                   {{"id_taxa_servico", t.idTaxa}, {"nome", t.nome}, {"tipo", t.tipo}, {"valor", t.valor}});
    VendaBancoFixture::inserir(db, QStringLiteral("venda_taxa_servico"),
                               {{"id_venda_taxa_servico", id}, {"id_venda", idVenda}, {"id_taxa_servico", t.idTaxa},
                                {"nome", t.nome}, {"tipo", t.tipo}, {"valor", t.valor}, {"valor_total", t.total},
                                {"selecionada", t.selecionada ? 1 : 0}, {"data_hora_criado", BaseDtoTime::toColumn(t.criada)},
                                {"data_hora_deletado", t.apagada ? BaseDtoTime::toColumn(t.criada) : QVariant()}});
}

}  // namespace taxas_servico_fixture
