#include "app/modules/pdv/submodules/venda/dtos/venda_filtros_dto.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/repositories/column_values.h"

using namespace ColumnValues;

namespace {

// A period bound as stored: local ISO-8601 text, compared as text.
void periodo(QStringList& condicoes, QVariantList& args, const QString& coluna, const QDateTime& inicio,
             const QDateTime& fim) {
    if (!inicio.isNull() && !fim.isNull()) {
        condicoes << coluna + QStringLiteral(" BETWEEN ? AND ?");
        args << BaseDtoTime::toColumn(inicio) << BaseDtoTime::toColumn(fim);
    } else if (!inicio.isNull()) {
        condicoes << coluna + QStringLiteral(" >= ?");
        args << BaseDtoTime::toColumn(inicio);
    } else if (!fim.isNull()) {
        condicoes << coluna + QStringLiteral(" <= ?");
        args << BaseDtoTime::toColumn(fim);
    }
}

void igual(QStringList& condicoes, QVariantList& args, const QString& coluna, const QString& valor) {
    if (valor.isNull()) return;
    condicoes << coluna + QStringLiteral(" = ?");
    args << valor;
}

// The situation rule shared by the lists; `desvinculada` is each query's own.
void situacao(QStringList& condicoes, QVariantList& args, std::optional<EnumVendaSituacao> s,
              const QString& desvinculada) {
    if (!s) return;
    switch (*s) {
    case EnumVendaSituacao::ativa: condicoes << QStringLiteral("venda.data_hora_deletado IS NULL"); break;
    case EnumVendaSituacao::cancelada:
        condicoes << QStringLiteral("venda.data_hora_deletado IS NOT NULL AND venda.cancelada_pelo_usuario = ?");
        args << 1;
        break;
    case EnumVendaSituacao::qualquer:
        condicoes << QStringLiteral("(venda.data_hora_deletado IS NULL OR venda.cancelada_pelo_usuario = ?)");
        args << 1;
        break;
    case EnumVendaSituacao::desvinculada:
        if (!desvinculada.isEmpty()) condicoes << desvinculada;
        break;
    }
}

QString onde(const QStringList& condicoes) {
    return condicoes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

std::optional<int> inteiro(const SqlRow& row, const char* coluna) {
    const auto v = integer(row, QLatin1String(coluna));
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

// The fields every form of the row carries.
VendaSimpleDto linhaComum(const SqlRow& row, const RepositoryTable& tabela) {
    VendaSimpleDto v;
    v.base = tabela.baseFromMap(row);
    v.codigoVenda = inteiro(row, "codigo_venda").value_or(0);
    v.codigoDispositivo = inteiro(row, "codigo_dispositivo").value_or(0);
    v.dataHoraFinalizada = dateTime(row, QStringLiteral("data_hora_finalizada"));
    v.nomeCliente = text(row, QStringLiteral("nome_cliente"));
    v.vendaCancelada = flag(row, QStringLiteral("cancelada_pelo_usuario"));
    return v;
}

}  // namespace

QList<VendaSimpleDto> VendaRepositoryLocal::getVendasSimple(const QStringList& ids, const QDateTime& inicio,
                                                            const QDateTime& fim, const QString& idCliente,
                                                            std::optional<EnumVendaSituacao> situacaoVenda,
                                                            const QString& idDispositivo, const QString& idOperador,
                                                            const QString& identificador) const {
    QStringList condicoes;
    QVariantList args;
    periodo(condicoes, args, QStringLiteral("venda.data_hora_criado"), inicio, fim);
    if (!ids.isEmpty()) {
        condicoes << QStringLiteral("venda.id_venda IN (%1)").arg(QStringList(ids.size(), QStringLiteral("?")).join(", "));
        for (const QString& id : ids) args << id;
    }
    igual(condicoes, args, QStringLiteral("venda.id_cliente"), idCliente);
    igual(condicoes, args, QStringLiteral("venda.id_operador"), idOperador);
    igual(condicoes, args, QStringLiteral("venda.id_dispositivo"), idDispositivo);
    condicoes << QStringLiteral("venda.data_hora_finalizada IS NOT NULL");
    situacao(condicoes, args, situacaoVenda,
             QStringLiteral("nota_fiscal.numero IS NULL AND nota_fiscal_referenciada.numero IS NULL"));
    if (!identificador.isNull()) {
        condicoes << QStringLiteral("venda_atendimento.identificador LIKE ?");
        args << identificador + QLatin1Char('%');
    }
    // A sale's own payments in the order they were written, read through its id_venda index.
    static const QString pagamentosDaVenda = QStringLiteral(
        "SELECT forma_pagamento, valor FROM venda_forma_pagamento p WHERE p.id_venda = venda.id_venda "
        "AND (p.data_hora_deletado IS NULL OR p.pagamento_cancelado_pelo_usuario = 0) "
        "AND p.forma_pagamento NOT IN (101, 102, 103) ORDER BY p.rowid");
    // One row per sale: the referencing document shown is the newest one.
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral(
            "SELECT venda.id_venda, venda.codigo_venda, venda.codigo_dispositivo, venda.data_hora_criado, "
            "venda.data_hora_deletado, venda.data_hora_ultima_alteracao, venda.data_hora_finalizada, "
            "venda.cancelada_pelo_usuario, venda.valor_total_liquido, venda.valor_total_liquido_devolucoes, "
            "venda.valor_total, venda.cpf_cliente, venda.cnpj_cliente, venda.nome_cliente, venda.observacao, "
            "venda.tipo_venda, venda.delivery_status, venda.delivery_ifood_id, venda_atendimento.identificador, "
            "venda_atendimento.id_mesa_config AS id_mesa, venda_atendimento.id_comanda_config AS id_comanda, "
            "nota_fiscal.serie AS nfce_serie, nota_fiscal.numero AS nfce_numero, nota_fiscal.modelo AS nfce_modelo, "
            "nota_fiscal_referenciada.serie AS nfe_serie, nota_fiscal_referenciada.numero AS nfe_numero, "
            "nota_fiscal_referenciada.modelo AS nfe_modelo, "
            "(SELECT group_concat(forma_pagamento) FROM (%2)) AS formas_pagamento, "
            "(SELECT group_concat(valor) FROM (%2)) AS valores_pagamento "
            "FROM venda LEFT JOIN nota_fiscal ON venda.id_nota_fiscal = nota_fiscal.id_nota_fiscal "
            "LEFT JOIN venda_atendimento ON venda_atendimento.id_venda = venda.id_venda "
            "LEFT JOIN nota_fiscal AS nota_fiscal_referenciada ON nota_fiscal_referenciada.id_nota_fiscal = "
            "(SELECT r.id_nota_fiscal FROM nota_fiscal r WHERE r.id_nota_fiscal_referenciada = venda.id_nota_fiscal "
            "ORDER BY r.data_hora_criado DESC LIMIT 1)%1 GROUP BY venda.id_venda ORDER BY venda.data_hora_criado DESC")
            .arg(onde(condicoes), pagamentosDaVenda),
        args);
    QList<VendaSimpleDto> vendas;
    vendas.reserve(rows.size());
    for (const SqlRow& row : rows) {
        VendaSimpleDto v = linhaComum(row, *this);
        v.valorTotalLiquido = real(row, QStringLiteral("valor_total_liquido"));
        v.valorTotalDevolucoes = real(row, QStringLiteral("valor_total_liquido_devolucoes"));
        v.valorTotal = real(row, QStringLiteral("valor_total"));
        v.cpfCliente = text(row, QStringLiteral("cpf_cliente"));
        v.cnpjCliente = text(row, QStringLiteral("cnpj_cliente"));
        v.observacao = text(row, QStringLiteral("observacao"));
        v.tipoVenda = EnumTipoVendaHelper::getByValue(inteiro(row, "tipo_venda"));
        if (v.tipoVenda == EnumTipoVenda::delivery)
            v.statusDelivery = EnumDeliveryPedidoStatusHelper::getByValue(inteiro(row, "delivery_status"));
        v.idIFood = text(row, QStringLiteral("delivery_ifood_id"));
        v.formaPagamento = text(row, QStringLiteral("formas_pagamento"));
        v.valoresPagamento = text(row, QStringLiteral("valores_pagamento"));
        v.identificador = text(row, QStringLiteral("identificador"));
        v.idMesa = text(row, QStringLiteral("id_mesa"));
        v.idComanda = text(row, QStringLiteral("id_comanda"));
        v.notaFiscalSerie = inteiro(row, "nfce_serie").value_or(0);
        v.notaFiscalNumero = inteiro(row, "nfce_numero").value_or(0);
        v.notaFiscalModelo = EnumModeloHelper::getByModelo(text(row, QStringLiteral("nfce_modelo")));
        v.notaFiscalSubstitutaSerie = inteiro(row, "nfe_serie").value_or(0);
        v.notaFiscalSubstitutaNumero = inteiro(row, "nfe_numero").value_or(0);
        v.notaFiscalSubstitutaModelo = EnumModeloHelper::getByModelo(text(row, QStringLiteral("nfe_modelo")));
        vendas.append(v);
    }
    return vendas;
}

QList<VendaSimpleDto> VendaRepositoryLocal::getVendasSimpleByIdList(const QStringList& ids) const {
    return getVendasSimple(ids, {}, {}, {}, std::nullopt, {}, {}, {});
}

QList<VendaSimpleDto> VendaRepositoryLocal::getRelatorioVendas(const VendaFiltrosDto& filtro) const {
    const VendaFiltrosWhereParametersDto where = filtro.whereParams();
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT venda.id_venda, venda.codigo_venda, venda.codigo_dispositivo, venda.tipo_venda, "
                       "venda_atendimento.id_mesa_config AS id_mesa, venda_atendimento.id_comanda_config AS id_comanda, "
                       "venda_atendimento.identificador, venda.valor_total_liquido, venda.data_hora_criado, "
                       "venda.data_hora_finalizada, venda.cancelada_pelo_usuario, venda.nome_cliente FROM venda "
                       "LEFT JOIN venda_atendimento ON venda_atendimento.id_venda = venda.id_venda %1 "
                       "ORDER BY venda.data_hora_criado DESC, venda.codigo_venda DESC")
            .arg(where.where),
        where.parametros);
    QList<VendaSimpleDto> vendas;
    vendas.reserve(rows.size());
    for (const SqlRow& row : rows) {
        VendaSimpleDto v = linhaComum(row, *this);
        v.valorTotalLiquido = real(row, QStringLiteral("valor_total_liquido"));
        v.tipoVenda = EnumTipoVendaHelper::getByValue(inteiro(row, "tipo_venda"));
        v.identificador = text(row, QStringLiteral("identificador"));
        v.idMesa = text(row, QStringLiteral("id_mesa"));
        v.idComanda = text(row, QStringLiteral("id_comanda"));
        vendas.append(v);
    }
    return vendas;
}

