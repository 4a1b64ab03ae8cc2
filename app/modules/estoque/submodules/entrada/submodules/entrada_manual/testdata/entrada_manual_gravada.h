/*
 * Seeds a test database with one stored manual entry and reads back what a later step, such as its
 * deletion, left there. The base class passed as template argument supplies the database through
 * `db()` and the counting query through `count()`. `gravarEntrada` comes first; the readers then
 * query the same database for a product's stock, for later adjustments and for soft-deleted rows.
 */
#pragma once

#include <QStringList>
#include <memory>

#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"

// A stored manual entry of two lines, of 5 and 2 units of two products, which moved their
// stock by adjustments of +5 and +2 from two devices, and a third product in kilos.
template <typename Base>
class EntradaManualGravada : public Base {
protected:
    void gravarEntrada() {
        const auto db = this->db();
        db->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // Incremented before use: p1 gets code 901 and p2 gets 902.
        int codigo = 900;
        for (const char* id : {"p1", "p2"})
            inserirLinhaMinima(*db, QStringLiteral("produto"),
                               {{QStringLiteral("id_produto"), QString::fromLatin1(id)},
                                {QStringLiteral("descricao"), QString::fromLatin1(id)},
                                {QStringLiteral("codigo_produto"), ++codigo}});
        db->execute(QStringLiteral("INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj) "
                                   "VALUES ('f1', 'Sul Ltda', 'Sul', '11444777000161')"));
        db->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        db->execute(QStringLiteral("INSERT INTO entrada (id_entrada, data_hora_criado, id_fornecedor, tipo_entrada, data_hora) "
                                   "VALUES ('e1', '2026-12-01T09:00:00.000', 'f1', 1, '2026-12-01T09:00:00.000')"));
        // Writes a line and its stock adjustment together. The first call stores line i1 with
        // quantity 5, cost 2 and total 10, and adjustment "a-i1" of +5 from device d1. The "a-"
        // prefix is what `reversoes` uses to leave these rows out.
        const auto linha = [&](const char* id, const char* produto, double quantidade, const char* dispositivo) {
            db->execute(QStringLiteral("INSERT INTO entrada_item (id_entrada_item, data_hora_criado, quantidade, preco_custo, "
                                       "preco_custo_total, id_produto, id_entrada) VALUES (?, '2026-12-01T09:00:00.000', ?, 2, ?, ?, 'e1')"),
                        {id, quantidade, quantidade * 2, produto});
            db->execute(QStringLiteral("INSERT INTO prod_ajuste_estoque (id_prod_ajuste_estoque, data_hora_criado, id_produto, "
                                       "id_dispositivo, qtd_ajuste, id_entrada) VALUES (?, '2026-12-01T09:00:00.000', ?, ?, ?, 'e1')"),
                        {QStringLiteral("a-") + QString::fromLatin1(id), produto, dispositivo, quantidade});
        };
        linha("i1", "p1", 5, "d1");
        linha("i2", "p2", 2, "d2");
    }
    double estoque(const char* produto) {
        // The product must exist: a query without rows has no first row to take.
        return this->db()->rawQuery(QStringLiteral("SELECT IFNULL(qtd_estoque, 0) FROM produto WHERE id_produto = ?"), {produto}).first().first().toDouble();
    }
    // The adjustments written after the entry's own, as "product device quantity entry".
    QStringList reversoes() {
        QStringList lista;
        // Ordered by rowid, so the list follows the order of insertion. A row of -5 for p1 from d1
        // reads "p1 d1 -5 e1".
        for (const SqlRow& row : this->db()->rawQuery(QStringLiteral(
                 "SELECT id_produto, id_dispositivo, qtd_ajuste, id_entrada FROM prod_ajuste_estoque "
                 "WHERE id_prod_ajuste_estoque NOT LIKE 'a-%' ORDER BY rowid")))
            lista << QStringLiteral("%1 %2 %3 %4").arg(row.value(QStringLiteral("id_produto")).toString(),
                                                      row.value(QStringLiteral("id_dispositivo")).toString(),
                                                      row.value(QStringLiteral("qtd_ajuste")).toString(),
                                                      row.value(QStringLiteral("id_entrada")).toString());
        return lista;
    }
    qint64 apagadas(const char* tabela) {
        // A table name cannot be a bound parameter, so it is put into the text.
        return this->count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE data_hora_deletado IS NOT NULL").arg(QString::fromLatin1(tabela)));
    }

    std::shared_ptr<EntradaRepositoryLocal> entradas = std::make_shared<EntradaRepositoryLocal>();
};
