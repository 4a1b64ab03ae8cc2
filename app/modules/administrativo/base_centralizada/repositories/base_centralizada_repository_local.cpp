#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"

#include "app/shared/dtos/uuid.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqflite_helper.h"

void BaseCentralizadaRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE base_centralizada (\n"
        "  id_base_centralizada TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_dispositivo TEXT,\n"
        "  id_empresa TEXT,\n"
        "  id_usuario TEXT,\n"
        "  codigo_dispositivo INTEGER NOT NULL DEFAULT 1,\n"
        "  ultimo_id_sincronizado INTEGER NOT NULL DEFAULT 0,\n"
        "  data_ultima_sincronizacao TEXT,\n"
        "  data_ultima_verificacao TEXT,\n"
        "  ativada INTEGER NOT NULL DEFAULT 0,\n"
        "  sincronizando INTEGER NOT NULL DEFAULT 0,\n"
        "  carga_inicial INTEGER NOT NULL DEFAULT 0,\n"
        "  tabelas_sincronizadas TEXT,\n"
        "  mensagem_erro TEXT,\n"
        "  ambiente_servidor_cloud INTEGER NOT NULL DEFAULT 1,\n"
        "  ip_servidor_local TEXT,\n"
        "  ambiente_alterado_requer_reativacao INTEGER NOT NULL DEFAULT 0\n"
        ");"));
    batch.execute(QStringLiteral("INSERT INTO base_centralizada (id_base_centralizada, data_hora_criado, "
                                 "id_dispositivo)   VALUES (?, ?, ?);"),
                  {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now()), BaseCentralizadaDto::kIdDispositivoZero});
}

BaseCentralizadaDto BaseCentralizadaRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    BaseCentralizadaDto dto;
    dto.base = baseFromMap(row);
    dto.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    dto.idEmpresa = text(row, QStringLiteral("id_empresa"));
    dto.idUsuario = text(row, QStringLiteral("id_usuario"));
    dto.codigoDispositivo = integer(row, QStringLiteral("codigo_dispositivo")).value_or(1);
    dto.ultimoIdSincronizado = integer(row, QStringLiteral("ultimo_id_sincronizado")).value_or(0);
    dto.dataUltimaSincronizacao = dateTime(row, QStringLiteral("data_ultima_sincronizacao"));
    dto.dataUltimaVerificacao = dateTime(row, QStringLiteral("data_ultima_verificacao"));
    dto.ativada = flag(row, QStringLiteral("ativada"));
    dto.sincronizando = flag(row, QStringLiteral("sincronizando"));
    dto.cargaInicial = flag(row, QStringLiteral("carga_inicial"));
    const QString tabelas = text(row, QStringLiteral("tabelas_sincronizadas"));
    dto.tabelasSincronizadas = tabelas.isNull() ? QStringList() : tabelas.split(QLatin1Char(','));
    dto.mensagemErro = text(row, QStringLiteral("mensagem_erro"));
    const int ambiente = int(integer(row, QStringLiteral("ambiente_servidor_cloud")).value_or(1));
    dto.ambienteServidorCloud =
        EnumAmbienteServidorCloudHelper::fromValue(ambiente).value_or(EnumAmbienteServidorCloud::nuvem);
    dto.ipServidorLocal = text(row, QStringLiteral("ip_servidor_local"));
    dto.ambienteAlteradoRequerReativacao = flag(row, QStringLiteral("ambiente_alterado_requer_reativacao"));
    return dto;
}

ColumnMap BaseCentralizadaRepositoryLocal::toMap(const BaseCentralizadaDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_dispositivo"), fromText(record.idDispositivo));
    map.insert(QStringLiteral("id_empresa"), fromText(record.idEmpresa));
    map.insert(QStringLiteral("id_usuario"), fromText(record.idUsuario));
    map.insert(QStringLiteral("codigo_dispositivo"), record.codigoDispositivo);
    map.insert(QStringLiteral("ultimo_id_sincronizado"), record.ultimoIdSincronizado);
    map.insert(QStringLiteral("data_ultima_sincronizacao"), fromDateTime(record.dataUltimaSincronizacao));
    map.insert(QStringLiteral("data_ultima_verificacao"), fromDateTime(record.dataUltimaVerificacao));
    map.insert(QStringLiteral("ativada"), fromFlag(record.ativada));
    map.insert(QStringLiteral("sincronizando"), fromFlag(record.sincronizando));
    map.insert(QStringLiteral("carga_inicial"), fromFlag(record.cargaInicial));
    map.insert(QStringLiteral("tabelas_sincronizadas"),
               record.tabelasSincronizadas.isEmpty() ? QVariant()
                                                     : QVariant(record.tabelasSincronizadas.join(QLatin1Char(','))));
    map.insert(QStringLiteral("mensagem_erro"), fromText(record.mensagemErro));
    map.insert(QStringLiteral("ambiente_servidor_cloud"),
               EnumAmbienteServidorCloudHelper::value(record.ambienteServidorCloud));
    map.insert(QStringLiteral("ip_servidor_local"), fromText(record.ipServidorLocal));
    map.insert(QStringLiteral("ambiente_alterado_requer_reativacao"),
               fromFlag(record.ambienteAlteradoRequerReativacao));
    return map;
}

void BaseCentralizadaRepositoryLocal::atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud ambiente,
                                                                    const QString& ipServidorLocal,
                                                                    DatabaseExecutor& txn) const {
    try {
        txn.execute(QStringLiteral("UPDATE base_centralizada SET ambiente_servidor_cloud = ?, ip_servidor_local = ?, "
                                   "data_hora_ultima_alteracao = ?"),
                    {EnumAmbienteServidorCloudHelper::value(ambiente), ColumnValues::fromText(ipServidorLocal),
                     BaseDtoTime::toColumn(BaseDtoTime::now())});
    } catch (const DatabaseException& e) {
        SQFLiteHelper::throwable(e, getTableName(), QString(), Operacao::Update);
    }
}
