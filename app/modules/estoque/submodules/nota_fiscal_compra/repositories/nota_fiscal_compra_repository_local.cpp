#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

void NotaFiscalCompraRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE nota_fiscal_compra (
        id_nota_fiscal_compra TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        nome_fornecedor TEXT NOT NULL,
        cpf_cnpj_fornecedor TEXT NOT NULL,
        chave_acesso TEXT NOT NULL,
        serie INTEGER NOT NULL,
        numero INTEGER NOT NULL,
        data_hora_emissao TEXT NOT NULL,
        xml_compactado BLOB,
        situacao INTEGER NOT NULL,
        valor_total REAL NOT NULL,
        manifestacao_realizada INTEGER NOT NULL,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}

void NotaFiscalCompraRepositoryLocal::createTrigger(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER nota_fiscal_compra_insert_validate BEFORE INSERT ON nota_fiscal_compra
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Nota fiscal já importada.') WHERE EXISTS (
            SELECT 1 FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL AND TRIM(chave_acesso) = TRIM(new.chave_acesso));
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER nota_fiscal_compra_update_validate BEFORE UPDATE ON nota_fiscal_compra
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Nota fiscal já importada.') WHERE EXISTS (
            SELECT 1 FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL AND TRIM(chave_acesso) = TRIM(new.chave_acesso)
                AND id_nota_fiscal_compra <> new.id_nota_fiscal_compra);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER nota_fiscal_compra_delete AFTER UPDATE OF data_hora_deletado ON nota_fiscal_compra
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE nota_fiscal_compra SET xml_compactado = NULL WHERE id_nota_fiscal_compra = new.id_nota_fiscal_compra;
    END;)sql"));
}

NotaFiscalCompraDto NotaFiscalCompraRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    NotaFiscalCompraDto nota;
    nota.base = baseFromMap(row);
    nota.nomeFornecedor = text(row, QStringLiteral("nome_fornecedor"));
    nota.cpfCnpjFornecedor = text(row, QStringLiteral("cpf_cnpj_fornecedor"));
    nota.chaveAcesso = text(row, QStringLiteral("chave_acesso"));
    nota.serie = int32(row, QStringLiteral("serie")).value_or(0);
    nota.numero = int32(row, QStringLiteral("numero")).value_or(0);
    nota.dataHoraEmissao = dateTime(row, QStringLiteral("data_hora_emissao"));
    nota.xmlCompactado = bytes(row, QStringLiteral("xml_compactado"));
    // A state this version does not know is never read as another one: an invoice whose
    // entry was made must not offer its entry again.
    const std::optional<EnumSituacaoNotaFiscalCompra> situacao =
        EnumSituacaoNotaFiscalCompraExtension::getByValue(int32(row, QStringLiteral("situacao")));
    if (!situacao) throw AppException(QStringLiteral("Situação da nota fiscal de compra inválida."));
    nota.situacao = *situacao;
    nota.valorTotal = requiredReal(row, QStringLiteral("valor_total"));
    nota.manifestacaoRealizada = flag(row, QStringLiteral("manifestacao_realizada"));
    if (const QString idOperador = text(row, QStringLiteral("id_operador")); !idOperador.isEmpty())
        nota.operador = OperadorSimple{idOperador, QString()};
    return nota;
}

ColumnMap NotaFiscalCompraRepositoryLocal::toMap(const NotaFiscalCompraDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("nome_fornecedor"), fromText(record.nomeFornecedor));
    map.insert(QStringLiteral("cpf_cnpj_fornecedor"), fromText(record.cpfCnpjFornecedor));
    map.insert(QStringLiteral("chave_acesso"), fromText(record.chaveAcesso));
    map.insert(QStringLiteral("serie"), record.serie);
    map.insert(QStringLiteral("numero"), record.numero);
    map.insert(QStringLiteral("data_hora_emissao"), fromDateTime(record.dataHoraEmissao));
    map.insert(QStringLiteral("xml_compactado"), fromBytes(record.xmlCompactado));
    map.insert(QStringLiteral("situacao"), EnumSituacaoNotaFiscalCompraExtension::value(record.situacao));
    map.insert(QStringLiteral("valor_total"), record.valorTotal);
    map.insert(QStringLiteral("manifestacao_realizada"), fromFlag(record.manifestacaoRealizada));
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

std::optional<NotaFiscalCompraDto> NotaFiscalCompraRepositoryLocal::getByChaveAcesso(const QString& chaveAcesso,
                                                                                 DatabaseExecutor* txn) const {
    ReadOptions<NotaFiscalCompraDto> options;
    options.where = QStringLiteral("chave_acesso = ?");
    options.whereArgs = {chaveAcesso};
    options.limit = 1;
    options.txn = txn;
    const QList<NotaFiscalCompraDto> found = getAll(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<NotaFiscalCompraDto> NotaFiscalCompraRepositoryLocal::getAllNotasSemManifestacao() const {
    ReadOptions<NotaFiscalCompraDto> options;
    options.where = QStringLiteral("situacao = ? AND manifestacao_realizada = 0");
    options.whereArgs = {EnumSituacaoNotaFiscalCompraExtension::value(EnumSituacaoNotaFiscalCompra::aguardandoXml)};
    return getAll(options);
}

void NotaFiscalCompraRepositoryLocal::updateManifestacaoRealizada(const QString& idNotaFiscalCompra, DatabaseExecutor& txn,
                                                                  bool manifestacaoRealizada) const {
    txn.execute(QStringLiteral("UPDATE nota_fiscal_compra SET manifestacao_realizada = ? WHERE id_nota_fiscal_compra = ?"),
                {ColumnValues::fromFlag(manifestacaoRealizada), idNotaFiscalCompra});
}
