/*
 * Seeds a database with one company, a product group, subgroup and unit, and two fiscal
 * configurations, then lets each test add its own products, sales, payments, notes and services by
 * plain INSERT. Rows are tied together by the text ids the test picks: products lean on the ids
 * 'un', 'sg' and 'g' written in SetUp, while items, payments and services name their sale by id.
 * Nothing is computed across rows, so a sale's total is what the caller passes and not the sum of
 * its items or payments.
 */
#pragma once

#include <QString>

#include "app/testdata/app_database_test.h"

// A shop's database for the PAF-NFC-e readings: the application's tables without their
// triggers (the rows go in as they are), and writers of the few rows each reading needs.
class LojaPAFNFCeDatabaseTest : public DatabaseTest {
protected:
    // The flag is cleared on a local value, so this fixture's choice does not reach other users of
    // the application's schema.
    SqfliteSchema schema() const override {
        SqfliteSchema s = AppSchema::application();
        s.completeNewFile = false;
        return s;
    }

    // The base SetUp has to run first, since the inserts go through db(). A derived fixture that
    // overrides this must call it too, or produto() will refer to a group, subgroup and unit that
    // do not exist.
    void SetUp() override {
        DatabaseTest::SetUp();
        db()->execute("INSERT INTO dados_empresa (id_dados_empresa, data_hora_criado, razao_social, cpf_cnpj, inscricao_estadual) "
                      "VALUES ('empresa', '2025-01-01T08:00:00.000', 'Padaria São João Ltda', '11.222.333/0001-81', '255.001.234')");
        db()->execute("INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES ('g', 'Geral')");
        // Inserted after its group 'g', so the reference holds even where foreign keys are
        // enforced.
        db()->execute("INSERT INTO prod_subgrupo (id_prod_subgrupo, id_prod_grupo, descricao) VALUES ('sg', 'g', 'Geral')");
        // No decimal places: item() repeats this 'UN' and 0 by hand in the sale's line, so a
        // change here must be made there as well.
        db()->execute("INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES ('un', 'UN', 0)");
        // The new file's own configuration gives way to two of the test's, the later one current.
        db()->execute("DELETE FROM config_fiscal");
        // The two rows differ in cst_icms and in the rate (500 with none, 102 with 17.9), so a
        // reading that picks the wrong row gives a visibly different result.
        db()->execute("INSERT INTO config_fiscal (id_config_fiscal, data_hora_criado, cst_icms, p_aliq_efet_icms, cst_pis_cofins) "
                      "VALUES ('antiga', '2025-01-01T00:00:00.000', '500', NULL, '49'), "
                      "('atual', '2025-02-01T00:00:00.000', '102', 17.9, '49')");
    }

    void produto(const QString& id, int codigo, const QString& descricao, double preco,
                 const QVariant& cst = QVariant(), const QVariant& aliquota = QVariant(), const QVariant& estoque = QVariant()) {
        // The values are bound by position in column order, with the description before the code,
        // unlike the parameters. A cst, rate or stock left out is bound as NULL, which is how a
        // test gets a product with no tax data or stock of its own.
        db()->execute("INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, id_prod_subgrupo, "
                      "id_prod_grupo, origem_mercadoria, codigo_produto, preco_venda, cst_icms, p_aliq_efet_icms, qtd_estoque) "
                      "VALUES (?, '2025-01-01T00:00:00.000', ?, 'un', 'sg', 'g', 0, ?, ?, ?, ?, ?)",
                      {id, descricao, codigo, preco, cst, aliquota, estoque});
    }

