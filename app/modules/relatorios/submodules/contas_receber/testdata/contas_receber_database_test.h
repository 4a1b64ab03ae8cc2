/*
 * Lets a test build receivables data with one short call per row, written straight to the tables.
 * Ids are chosen by the caller or derived from the receivable's id, so later calls and
 * expectations can name the rows. Order matters: a receivable must exist before receber() settles
 * it, and a row before apagar() marks it deleted.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/testdata/app_database_test.h"

// The receivables report's tests: the application's tables on a real file, the clock on
// 1 March 2026 12:00, and rows written as the store credit writes them.
namespace contas_receber_database_test {

// Month and day count from 1 and the hour is a whole one: dia(1, 10, 9) is 10 January 2026 at
// 09:00.
inline QDateTime dia(int mes, int d, int hora = 0) { return QDateTime(QDate(2026, mes, d), QTime(hora, 0)); }

class ContasReceberDatabaseTest : public AppDatabaseTest {
protected:
    // A null name is stored as NULL, while an empty but non-null one is stored as text.
    void cliente(const QString& id, const QString& nome, const QString& fone = {}, const QString& email = {}) {
        VendaBancoFixture::inserir(*db(), QStringLiteral("cliente"),
                                   {{"id_cliente", id}, {"nome", nome.isNull() ? QVariant() : QVariant(nome)},
                                    {"fone", fone}, {"email", email}});
    }

    // The customer's address in a city of its own; `principal` marks the main one.
    void endereco(const QString& idCliente, const QString& logradouro, const QString& numero, const QString& bairro,
                  const QString& cep, const QString& cidade, const QString& uf, bool principal = true) {
        // One counter for the whole test process, so ids and city codes do not restart with each
        // test: the first call gives end-1 with code 3550301, the second end-2 with 3550302.
        static int n = 0;
        const QString id = QStringLiteral("end-%1").arg(++n);
        VendaBancoFixture::inserir(*db(), QStringLiteral("cidade"),
                                   {{"id_cidade", id}, {"descricao", cidade}, {"sigla_estado", uf}, {"codigo_cidade", 3550300 + n}});
        // The city and the address share the same id text, so id_cidade here points at the city
        // just inserted.
        VendaBancoFixture::inserir(*db(), QStringLiteral("cliente_endereco"),
                                   {{"id_cliente_endereco", id}, {"id_cliente", idCliente}, {"id_cidade", id},
                                    {"logradouro", logradouro}, {"numero", numero}, {"bairro", bairro}, {"cep", cep},
                                    {"principal", principal ? 1 : 0}, {"nome", QStringLiteral("Casa")}});
    }

    void venda(const QString& id, const QString& dispositivo) {
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                   {{"id_venda", id}, {"tipo_venda", 1}, {"id_dispositivo", dispositivo}});
    }

    // A receivable of `valor` made on `emissao`; no due date when `vencimento` is null.
    void conta(const QString& id, const QString& idCliente, double valor, const QDateTime& vencimento,
               const QDateTime& emissao = dia(1, 10, 9), const QString& idVenda = {}) {
        // An empty customer or sale id becomes NULL, meaning none, instead of an empty id that
        // matches no row.
        db()->execute("INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, tipo_conta, id_cliente, "
                      "id_venda, positiva_negativa, valor, vencimento, documento) VALUES (?, ?, 0, ?, ?, 1, ?, ?, ?)",
                      {id, BaseDtoTime::toColumn(emissao), idCliente.isEmpty() ? QVariant() : QVariant(idCliente),
                       idVenda.isEmpty() ? QVariant() : QVariant(idVenda), valor, BaseDtoTime::toColumn(vencimento),
                       QStringLiteral("doc-") + id});
    }

    // A live receipt of the whole receivable, settled on `quando` with `liquidado` received.
    void receber(const QString& idConta, const QDateTime& quando, double liquidado, const QString& id = {}) {
        // A second receipt for the same receivable needs an id of its own, or it would repeat the
        // derived one.
        const QString idRecebimento = id.isEmpty() ? QStringLiteral("r-") + idConta : id;
        // All receipts hang on one sale, made on first use on device d1. It is not the sale that
        // created the receivable: a2 was sold on d2 but received on d1, so a query taking the
        // device from the receipt's sale would wrongly list a2 under d1.
        if (db()->rawQuery("SELECT 1 FROM venda WHERE id_venda = 'recebedora'").isEmpty()) venda("recebedora", "d1");
        // Amount and net amount are both copied from the receivable, with interest and fine at
        // zero, and `quando` serves as creation and settlement date. As the values come from a
        // SELECT, an unknown idConta inserts nothing and raises no error.
        db()->execute("INSERT INTO recebimento_pagamento (id_recebimento_pagamento, data_hora_criado, id_venda, "
                      "id_conta_pagar_receber, valor, carencia, tipo_juros, juros_percentual, juros_reais, "
                      "multa_percentual, multa_reais, valor_liquido, data_liquidacao, valor_liquidado) "
                      "SELECT ?, ?, 'recebedora', id_conta_pagar_receber, valor, 0, 0, 0, 0, 0, 0, valor, ?, ? "
                      "FROM conta_pagar_receber WHERE id_conta_pagar_receber = ?",
                      {idRecebimento, BaseDtoTime::toColumn(quando), BaseDtoTime::toColumn(quando), liquidado, idConta});
    }

    // The row stays in the table with a deletion date. The table name fills both places in the
    // statement, so apagar("conta_pagar_receber", "x1") looks for id_conta_pagar_receber = 'x1';
    // this relies on the key column being named id_ plus the table.
    void apagar(const QString& tabela, const QString& id) {
        db()->execute(QStringLiteral("UPDATE %1 SET data_hora_deletado = ? WHERE id_%1 = ?").arg(tabela),
                      {BaseDtoTime::toColumn(dia(2, 1)), id});
    }

    // There is no WHERE, so every configuration row is changed; with no row in the table the call
    // has no effect.
    void juros(int tipo, double jurosPercentual, double multaPercentual, int carencia) {
        db()->execute("UPDATE financeiro_config SET tipo_juros = ?, juros_percentual = ?, multa_percentual = ?, carencia = ?",
                      {tipo, jurosPercentual, multaPercentual, carencia});
    }

    ManualClock clock{dia(3, 1, 12)};
};

}  // namespace contas_receber_database_test
