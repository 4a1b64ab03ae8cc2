#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"

#include "app/shared/sqflite/batch.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/repositories/column_values.h"

void ConfiguracaoFiscalRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE config_fiscal (\n"
        "  id_config_fiscal TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  cst_icms TEXT NOT NULL,\n"
        "  p_red_bc_efet_icms REAL,\n"
        "  p_aliq_efet_icms REAL,\n"
        "  cst_pis_cofins TEXT NOT NULL,\n"
        "  c_class_trib TEXT,\n"
        "  p_ibs_uf REAL,\n"
        "  p_red_aliq_ibs_uf REAL,\n"
        "  p_cbs REAL,\n"
        "  p_red_aliq_cbs REAL\n"
        ");"));
    batch.execute(QStringLiteral("INSERT INTO config_fiscal (id_config_fiscal, data_hora_criado, cst_icms, "
                                 "cst_pis_cofins, c_class_trib, p_ibs_uf, p_cbs) VALUES (?, ?, ?, ?, ?, ?, ?);"),
                  {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now()), QStringLiteral("500"), QStringLiteral("99"),
                   QStringLiteral("000001"), 0.1, 0.9});
}

ConfiguracaoFiscalDto ConfiguracaoFiscalRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ConfiguracaoFiscalDto dto;
    dto.base = baseFromMap(row);
    const QString cstIcms = text(row, QStringLiteral("cst_icms"));
    if (!cstIcms.isNull()) dto.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(cstIcms);
    dto.pRedBcEfetIcms = real(row, QStringLiteral("p_red_bc_efet_icms"));
    dto.pAliqEfetIcms = real(row, QStringLiteral("p_aliq_efet_icms"));
    const QString cstPisCofins = text(row, QStringLiteral("cst_pis_cofins"));
    if (!cstPisCofins.isNull()) dto.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo(cstPisCofins);
    dto.cClassTrib = text(row, QStringLiteral("c_class_trib"));
    dto.pIbsUf = real(row, QStringLiteral("p_ibs_uf"));
    dto.pRedAliqIbsUf = real(row, QStringLiteral("p_red_aliq_ibs_uf"));
    dto.pCbs = real(row, QStringLiteral("p_cbs"));
    dto.pRedAliqCbs = real(row, QStringLiteral("p_red_aliq_cbs"));
    return dto;
}

ColumnMap ConfiguracaoFiscalRepositoryLocal::toMap(const ConfiguracaoFiscalDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("cst_icms"), record.sitTribIcms ? QVariant(record.sitTribIcms->codigo) : QVariant());
    map.insert(QStringLiteral("p_red_bc_efet_icms"), fromNumber(record.pRedBcEfetIcms));
    map.insert(QStringLiteral("p_aliq_efet_icms"), fromNumber(record.pAliqEfetIcms));
    map.insert(QStringLiteral("cst_pis_cofins"),
               record.sitTribPisCofins ? QVariant(record.sitTribPisCofins->codigo) : QVariant());
    map.insert(QStringLiteral("c_class_trib"), fromText(record.cClassTrib));
    map.insert(QStringLiteral("p_ibs_uf"), fromNumber(record.pIbsUf));
    map.insert(QStringLiteral("p_red_aliq_ibs_uf"), fromNumber(record.pRedAliqIbsUf));
    map.insert(QStringLiteral("p_cbs"), fromNumber(record.pCbs));
    map.insert(QStringLiteral("p_red_aliq_cbs"), fromNumber(record.pRedAliqCbs));
    return map;
}

void ConfiguracaoFiscalRepositoryLocal::createTrigger(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER config_fiscal_cst_icms_update_validate BEFORE UPDATE ON config_fiscal
    WHEN new.cst_icms = '500' AND new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'O CSOSN 500 não pode ser utilizado para produção própria!
Revise os produtos que estão marcados como "Produção própria" e utilizam a configuração fiscal padrão.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE producao_propria = 1 AND data_hora_deletado IS NULL
            AND cst_icms IS NULL);
    END;)sql"));
}