QList<VendaSimpleDto> VendaRepositoryLocal::getRelatorioDevolucaoVendas(const QDateTime& inicio, const QDateTime& fim,
                                                                        const QString& idCliente,
                                                                        std::optional<EnumVendaSituacao> situacaoVenda) const {
    QStringList condicoes{QStringLiteral("venda.valor_total_liquido_devolucoes > 0")};
    QVariantList args;
    igual(condicoes, args, QStringLiteral("venda.id_cliente"), idCliente);
    situacao(condicoes, args, situacaoVenda, QString());
    periodo(condicoes, args, QStringLiteral("venda.data_hora_criado"), inicio, fim);
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT id_venda, codigo_venda, codigo_dispositivo, valor_total_liquido_devolucoes, "
                       "data_hora_criado, data_hora_finalizada, nome_cliente, cancelada_pelo_usuario FROM venda%1 "
                       "ORDER BY data_hora_criado DESC, codigo_venda DESC")
            .arg(onde(condicoes)),
        args);
    QList<VendaSimpleDto> vendas;
    vendas.reserve(rows.size());
    for (const SqlRow& row : rows) {
        VendaSimpleDto v = linhaComum(row, *this);
        v.valorTotalDevolucoes = real(row, QStringLiteral("valor_total_liquido_devolucoes"));
        vendas.append(v);
    }
    return vendas;
}

