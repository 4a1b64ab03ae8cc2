#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

void DevolucaoFornecedorRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE devolucao_fornecedor (
        id_devolucao_fornecedor TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_fornecedor TEXT REFERENCES fornecedor(id_fornecedor) ON UPDATE CASCADE,
        id_nota_fiscal TEXT REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE CASCADE,
        id_nota_fiscal_ressarcimento TEXT REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE CASCADE,
        inf_cpl TEXT,
        gerar_inf_cpl_auto INTEGER,
        data_hora_emissao TEXT,
        serie_nfe INTEGER,
        numero_nfe INTEGER,
        data_hora_emissao_ressarcimento TEXT,
        serie_nfe_ressarcimento INTEGER,
        numero_nfe_ressarcimento INTEGER,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}

DevolucaoFornecedorDto DevolucaoFornecedorRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    DevolucaoFornecedorDto d;
    d.base = baseFromMap(row);
    if (const QString id = text(row, QStringLiteral("id_fornecedor")); !id.isEmpty()) {
        d.fornecedor.emplace();
        d.fornecedor->base = BaseDtoFields{id, {}, {}, {}};
    }
    d.idNotaFiscal = text(row, QStringLiteral("id_nota_fiscal"));
    d.idNotaFiscalRessarcimento = text(row, QStringLiteral("id_nota_fiscal_ressarcimento"));
    d.infCpl = text(row, QStringLiteral("inf_cpl"));
    if (!row.value(QStringLiteral("gerar_inf_cpl_auto")).isNull()) d.gerarInfCplAuto = flag(row, QStringLiteral("gerar_inf_cpl_auto"));
    d.dataHoraEmissao = dateTime(row, QStringLiteral("data_hora_emissao"));
    d.serieNfe = int32(row, QStringLiteral("serie_nfe"));
    d.numeroNfe = int32(row, QStringLiteral("numero_nfe"));
    d.dataHoraEmissaoRessarcimento = dateTime(row, QStringLiteral("data_hora_emissao_ressarcimento"));
    d.serieNfeRessarcimento = int32(row, QStringLiteral("serie_nfe_ressarcimento"));
    d.numeroNfeRessarcimento = int32(row, QStringLiteral("numero_nfe_ressarcimento"));
    if (const QString idOperador = text(row, QStringLiteral("id_operador")); !idOperador.isEmpty())
        d.operador = OperadorSimple{idOperador, QString()};
    return d;
}

ColumnMap DevolucaoFornecedorRepositoryLocal::toMap(const DevolucaoFornecedorDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_fornecedor"),
               record.fornecedor && record.fornecedor->base ? fromId(record.fornecedor->base->id) : QVariant());
    map.insert(QStringLiteral("id_nota_fiscal"), fromId(record.idNotaFiscal));
    map.insert(QStringLiteral("id_nota_fiscal_ressarcimento"), fromId(record.idNotaFiscalRessarcimento));
    map.insert(QStringLiteral("inf_cpl"), fromText(record.infCpl));
    map.insert(QStringLiteral("gerar_inf_cpl_auto"), record.gerarInfCplAuto ? QVariant(fromFlag(*record.gerarInfCplAuto)) : QVariant());
    map.insert(QStringLiteral("data_hora_emissao"), fromDateTime(record.dataHoraEmissao));
    map.insert(QStringLiteral("serie_nfe"), fromNumber(record.serieNfe));
    map.insert(QStringLiteral("numero_nfe"), fromNumber(record.numeroNfe));
    map.insert(QStringLiteral("data_hora_emissao_ressarcimento"), fromDateTime(record.dataHoraEmissaoRessarcimento));
    map.insert(QStringLiteral("serie_nfe_ressarcimento"), fromNumber(record.serieNfeRessarcimento));
    map.insert(QStringLiteral("numero_nfe_ressarcimento"), fromNumber(record.numeroNfeRessarcimento));
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

QList<DevolucaoFornecedorDto> DevolucaoFornecedorRepositoryLocal::getFull(const ReadOptions<DevolucaoFornecedorDto>& options) const {
    QList<DevolucaoFornecedorDto> devolucoes = queryRecords(options);
    for (DevolucaoFornecedorDto& devolucao : devolucoes)
        devolucao.itens = itens_->getByParentInWriteOrder(QStringLiteral("id_devolucao_fornecedor"), devolucao.base->id,
                                                          options.deleted, options.txn);
    return devolucoes;
}
