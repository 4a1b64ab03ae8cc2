/*
 * Stores the app's settings and reads them back together with their products. One joined query
 * returns a row per product, and getFull() folds these rows into one record per settings row,
 * leaving the product part to the product repository. The password is encrypted on its way into
 * the table and decrypted on its way out, so the records carry it in clear.
 */
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_config_repository.h"

#include <algorithm>

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"

PesagemAutomaticaConfigRepository::PesagemAutomaticaConfigRepository()
    : PesagemAutomaticaConfigRepository(std::make_shared<PesagemAutomaticaProdutoRepository>()) {}

// The base class is initialised before the member, so it copies the pointer before produtos_ takes
// it by move. Both then share one product repository.
PesagemAutomaticaConfigRepository::PesagemAutomaticaConfigRepository(std::shared_ptr<PesagemAutomaticaProdutoRepository> produtos)
    : ParentTableRepositoryLocal({produtos}), produtos_(std::move(produtos)) {}

// The password and the switch are NOT NULL without a default, so an insert has to supply both.
void PesagemAutomaticaConfigRepository::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_pesagem_automatica (
        id_config_pesagem_automatica TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        senha TEXT NOT NULL,
        produto_buffet_livre_habilitado INTEGER NOT NULL
    );)sql"));
}

QList<PesagemAutomaticaConfigDto> PesagemAutomaticaConfigRepository::getFull(
    const ReadOptions<PesagemAutomaticaConfigDto>& options) const {
    // The left joins keep settings without products, and products whose catalogue entry is gone.
    // Both tables have columns of the same name, hence the config_ aliases that fromMap() reads.
    // No condition filters deleted products, so they come along and can be revived.
    QString sql = QStringLiteral(
        "SELECT config_pesagem_automatica.id_config_pesagem_automatica AS config_id,"
        " config_pesagem_automatica.data_hora_criado AS config_data_hora_criado,"
        " config_pesagem_automatica.data_hora_deletado AS config_data_hora_deletado,"
        " config_pesagem_automatica.data_hora_ultima_alteracao AS config_data_hora_ultima_alteracao,"
        " config_pesagem_automatica.senha AS config_senha,"
        " config_pesagem_automatica.produto_buffet_livre_habilitado AS config_produto_buffet_livre_habilitado,"
        " pesagem_automatica_produto.id_pesagem_automatica_produto AS id_pesagem_automatica_produto,"
        " pesagem_automatica_produto.data_hora_criado AS pesagem_automatica_produto_data_hora_criado,"
        " pesagem_automatica_produto.data_hora_deletado AS pesagem_automatica_produto_data_hora_deletado,"
        " pesagem_automatica_produto.data_hora_ultima_alteracao AS pesagem_automatica_produto_data_hora_ultima_alteracao,"
        " pesagem_automatica_produto.id_produto_vendido AS id_produto_vendido,"
        " pesagem_automatica_produto.id_config_pesagem_automatica AS id_config_pesagem_automatica,"
        " pesagem_automatica_produto.produto_principal AS produto_principal,"
        " produto.descricao AS descricao_produto"
        " FROM config_pesagem_automatica"
        " LEFT JOIN pesagem_automatica_produto ON pesagem_automatica_produto.id_config_pesagem_automatica ="
        " config_pesagem_automatica.id_config_pesagem_automatica"
        " LEFT JOIN produto ON produto.id_produto = pesagem_automatica_produto.id_produto_vendido");
    QStringList condicoes;
    // The parentheses keep an OR inside the caller's condition from mixing with the conditions
    // joined by AND.
    if (!options.where.isEmpty()) condicoes << QLatin1Char('(') + options.where + QLatin1Char(')');
    if (!options.deleted) condicoes << QStringLiteral("config_pesagem_automatica.data_hora_deletado IS NULL");
    QVariantList argumentos = options.whereArgs;
    // The id's placeholder follows those of the caller's condition, so its value must also be
    // appended after whereArgs.
    if (!options.id.isNull()) {
        condicoes << QStringLiteral("config_pesagem_automatica.id_config_pesagem_automatica = ?");
        argumentos << options.id;
    }
    if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    // Reading through the caller's transaction lets the query see what that transaction has
    // written but not yet committed.
    const QList<SqlRow> rows = options.txn ? options.txn->rawQuery(sql, argumentos) : database()->rawQuery(sql, argumentos);

    QList<PesagemAutomaticaConfigDto> configs;
    for (const SqlRow& row : rows) {
        // This is the product row's foreign key, so it is null when the settings have no products.
        // Such settings come as a single row and need no match with an earlier one.
        const QString idConfig = ColumnValues::text(row, QStringLiteral("id_config_pesagem_automatica"));
        // With a main and a free-buffet product, the query gives two rows: the first finds no
        // match and creates the record, the second finds it and just adds its product.
        auto config = std::find_if(configs.begin(), configs.end(),
                                   [&](const PesagemAutomaticaConfigDto& c) { return !idConfig.isNull() && c.base->id == idConfig; });
        if (config == configs.end()) {
            configs.append(fromMap(row));
            config = std::prev(configs.end());
        }
        const QString idProduto = ColumnValues::text(row, produtos_->getIdColumnName());
        // A null product id comes from the left join finding nothing; the settings record stays,
        // with an empty list.
        if (idProduto.isNull()) continue;
        const bool presente = std::any_of(config->produtos.cbegin(), config->produtos.cend(),
                                          [&](const PesagemAutomaticaProdutoDto& p) { return p.base->id == idProduto; });
        if (!presente) config->produtos.append(produtos_->fromConfigMap(row));
    }
    // Applied after the folding, so the test sees each record with its complete product list.
    if (options.test) configs.removeIf([&](const PesagemAutomaticaConfigDto& c) { return !options.test(c); });
    return configs;
}

// Returns nothing until settings have been saved, so the caller has to handle a first use.
std::optional<PesagemAutomaticaConfigDto> PesagemAutomaticaConfigRepository::getConfig() const {
    const QList<PesagemAutomaticaConfigDto> configs = getFull();
    if (configs.isEmpty()) return std::nullopt;
    return configs.first();
}

// Fills the settings' own fields and leaves the product list empty for getFull() to complete. It
// depends on the aliases of that query and not on the table's column names.
PesagemAutomaticaConfigDto PesagemAutomaticaConfigRepository::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    PesagemAutomaticaConfigDto record;
    record.base = BaseDtoFields{text(row, QStringLiteral("config_id")), dateTime(row, QStringLiteral("config_data_hora_criado")),
                                dateTime(row, QStringLiteral("config_data_hora_deletado")),
                                dateTime(row, QStringLiteral("config_data_hora_ultima_alteracao"))};
    record.senha = AplicativoVinculadoEncrypterAes::decryptArmazenada(text(row, QStringLiteral("config_senha")));
    record.produtoBuffetLivreHabilitado = flag(row, QStringLiteral("config_produto_buffet_livre_habilitado"));
    return record;
}

ColumnMap PesagemAutomaticaConfigRepository::toMap(const PesagemAutomaticaConfigDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    // Counterpart of the decryption in fromMap(): the record must hold the clear password here, or
    // it would be encrypted twice.
    map.insert(QStringLiteral("senha"), AplicativoVinculadoEncrypterAes::encrypt(record.senha));
    map.insert(QStringLiteral("produto_buffet_livre_habilitado"), fromFlag(record.produtoBuffetLivreHabilitado));
    return map;
}