std::pair<int, double> VendaRepositoryLocal::getTotalVendasHoje() const {
    VendaFiltrosDto filtro = VendaFiltrosDto::novo();
    filtro.somenteValorPositivo = true;
    const VendaFiltrosWhereParametersDto where = filtro.whereParams();
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT COALESCE(SUM(venda.valor_total_liquido), 0.0) AS valor_total, COUNT(*) AS quantidade "
                       "FROM venda %1")
            .arg(where.where),
        where.parametros);
    if (rows.isEmpty()) return {0, 0.0};
    return {rows.first().value(QStringLiteral("quantidade")).toInt(), rows.first().value(QStringLiteral("valor_total")).toDouble()};
}

QList<VendaPorProdutoDto> VendaRepositoryLocal::getVendasPorProduto(const QDateTime& inicio, const QDateTime& fim,
                                                                    const QString& idGrupo, const QString& idSubgrupo,
                                                                    const QString& idCliente, bool custoDaVenda,
                                                                    const QString& idDispositivo,
                                                                    const QString& idOperador) const {
    QStringList condicoes{QStringLiteral("venda.data_hora_deletado IS NULL"),
                          QStringLiteral("venda_item.data_hora_deletado IS NULL"),
                          QStringLiteral("venda_item.cancelado = 0")};
    QVariantList args;
    periodo(condicoes, args, QStringLiteral("venda.data_hora_criado"), inicio, fim);
    igual(condicoes, args, QStringLiteral("produto.id_prod_grupo"), idGrupo);
    igual(condicoes, args, QStringLiteral("produto.id_prod_subgrupo"), idSubgrupo);
    igual(condicoes, args, QStringLiteral("venda.id_cliente"), idCliente);
    igual(condicoes, args, QStringLiteral("venda.id_operador"), idOperador);
    condicoes << QStringLiteral("venda.data_hora_finalizada IS NOT NULL");
    igual(condicoes, args, QStringLiteral("venda.id_dispositivo"), idDispositivo);
    // The cost frozen on the line when the sale was made, or the product's cost today.
    const QString custo = custoDaVenda
                              ? QStringLiteral("venda_item.preco_custo_unitario * (1 + IFNULL(venda_item.outros_custos_unitario, 0) / 100)")
                              : QStringLiteral("produto.preco_custo * (1 + IFNULL(produto.outros_custos, 0) / 100)");
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT produto.qtd_estoque, venda_item.id_produto, produto.descricao, venda_item.unidade, "
                       "venda_item.casas_decimais_unidade, SUM(venda_item.qtd) AS qtd_total, "
                       "SUM(venda_item.valor_total_operacao) AS valor_total_operacao, "
                       "IFNULL(SUM(venda_item.qtd * %1), 0) AS custo_total FROM venda "
                       "INNER JOIN venda_item ON venda_item.id_venda = venda.id_venda "
                       "INNER JOIN produto ON produto.id_produto = venda_item.id_produto%2 "
                       "GROUP BY produto.id_produto ORDER BY venda_item.descricao")
            .arg(custo, onde(condicoes)),
        args);
    QList<VendaPorProdutoDto> produtos;
    produtos.reserve(rows.size());
    for (const SqlRow& row : rows) {
        VendaPorProdutoDto p;
        p.descricao = text(row, QStringLiteral("descricao"));
        p.unidade = text(row, QStringLiteral("unidade"));
        p.casasDecimaisUnidade = inteiro(row, "casas_decimais_unidade").value_or(0);
        p.qtdVendida = real(row, QStringLiteral("qtd_total")).value_or(0);
        p.custoTotal = real(row, QStringLiteral("custo_total")).value_or(0);
        p.valorTotalOperacao = real(row, QStringLiteral("valor_total_operacao")).value_or(0);
        p.qtdEstoque = real(row, QStringLiteral("qtd_estoque")).value_or(0);
        produtos.append(p);
    }
    return produtos;
}

