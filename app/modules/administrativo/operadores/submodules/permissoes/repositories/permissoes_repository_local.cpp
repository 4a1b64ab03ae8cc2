#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "pkg_utils/exceptions/app_exception.h"

void PermissoesRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE permissoes_operadores (\n"
        "  id_permissoes_operadores TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  validar_cancelamento INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_cancelamento_itens_nao_salvos INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_desconto INTEGER NOT NULL DEFAULT 0,\n"
        "  valor_maximo_desconto REAL NOT NULL DEFAULT 0,\n"
        "  validar_reimpressao_ticket INTEGER NOT NULL DEFAULT 1,\n"
        "  validar_cadastro_item_complemento INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_transferencia_itens_atendimento INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_visualizacao_totais_caixa INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_alteracao_estoque_preco_venda_produto INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_exclusao_produto INTEGER NOT NULL DEFAULT 0\n"
        ")"));
}

PermissoesDto PermissoesRepositoryLocal::fromMap(const SqlRow& row) const {
    using ColumnValues::flag;
    PermissoesDto dto;
    dto.base = baseFromMap(row);
    dto.validarCancelamentos = flag(row, QStringLiteral("validar_cancelamento"));
    dto.validarDesconto = flag(row, QStringLiteral("validar_desconto"));
    dto.valorMaximoDesconto = ColumnValues::real(row, QStringLiteral("valor_maximo_desconto")).value_or(0);
    dto.validarReimpressaoTicket = flag(row, QStringLiteral("validar_reimpressao_ticket"));
    dto.validarCadastroItemComplemento = flag(row, QStringLiteral("validar_cadastro_item_complemento"));
    dto.validarTransferenciaItensAtendimento = flag(row, QStringLiteral("validar_transferencia_itens_atendimento"));
    dto.validarCancelamentoItensNaoSalvos = flag(row, QStringLiteral("validar_cancelamento_itens_nao_salvos"));
    dto.validarVisualizacaoTotaisCaixa = flag(row, QStringLiteral("validar_visualizacao_totais_caixa"));
    dto.validarAlteracaoEstoquePrecoVendaProduto =
        flag(row, QStringLiteral("validar_alteracao_estoque_preco_venda_produto"));
    dto.validarExclusaoProduto = flag(row, QStringLiteral("validar_exclusao_produto"));
    return dto;
}

ColumnMap PermissoesRepositoryLocal::toMap(const PermissoesDto& record) const {
    using ColumnValues::fromFlag;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("validar_cancelamento"), fromFlag(record.validarCancelamentos));
    map.insert(QStringLiteral("validar_desconto"), fromFlag(record.validarDesconto));
    map.insert(QStringLiteral("valor_maximo_desconto"), record.valorMaximoDesconto);
    map.insert(QStringLiteral("validar_reimpressao_ticket"), fromFlag(record.validarReimpressaoTicket));
    map.insert(QStringLiteral("validar_cadastro_item_complemento"), fromFlag(record.validarCadastroItemComplemento));
    map.insert(QStringLiteral("validar_transferencia_itens_atendimento"),
               fromFlag(record.validarTransferenciaItensAtendimento));
    map.insert(QStringLiteral("validar_cancelamento_itens_nao_salvos"),
               fromFlag(record.validarCancelamentoItensNaoSalvos));
    map.insert(QStringLiteral("validar_visualizacao_totais_caixa"), fromFlag(record.validarVisualizacaoTotaisCaixa));
    map.insert(QStringLiteral("validar_alteracao_estoque_preco_venda_produto"),
               fromFlag(record.validarAlteracaoEstoquePrecoVendaProduto));
    map.insert(QStringLiteral("validar_exclusao_produto"), fromFlag(record.validarExclusaoProduto));
    return map;
}

void PermissoesRepositoryLocal::validate(const PermissoesDto& record, bool) const {
    if (record.valorMaximoDesconto > 100)
        throw AppException(QStringLiteral("O valor de desconto deve ser menor ou igual a 100."));
}
