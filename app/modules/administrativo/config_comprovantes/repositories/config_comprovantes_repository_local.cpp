/*
 * Creates the config_comprovantes table with its first row and converts between table rows and the
 * record. colunas() pairs each flag column with a bool of the record, and both fromMap() and
 * toMap() loop over it, so reading and writing can't drift apart. The base fields, the next number
 * and the note are handled outside that list. A new flag needs an entry in the list and a column
 * in the CREATE TABLE text.
 */
#include "app/modules/administrativo/config_comprovantes/repositories/config_comprovantes_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

namespace config_comprovantes_repository_impl {

// The flag columns in table order, with the record's field each one holds.
struct Coluna {
    // The column's name exactly as in the table. The pointer beside it says which bool of a record
    // it belongs to and is applied to a given record with .*.
    const char* nome;
    bool ConfigComprovantesDto::*campo;
};
const QList<Coluna>& colunas() {
    // Built on the first call and shared afterwards. The pairs are written out because names don't
    // always match: habilitado_impressao_logo holds habilitadoLogoEmpresa. A column missing from
    // this list would be left out of the first row, and the insert fails if that column is NOT
    // NULL without a default.
    static const QList<Coluna> all{
        {"habilitado_cancelamento", &ConfigComprovantesDto::habilitadoCancelamento},
        {"habilitado_carne_pagamento", &ConfigComprovantesDto::habilitadoCarnePagamento},
        {"habilitado_fechamento_caixa", &ConfigComprovantesDto::habilitadoFechamentoCaixa},
        {"habilitado_danfe_simplificado_nfe", &ConfigComprovantesDto::habilitadoDanfeSimplificadoNFe},
        {"habilitado_nfce", &ConfigComprovantesDto::habilitadoNFCe},
        {"habilitado_numero_atendimento", &ConfigComprovantesDto::habilitadoNumeroAtendimento},
        {"habilitado_pix", &ConfigComprovantesDto::habilitadoPix},
        {"habilitado_recebimento", &ConfigComprovantesDto::habilitadoRecebimento},
        {"habilitado_sangria", &ConfigComprovantesDto::habilitadoSangria},
        {"habilitado_suprimento", &ConfigComprovantesDto::habilitadoSuprimento},
        {"habilitado_ticket", &ConfigComprovantesDto::habilitadoTicket},
        {"habilitado_transacao_pos", &ConfigComprovantesDto::habilitadoTransacaoPOS},
        {"habilitado_venda", &ConfigComprovantesDto::habilitadoVenda},
        {"habilitado_pedido_atendimento", &ConfigComprovantesDto::habilitadoPedidoAtendimento},
        {"habilitado_impressao_logo", &ConfigComprovantesDto::habilitadoLogoEmpresa},
        {"habilitado_devolucao", &ConfigComprovantesDto::habilitadoDevolucao},
        {"habilitado_pedido_entrega", &ConfigComprovantesDto::habilitadoPedidoEntrega},
        {"habilitado_exibir_valores_itens", &ConfigComprovantesDto::habilitadoExibirValoresItens},
        {"habilitado_agrupamento_dos_itens", &ConfigComprovantesDto::habilitadoAgrupamentoDosItens},
    };
    return all;
}

}  // namespace config_comprovantes_repository_impl

void ConfigComprovantesRepositoryLocal::create(Batch& batch) const {
    // The table goes into the batch before its row. The four defaults in this text (1, 0, 1, 0)
    // agree with the record's own initial values, so keep both in step when changing one.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_comprovantes (
        id_config_comprovantes TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado_cancelamento INTEGER NOT NULL,
        habilitado_carne_pagamento INTEGER NOT NULL,
        habilitado_fechamento_caixa INTEGER NOT NULL,
        habilitado_danfe_simplificado_nfe INTEGER NOT NULL DEFAULT 1,
        habilitado_nfce INTEGER NOT NULL,
        habilitado_numero_atendimento INTEGER NOT NULL,
        proximo_numero_atendimento INTEGER,
        habilitado_pix INTEGER NOT NULL,
        habilitado_recebimento INTEGER NOT NULL,
        habilitado_sangria INTEGER NOT NULL,
        habilitado_suprimento INTEGER NOT NULL,
        habilitado_ticket INTEGER NOT NULL,
        habilitado_transacao_pos INTEGER NOT NULL,
        habilitado_venda INTEGER NOT NULL,
        habilitado_pedido_atendimento INTEGER NOT NULL,
        habilitado_impressao_logo INTEGER NOT NULL,
        habilitado_devolucao INTEGER NOT NULL,
        habilitado_pedido_entrega INTEGER NOT NULL DEFAULT 0,
        habilitado_exibir_valores_itens INTEGER NOT NULL DEFAULT 1,
        habilitado_agrupamento_dos_itens INTEGER NOT NULL DEFAULT 0,
        observacao_conferencia TEXT
    );)sql"));
    // The values of a new default record; the bill-check note stays empty.
    ColumnMap valores = toMap(ConfigComprovantesDto());
    // A column left out of the insert gets NULL, as none of these three has a default. They are
    // all nullable, which the flag columns are not.
    valores.remove(QStringLiteral("observacao_conferencia"));
    valores.remove(QStringLiteral("data_hora_deletado"));
    valores.remove(QStringLiteral("data_hora_ultima_alteracao"));
    // Set after toMap(), because the default record stands for no stored row yet and the primary
    // key can't be NULL.
    valores.insert(QStringLiteral("id_config_comprovantes"), Uuid::v1());
    valores.insert(QStringLiteral("data_hora_criado"), BaseDtoTime::toIso(BaseDtoTime::now()));
    batch.insert(QStringLiteral("config_comprovantes"), valores);
}

ConfigComprovantesDto ConfigComprovantesRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ConfigComprovantesDto dto;
    dto.base = baseFromMap(row);
    // The member operator binds more loosely than the dot, so this reads as dto.*(coluna.campo):
    // the bool that this entry points to, in this record.
    for (const auto& coluna : config_comprovantes_repository_impl::colunas())
        dto.*coluna.campo = flag(row, QString::fromLatin1(coluna.nome));
    // A NULL column leaves the optional empty, so "no number yet" stays distinct from a real
    // number.
    if (const auto proximo = integer(row, QStringLiteral("proximo_numero_atendimento")))
        dto.proximoNumeroAtendimento = int(*proximo);
    dto.observacaoConferencia = text(row, QStringLiteral("observacao_conferencia"));
    return dto;
}

// The reverse of fromMap(), also used by create() for the first row. The map carries the next
// number along with the flags, so writing it whole also writes the number the record was holding,
// even if the table's counter has moved on since.
ColumnMap ConfigComprovantesRepositoryLocal::toMap(const ConfigComprovantesDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    for (const auto& coluna : config_comprovantes_repository_impl::colunas())
        map.insert(QString::fromLatin1(coluna.nome), fromFlag(record.*coluna.campo));
    // Outside the loop because these two columns are not flags: one is an optional integer, the
    // other text.
    map.insert(QStringLiteral("proximo_numero_atendimento"), fromNumber(record.proximoNumeroAtendimento));
    map.insert(QStringLiteral("observacao_conferencia"), fromText(record.observacaoConferencia));
    return map;
}