namespace {

// The strftime format of a grouping or range index: hour, day of month, weekday, month.
QString formatoEvolucao(int indice) {
    switch (indice) {
    case 0: return QStringLiteral("%H");
    case 1: return QStringLiteral("%d");
    case 2: return QStringLiteral("%w");
    default: return QStringLiteral("%m");
    }
}

}  // namespace

QList<EvolucaoVendaDto> VendaRepositoryLocal::getEvolucaoVendas(const QDateTime& inicio, const QDateTime& fim,
                                                                int indiceAgrupamento, int indiceFaixa,
                                                                std::optional<int> inicioFaixa,
                                                                std::optional<int> fimFaixa, const QString& idGrupo,
                                                                const QString& idSubgrupo,
                                                                const QString& idDispositivo,
                                                                const QString& idOperador) const {
    QStringList condicoes{QStringLiteral("venda.data_hora_deletado IS NULL"),
                          QStringLiteral("venda.data_hora_finalizada IS NOT NULL")};
    QVariantList args;
    periodo(condicoes, args, QStringLiteral("venda.data_hora_criado"), inicio, fim);
    if (inicioFaixa && fimFaixa) {
        const QString x = QStringLiteral("CAST(strftime('%1', venda.data_hora_criado) AS INTEGER)").arg(formatoEvolucao(indiceFaixa));
        // A range whose end comes before its start wraps round midnight, the month or the year.
        condicoes << (*fimFaixa < *inicioFaixa
                          ? QStringLiteral("(%1 >= CAST(? AS INTEGER) OR %1 <= CAST(? AS INTEGER))").arg(x)
                          : QStringLiteral("%1 BETWEEN CAST(? AS INTEGER) AND CAST(? AS INTEGER)").arg(x));
        args << *inicioFaixa << *fimFaixa;
    }
    igual(condicoes, args, QStringLiteral("produto.id_prod_grupo"), idGrupo);
    igual(condicoes, args, QStringLiteral("produto.id_prod_subgrupo"), idSubgrupo);
    igual(condicoes, args, QStringLiteral("venda.id_dispositivo"), idDispositivo);
    igual(condicoes, args, QStringLiteral("venda.id_operador"), idOperador);
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT strftime('%1', venda.data_hora_criado) AS agrupador, SUM(linhas.valor) AS "
                       "valor_total_agrupador FROM venda INNER JOIN ("
                       "SELECT id_venda, id_produto, IFNULL(valor_total_operacao, 0.0) AS valor FROM venda_item "
                       "WHERE data_hora_deletado IS NULL AND cancelado = 0 UNION ALL "
                       "SELECT id_venda, id_produto, -(IFNULL(preco_venda, 0.0) * IFNULL(quantidade, 0.0)) FROM "
                       "venda_item_devolvido WHERE data_hora_deletado IS NULL) AS linhas ON linhas.id_venda = "
                       "venda.id_venda LEFT JOIN produto ON produto.id_produto = linhas.id_produto%2 "
                       "GROUP BY agrupador ORDER BY CAST(agrupador AS INTEGER)")
            .arg(formatoEvolucao(indiceAgrupamento), onde(condicoes)),
        args);
    QList<EvolucaoVendaDto> pontos;
    pontos.reserve(rows.size());
    for (const SqlRow& row : rows) {
        EvolucaoVendaDto p;
        p.agrupador = row.value(QStringLiteral("agrupador")).toString().toInt();
        p.valor = real(row, QStringLiteral("valor_total_agrupador")).value_or(0);
        pontos.append(p);
    }
    return pontos;
}