    void codigoDeBarras(const QString& id, const QString& produto, const QString& codigo, const QString& criado,
                        const QVariant& deletado = QVariant()) {
        // The creation time comes from the caller so that several codes of one product can be put
        // in a known order. A null `deletado` leaves the code live; a date keeps the row but marks
        // it deleted.
        db()->execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, data_hora_deletado, codigo_barra, "
                      "id_produto) VALUES (?, ?, ?, ?, ?)",
                      {id, criado, deletado, codigo, produto});
    }

    // A sale; `finalizada` null leaves it open.
    void venda(const QString& id, int codigo, double total, const QVariant& finalizada,
               const QVariant& notaFiscal = QVariant(), double troco = 0, const QVariant& cpf = QVariant(),
               int dispositivo = 1) {
        // `total` fills the gross, net and final amounts alike, with surcharges and discounts at
        // zero. The amount paid is total plus change: a sale of 50 with `troco` 5 is stored as 55
        // paid and 5 returned. The creation time is fixed, so only `finalizada` lets a test place
        // sales on different days.
        db()->execute("INSERT INTO venda (id_venda, data_hora_criado, codigo_venda, codigo_dispositivo, id_dispositivo, "
                      "valor_total_bruto_itens, valor_total_complementos_itens, valor_total_desconto_reais_itens, "
                      "valor_total_liquido_itens, desconto_percentual, desconto_reais, informado_desconto_percentual_ou_reais, "
                      "valor_total_liquido, valor_total_liquido_recebimentos, valor_total, valor_pago, valor_troco, "
                      "data_hora_finalizada, id_nota_fiscal, cpf_nota_fiscal) "
                      "VALUES (?, '2025-03-05T08:00:00.000', ?, ?, 'dispositivo', ?, 0, 0, ?, 0, 0, 0, ?, 0, ?, ?, ?, ?, ?, ?)",
                      {id, codigo, dispositivo, total, total, total, total, total + troco, troco, finalizada, notaFiscal, cpf});
    }

    // One row per call, so a sale paid in two ways takes two calls with different ids. The value
    // is not checked against the sale's total.
    void pagamento(const QString& id, const QString& venda, int forma, double valor) {
        db()->execute("INSERT INTO venda_forma_pagamento (id_venda_forma_pagamento, id_venda, forma_pagamento, valor) "
                      "VALUES (?, ?, ?, ?)",
                      {id, venda, forma, valor});
    }

    void nota(const QString& id, const QString& modelo, int numero, const QString& emissao, double total,
              bool offline = false) {
        // The access key is a fixed prefix of 25 digits plus the number padded with zeros to 19,
        // which makes the 44 digits of a real key. Number 7 ends in eighteen zeros and a 7. The
        // prefix does not follow `modelo`, so notes with the same number share a key.
        db()->execute("INSERT INTO nota_fiscal (id_nota_fiscal, modelo, chave_acesso, serie, numero, data_hora_emissao, cnf, "
                      "valor_total, situacao, id_dispositivo, is_offline) VALUES (?, ?, ?, 1, ?, ?, '1', ?, 1, 'dispositivo', ?)",
                      {id, modelo, QStringLiteral("4225031122233300018165001%1").arg(numero, 19, 10, QLatin1Char('0')), numero,
                       emissao, total, offline ? 1 : 0});
    }

    void item(const QString& id, const QString& venda, const QString& produto, const QString& descricao, double qtd,
              double valor, const QString& criado, bool cancelado = false) {
        // The product qtd * valor goes into the gross, net and operation totals: 3 at 4.50 stores
        // 13.50 in all three. A cancelled item keeps these amounts and differs only in its flag,
        // so a reading has to filter by it.
        db()->execute("INSERT INTO venda_item (id_venda_item, data_hora_criado, id_venda, id_produto, descricao, unidade, "
                      "casas_decimais_unidade, valor_unitario, qtd, valor_total_bruto, desconto_percentual, desconto_reais, "
                      "informado_desconto_percentual_ou_reais, valor_total_liquido, desconto_reais_operacao, "
                      "taxa_entrega_reais_operacao, valor_total_operacao, cancelado) "
                      "VALUES (?, ?, ?, ?, ?, 'UN', 0, ?, ?, ?, 0, 0, 0, ?, 0, 0, ?, ?)",
                      {id, criado, venda, produto, descricao, valor, qtd, qtd * valor, qtd * valor, qtd * valor, cancelado ? 1 : 0});
    }

    void atendimento(const QString& id, const QString& venda, const QString& identificador, bool mesa,
                     const QString& criado = QStringLiteral("2025-03-05T19:40:00.000")) {
        // OR IGNORE lets several services use the same table or tab: the first call creates its
        // row and later ones leave it as it is. The identifier is both the id and, through
        // toInt(), the number, so "12" becomes 12 and text that is not a number becomes 0.
        if (mesa)
            db()->execute("INSERT OR IGNORE INTO mesa_config (id_mesa_config, numero) VALUES (?, ?)", {identificador, identificador.toInt()});
        else
            db()->execute("INSERT OR IGNORE INTO comanda_config (id_comanda_config, numero) VALUES (?, ?)",
                          {identificador, identificador.toInt()});
        // Only one of the two configuration columns is filled, according to `mesa`; the other is
        // NULL. The identifier is stored in either case.
        db()->execute("INSERT INTO venda_atendimento (id_venda_atendimento, data_hora_criado, id_venda, id_mesa_config, "
                      "id_comanda_config, identificador) VALUES (?, ?, ?, ?, ?, ?)",
                      {id, criado, venda, mesa ? QVariant(identificador) : QVariant(), mesa ? QVariant() : QVariant(identificador),
                       identificador});
    }
};
