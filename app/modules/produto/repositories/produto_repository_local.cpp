/*
 * Creates the product table with its triggers and reads and writes products with their barcodes
 * and platform prices. The full read runs one joined statement and maps each row through column
 * positions found at the first row, building shared units, groups and tax records once per read.
 * Narrower reads for the counter, fiscal documents and stock select fewer columns but mostly go
 * through the same field mappers, so a column's alias must be the same in each statement that
 * carries it. Saves and updates run in one transaction and end by reading back the scale code that
 * a trigger may have set.
 */
#include "app/modules/produto/repositories/produto_repository_local.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

#include "app/shared/repositories/column_values.h"
#include "app/shared/repositories/records_by_ids.h"
#include "app/shared/sqflite/leituras_simultaneas.h"
#include "app/shared/sqflite/period_ranges.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace {

// The columns of a product's unit and group under the names both reads find them by: the full
// read joins them to each product, the counter's reads their tables apart.
const QString kColunasUnidade = QStringLiteral(R"sql(prod_unidade.data_hora_criado AS unidade_data_hora_criado,
    prod_unidade.data_hora_deletado AS unidade_data_hora_deletado,
    prod_unidade.data_hora_ultima_alteracao AS unidade_data_hora_ultima_alteracao,
    prod_unidade.descricao AS unidade_descricao,
    prod_unidade.numero_casas_decimais AS unidade_numero_casas_decimais,
    prod_unidade.pesada_no_caixa AS unidade_pesada_no_caixa)sql");
// The group's own id is not in this list: the full read has it from the product and subgroup
// columns, and a read of the group table alone must select `id_prod_grupo` itself, as the
// counter's does. The unit's list above works the same way.
const QString kColunasGrupo = QStringLiteral(R"sql(prod_grupo.data_hora_criado AS grupo_data_hora_criado,
    prod_grupo.data_hora_deletado AS grupo_data_hora_deletado,
    prod_grupo.data_hora_ultima_alteracao AS grupo_data_hora_ultima_alteracao,
    prod_grupo.descricao AS grupo_descricao,
    prod_grupo.id_prod_grupo_ifood)sql");

// A print point's columns under the names the reads find them by, from its table joined to
// the products or read on its own.
const QString kColunasPontoImpressao = QStringLiteral(R"sql(config_ponto_impressao.id_config_ponto_impressao,
    config_ponto_impressao.data_hora_criado AS ponto_impressao_data_hora_criado,
    config_ponto_impressao.data_hora_deletado AS ponto_impressao_data_hora_deletado,
    config_ponto_impressao.data_hora_ultima_alteracao AS ponto_impressao_data_hora_ultima_alteracao,
    config_ponto_impressao.descricao AS ponto_impressao_descricao,
    config_ponto_impressao.servidor AS ponto_impressao_servidor,
    config_ponto_impressao.porta AS ponto_impressao_porta,
    config_ponto_impressao.tamanho_bobina_impressora AS ponto_impressao_tamanho_bobina_impressora,
    config_ponto_impressao.numero_colunas AS ponto_impressao_numero_colunas,
    config_ponto_impressao.aumentar_fonte_impressao AS ponto_impressao_aumentar_fonte_impressao,
    config_ponto_impressao.impressao_habilitada AS ponto_impressao_impressao_habilitada,
    config_ponto_impressao.monitor_kds_habilitado AS ponto_impressao_monitor_kds_habilitado,
    config_ponto_impressao.monitor_kds_id_vinculacao AS ponto_impressao_monitor_kds_id_vinculacao)sql");

// The barcodes and platform prices come as JSON arrays from correlated sub-selects: one
// statement, and each product's children are found through their product index. The barcodes
// keep the order they were added in (their rowid): an aggregate has no order of its own, and
// another index of the table (the oldest live barcode's) would hand them over by creation time.
const QString kSelectProduto = QStringLiteral("SELECT produto.*,\n    ") + kColunasUnidade + QStringLiteral(",\n    ") +
                               kColunasGrupo + QStringLiteral(R"sql(,
    prod_subgrupo.data_hora_criado AS subgrupo_data_hora_criado,
    prod_subgrupo.data_hora_deletado AS subgrupo_data_hora_deletado,
    prod_subgrupo.data_hora_ultima_alteracao AS subgrupo_data_hora_ultima_alteracao,
    prod_subgrupo.descricao AS subgrupo_descricao,
    prod_subgrupo.id_prod_subgrupo,
    prod_subgrupo.id_prod_grupo,
    prod_subgrupo.id_prod_subgrupo_ifood AS subgrupo_id_prod_subgrupo_ifood,
    (SELECT json_group_array(json_object(
            'codigo_barras_value', prod_cod_barras.codigo_barra,
            'codigo_barras_id', prod_cod_barras.id_prod_cod_barras,
            'codigo_barras_data_criado', COALESCE(prod_cod_barras.data_hora_criado, 'NULL'),
            'codigo_barras_data_deletado', COALESCE(prod_cod_barras.data_hora_deletado, 'NULL'),
            'codigo_barras_data_alterado', COALESCE(prod_cod_barras.data_hora_ultima_alteracao, 'NULL')))
        FROM (SELECT * FROM prod_cod_barras
            WHERE prod_cod_barras.id_produto = produto.id_produto
                AND prod_cod_barras.data_hora_deletado IS NULL
            ORDER BY prod_cod_barras.rowid) AS prod_cod_barras) AS codigos_barras,
    (SELECT json_group_array(json_object(
            'id_prod_preco_plataforma', prod_preco_plataforma.id_prod_preco_plataforma,
            'prod_preco_plataforma_data_criado', COALESCE(prod_preco_plataforma.data_hora_criado, 'NULL'),
            'prod_preco_plataforma_data_alterado', COALESCE(prod_preco_plataforma.data_hora_ultima_alteracao, 'NULL'),
            'prod_preco_plataforma_data_deletado', COALESCE(prod_preco_plataforma.data_hora_deletado, 'NULL'),
            'plataforma_venda', prod_preco_plataforma.plataforma_venda,
            'prod_preco_plataforma_preco_venda', prod_preco_plataforma.preco_venda))
        FROM prod_preco_plataforma
        WHERE prod_preco_plataforma.id_produto = produto.id_produto%1) AS plataformas,
    )sql") + kColunasPontoImpressao + QStringLiteral(R"sql(
FROM produto
INNER JOIN prod_unidade ON prod_unidade.id_prod_unidade = produto.id_prod_unidade
INNER JOIN prod_grupo ON prod_grupo.id_prod_grupo = produto.id_prod_grupo
INNER JOIN prod_subgrupo ON prod_subgrupo.id_prod_subgrupo = produto.id_prod_subgrupo
LEFT JOIN config_ponto_impressao
    ON config_ponto_impressao.id_config_ponto_impressao = produto.id_config_ponto_impressao)sql");

// The product's own columns that the counter carries, under the full read's names.
const QString kColunasProdutoPdv = QStringLiteral(R"sql(produto.id_produto, produto.descricao, produto.preco_custo,
    produto.outros_custos, produto.margem, produto.preco_venda, produto.qtd_estoque,
    produto.tipo_produto_composicao, produto.limite_sabores, produto.forma_calculo_multissabor,
    produto.codigo_produto_balanca_etiquetadora, produto.id_prod_unidade, produto.id_prod_grupo,
    produto.id_prod_subgrupo, produto.id_config_ponto_impressao)sql");

// A product's live barcodes as a JSON array of their texts, in the full read's order.
const QString kCodigosBarrasVivos = QStringLiteral(R"sql((SELECT json_group_array(codigo_barra)
        FROM (SELECT prod_cod_barras.codigo_barra FROM prod_cod_barras
            WHERE prod_cod_barras.id_produto = produto.id_produto
                AND prod_cod_barras.data_hora_deletado IS NULL
            ORDER BY prod_cod_barras.rowid)))sql");

// The product's own columns of lerCamposFiscais, and its live barcodes.
const QString kColunasProdutoFiscal = QStringLiteral(R"sql(produto.id_produto, produto.codigo_produto,
    produto.producao_propria, produto.produto_financeiro, produto.cst_icms, produto.cst_pis_cofins,
    produto.p_red_bc_efet_icms, produto.p_aliq_efet_icms, produto.ncm, produto.ex_tipi, produto.cest, produto.c_benef,
    produto.c_class_trib, produto.p_ibs_uf, produto.p_red_aliq_ibs_uf, produto.p_cbs, produto.p_red_aliq_cbs,
    produto.origem_mercadoria,
    )sql") + kCodigosBarrasVivos + QStringLiteral(" AS codigos_barras_fiscais");

// Thrown by the single-row updates below when the statement changed no row, which for an update by
// key means that the id is not stored.
const QString kNenhumRegistroAtualizado = QStringLiteral("Nenhum registro atualizado.");

// Builds the marks of an IN list: 3 with a comma gives `?,?,?`, and 0 gives an empty text. The
// caller must bind exactly as many values.
QString placeholders(qsizetype count, const QString& separator) {
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(separator);
}

// Most products have no barcode: their empty array is not decoded.
QJsonArray jsonArray(QByteArrayView utf8) {
    // A null column arrives as an empty view and leaves here too.
    if (utf8.isEmpty() || utf8 == "[]") return {};
    // Text that does not parse gives a null document, whose array is empty, so it reads as having
    // no entries instead of failing.
    return QJsonDocument::fromJson(utf8.toByteArray()).array();
}

// The bytes made by `toUtf8` live until the end of this full expression, long enough for the call
// that views them.
QJsonArray jsonArray(const QString& text) { return jsonArray(QByteArrayView(text.toUtf8())); }

// A number the JSON may hold as a number or as text; `fallback` when it is neither.
double jsonNumber(const QJsonValue& value, double fallback) {
    // A text such as "12.5" parses to 12.5. A missing key is an undefined value whose text is
    // empty, so it fails to parse and gives the fallback.
    if (value.isDouble()) return value.toDouble();
    bool ok = false;
    const double parsed = value.toString().toDouble(&ok);
    return ok ? parsed : fallback;
}

// The record read once per id for the whole statement.
template <typename D, typename Build>
D umaVez(QHash<QString, D>& lidos, const QString& id, Build&& build) {
    // `build` runs only for the first row with this id, and what that row held serves the later
    // ones: with 500 products of one unit the unit is built once. The result is returned by value,
    // so changing a product's copy leaves the stored one as it was.
    auto it = lidos.find(id);
    if (it == lidos.end()) it = lidos.insert(id, build());
    return *it;
}

// Where the full read's columns stand in its statement, found once per read.
struct ColunasProduto {
    // Looks up each name by text once, so the rows that follow are read by position. It is also
    // built over statements that select only a few of these columns, such as the unit table alone;
    // a reader may then use only the members whose columns that statement carries.
    template <typename Row>
    explicit ColunasProduto(const Row& r)
        : id(r.column(QStringLiteral("id_produto"))),
          criado(r.column(QStringLiteral("data_hora_criado"))),
          deletado(r.column(QStringLiteral("data_hora_deletado"))),
          alterado(r.column(QStringLiteral("data_hora_ultima_alteracao"))),
          codigosBarras(r.column(QStringLiteral("codigos_barras"))),
          plataformas(r.column(QStringLiteral("plataformas"))),
          idUnidade(r.column(QStringLiteral("id_prod_unidade"))),
          unidadeCriado(r.column(QStringLiteral("unidade_data_hora_criado"))),
          unidadeDeletado(r.column(QStringLiteral("unidade_data_hora_deletado"))),
          unidadeAlterado(r.column(QStringLiteral("unidade_data_hora_ultima_alteracao"))),
          unidadeDescricao(r.column(QStringLiteral("unidade_descricao"))),
          unidadeCasasDecimais(r.column(QStringLiteral("unidade_numero_casas_decimais"))),
          unidadePesadaNoCaixa(r.column(QStringLiteral("unidade_pesada_no_caixa"))),
          idSubgrupo(r.column(QStringLiteral("id_prod_subgrupo"))),
          subgrupoCriado(r.column(QStringLiteral("subgrupo_data_hora_criado"))),
          subgrupoDeletado(r.column(QStringLiteral("subgrupo_data_hora_deletado"))),
          subgrupoAlterado(r.column(QStringLiteral("subgrupo_data_hora_ultima_alteracao"))),
          subgrupoDescricao(r.column(QStringLiteral("subgrupo_descricao"))),
          subgrupoIdIFood(r.column(QStringLiteral("subgrupo_id_prod_subgrupo_ifood"))),
          idGrupo(r.column(QStringLiteral("id_prod_grupo"))),
          grupoCriado(r.column(QStringLiteral("grupo_data_hora_criado"))),
          grupoDeletado(r.column(QStringLiteral("grupo_data_hora_deletado"))),
          grupoAlterado(r.column(QStringLiteral("grupo_data_hora_ultima_alteracao"))),
          grupoDescricao(r.column(QStringLiteral("grupo_descricao"))),
          grupoIdIFood(r.column(QStringLiteral("id_prod_grupo_ifood"))),
          idPonto(r.column(QStringLiteral("id_config_ponto_impressao"))),
          pontoCriado(r.column(QStringLiteral("ponto_impressao_data_hora_criado"))),
          pontoDeletado(r.column(QStringLiteral("ponto_impressao_data_hora_deletado"))),
          pontoAlterado(r.column(QStringLiteral("ponto_impressao_data_hora_ultima_alteracao"))),
          pontoDescricao(r.column(QStringLiteral("ponto_impressao_descricao"))),
          pontoServidor(r.column(QStringLiteral("ponto_impressao_servidor"))),
          pontoPorta(r.column(QStringLiteral("ponto_impressao_porta"))),
          pontoBobina(r.column(QStringLiteral("ponto_impressao_tamanho_bobina_impressora"))),
          pontoColunas(r.column(QStringLiteral("ponto_impressao_numero_colunas"))),
          pontoAumentarFonte(r.column(QStringLiteral("ponto_impressao_aumentar_fonte_impressao"))),
          pontoImpressaoHabilitada(r.column(QStringLiteral("ponto_impressao_impressao_habilitada"))),
          pontoKdsHabilitado(r.column(QStringLiteral("ponto_impressao_monitor_kds_habilitado"))),
          pontoKdsVinculacao(r.column(QStringLiteral("ponto_impressao_monitor_kds_id_vinculacao"))),
          descricao(r.column(QStringLiteral("descricao"))),
          precoCusto(r.column(QStringLiteral("preco_custo"))),
          outrosCustos(r.column(QStringLiteral("outros_custos"))),
          margem(r.column(QStringLiteral("margem"))),
          producaoPropria(r.column(QStringLiteral("producao_propria"))),
          produtoFinanceiro(r.column(QStringLiteral("produto_financeiro"))),
          precoVenda(r.column(QStringLiteral("preco_venda"))),
          qtdEstoque(r.column(QStringLiteral("qtd_estoque"))),
          qtdEstoqueMinimo(r.column(QStringLiteral("qtd_estoque_minimo"))),
          cstIcms(r.column(QStringLiteral("cst_icms"))),
          cstPisCofins(r.column(QStringLiteral("cst_pis_cofins"))),
          pRedBcEfetIcms(r.column(QStringLiteral("p_red_bc_efet_icms"))),
          pAliqEfetIcms(r.column(QStringLiteral("p_aliq_efet_icms"))),
          ncm(r.column(QStringLiteral("ncm"))),
          exTipi(r.column(QStringLiteral("ex_tipi"))),
          cest(r.column(QStringLiteral("cest"))),
          cBenef(r.column(QStringLiteral("c_benef"))),
          cClassTrib(r.column(QStringLiteral("c_class_trib"))),
          pIbsUf(r.column(QStringLiteral("p_ibs_uf"))),
          pRedAliqIbsUf(r.column(QStringLiteral("p_red_aliq_ibs_uf"))),
          pCbs(r.column(QStringLiteral("p_cbs"))),
          pRedAliqCbs(r.column(QStringLiteral("p_red_aliq_cbs"))),
          origemMercadoria(r.column(QStringLiteral("origem_mercadoria"))),
          codigoProduto(r.column(QStringLiteral("codigo_produto"))),
          vendidoNoIFood(r.column(QStringLiteral("vendido_no_ifood"))),
          vendidoNoCatalogo(r.column(QStringLiteral("vendido_no_catalogo"))),
          idProdutoIFood(r.column(QStringLiteral("id_produto_ifood"))),
          descricaoDetalhada(r.column(QStringLiteral("descricao_detalhada"))),
          tipoProdutoComposicao(r.column(QStringLiteral("tipo_produto_composicao"))),
          limiteSabores(r.column(QStringLiteral("limite_sabores"))),
          formaCalculoMultissabor(r.column(QStringLiteral("forma_calculo_multissabor"))),
          exibidoNoMenuDigital(r.column(QStringLiteral("exibido_no_menu_digital"))),
          exibidoNoAutoatendimento(r.column(QStringLiteral("exibido_no_autoatendimento"))),
          codigoBalanca(r.column(QStringLiteral("codigo_produto_balanca_etiquetadora"))),
          codigoBalancaHabilitado(r.column(QStringLiteral("codigo_produto_balanca_etiquetadora_habilitado"))),
          ingredientes(r.column(QStringLiteral("ingredientes"))),
          modoPreparo(r.column(QStringLiteral("modo_preparo"))),
          estoqueCatalogoOnline(r.column(QStringLiteral("estoque_produto_catalogo_online_habilitado"))),
          avisoEscassezCatalogoOnline(r.column(QStringLiteral("aviso_escassez_produto_catalogo_online_habilitado"))),
          estoqueMenuDigital(r.column(QStringLiteral("estoque_produto_menu_digital_habilitado"))) {}

    // Positions in one statement's row, not values. They hold for the statement whose row built
    // them and must be found again for another one, even over the same table.
    int id, criado, deletado, alterado, codigosBarras, plataformas;
    int idUnidade, unidadeCriado, unidadeDeletado, unidadeAlterado, unidadeDescricao, unidadeCasasDecimais,
        unidadePesadaNoCaixa;
    int idSubgrupo, subgrupoCriado, subgrupoDeletado, subgrupoAlterado, subgrupoDescricao, subgrupoIdIFood;
    int idGrupo, grupoCriado, grupoDeletado, grupoAlterado, grupoDescricao, grupoIdIFood;
    int idPonto, pontoCriado, pontoDeletado, pontoAlterado, pontoDescricao, pontoServidor, pontoPorta, pontoBobina,
        pontoColunas, pontoAumentarFonte, pontoImpressaoHabilitada, pontoKdsHabilitado, pontoKdsVinculacao;
    int descricao, precoCusto, outrosCustos, margem, producaoPropria, produtoFinanceiro, precoVenda, qtdEstoque,
        qtdEstoqueMinimo, cstIcms, cstPisCofins, pRedBcEfetIcms, pAliqEfetIcms, ncm, exTipi, cest, cBenef,
        cClassTrib, pIbsUf, pRedAliqIbsUf, pCbs, pRedAliqCbs, origemMercadoria, codigoProduto, vendidoNoIFood,
        vendidoNoCatalogo, idProdutoIFood, descricaoDetalhada, tipoProdutoComposicao, limiteSabores,
        formaCalculoMultissabor, exibidoNoMenuDigital, exibidoNoAutoatendimento, codigoBalanca,
        codigoBalancaHabilitado, ingredientes, modoPreparo, estoqueCatalogoOnline, avisoEscassezCatalogoOnline,
        estoqueMenuDigital;
};

// The unit, group, subgroup and print point of the rows of one read, by id: many
// products share them, and their times are read once.
struct Relacionados {
    // The hashes live for a single read, so a unit or group changed afterwards is seen by the next
    // one.
    QHash<QString, ProdUnidadeDto> unidades;
    QHash<QString, ProdGrupoDto> grupos;
    QHash<QString, ProdSubgrupoDto> subgrupos;
    QHash<QString, PontoImpressaoConfigDto> pontos;
    // Products mostly share a few tax situations: each code is looked up once per statement.
    QHash<QString, SituacaoTributariaIcmsDto> situacoesIcms;
    // Keyed by the tax code and not by an id; the codes of the two taxes are kept apart, as each
    // has its own lookup.
    QHash<QString, SituacaoTributariaPisCofinsDto> situacoesPisCofins;
};

// Reads the id and the three times from the given positions, so the same code serves the product,
// its unit, group and subgroup, and the print point.
template <typename Row>
BaseDtoFields base(const Row& row, int id, int criado, int deletado, int alterado) {
    BaseDtoFields fields;
    fields.id = row.text(id);
    fields.dataHoraCriado = row.dateTime(criado);
    fields.dataHoraDeletado = row.dateTime(deletado);
    fields.dataHoraUltimaAlteracao = row.dateTime(alterado);
    return fields;
}

// Narrows the 64-bit value for small numbers such as decimal places and enum values, keeping NULL
// apart from 0. The product code and the scale code are read with `row.integer` directly and stay
// 64-bit.
template <typename Row>
std::optional<int> integer32(const Row& row, int column) {
    const auto value = row.integer(column);
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

// A child's time inside the JSON: the text 'NULL' or a blank means none.
template <typename Row>
QDateTime jsonTime(const Row& row, const QJsonObject& object, const QString& key) {
    const QString text = object.value(key).toString();
    // The select writes the text 'NULL' itself, through COALESCE, for a time that is not set; the
    // comparison is case-sensitive.
    if (text.trimmed().isEmpty() || text == QLatin1String("NULL")) return QDateTime();
    return row.dateTime(text);
}

// A child's base fields from its JSON entry; `prefixo` names the keys of its three times.
template <typename Row>
BaseDtoFields jsonBase(const Row& row, const QJsonObject& entry, const QString& chaveId, const QString& prefixo) {
    // The prefix is joined to a fixed ending: `codigo_barras_data_` gives
    // `codigo_barras_data_criado`, `codigo_barras_data_deletado` and
    // `codigo_barras_data_alterado`. These must match the keys written in the select, since a
    // misspelt key reads as no time and not as an error.
    BaseDtoFields base;
    base.id = entry.value(chaveId).toString();
    base.dataHoraCriado = jsonTime(row, entry, prefixo + QStringLiteral("criado"));
    base.dataHoraDeletado = jsonTime(row, entry, prefixo + QStringLiteral("deletado"));
    base.dataHoraUltimaAlteracao = jsonTime(row, entry, prefixo + QStringLiteral("alterado"));
    return base;
}

// The unit and the group on the row (of the full read, or of their own tables).
template <typename Row>
ProdUnidadeDto lerUnidade(const Row& row, const ColunasProduto& c) {
    ProdUnidadeDto unidade;
    unidade.base = base(row, c.idUnidade, c.unidadeCriado, c.unidadeDeletado, c.unidadeAlterado);
    unidade.descricao = row.text(c.unidadeDescricao);
    // Stays empty when the column is NULL, so an unknown number of places is not taken for 0.
    unidade.numeroCasasDecimais = integer32(row, c.unidadeCasasDecimais);
    unidade.pesadaNoCaixa = row.flag(c.unidadePesadaNoCaixa);
    return unidade;
}

template <typename Row>
ProdGrupoDto lerGrupo(const Row& row, const ColunasProduto& c) {
    ProdGrupoDto grupo;
    grupo.base = base(row, c.idGrupo, c.grupoCriado, c.grupoDeletado, c.grupoAlterado);
    grupo.descricao = row.text(c.grupoDescricao);
    grupo.idProdGrupoIFood = row.text(c.grupoIdIFood);
    return grupo;
}

// The product's own fields that the counter carries too, into either record.
template <typename Row, typename Produto>
void lerCamposDoPdv(const Row& row, const ColunasProduto& c, Produto& produto) {
    // Used by the full read and by the counter's read, whose statement therefore has to select
    // each column named here. The product's id, unit and group are set by the callers, as the two
    // records hold them differently.
    produto.descricao = row.text(c.descricao);
    produto.precoCusto = row.real(c.precoCusto).value_or(0);
    produto.outrosCustos = row.real(c.outrosCustos).value_or(0);
    produto.margem = row.real(c.margem).value_or(0);
    // Only the sale price is rounded to 2 decimals on reading; the costs and the margin keep their
    // stored precision.
    produto.precoVenda = DoubleExtension::toRound(row.real(c.precoVenda).value_or(0), 2);
    produto.qtdEstoque = row.real(c.qtdEstoque).value_or(0);
    // A NULL or unknown kind is read as a normal product, so it never reaches the multi-flavour
    // part below.
    produto.tipoProdutoComposicao = EnumTipoProdutoComposicaoHelper::getByValue(integer32(row, c.tipoProdutoComposicao))
                                        .value_or(EnumTipoProdutoComposicao::normal);
    // The multi-flavour record exists only for this kind. For the others the limit and the
    // calculation are not looked at, even if the row holds them.
    if (produto.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) {
        ProdMultissaborDto multissabor;
        multissabor.idProduto = row.text(c.id);
        multissabor.limiteSabores = integer32(row, c.limiteSabores);
        const auto formaCalculo = EnumFormaCalculoMultissaborHelper::getByValue(integer32(row, c.formaCalculoMultissabor));
        // There is no fallback here, unlike for the kind: a multi-flavour product without a valid
        // way to price its flavours stops the whole read.
        if (!formaCalculo) throw AppException(QStringLiteral("Forma de cálculo do multissabor inválida."));
        multissabor.formaCalculoMultissabor = *formaCalculo;
        produto.multissabor = multissabor;
    }
    // May be empty: the product then has no label-scale code.
    produto.codigoProdutoBalancaEtiquetadora = row.integer(c.codigoBalanca);
}

// The code, kind and tax fields a fiscal document takes of a product, into the full record.
template <typename Row>
void lerCamposFiscais(const Row& row, const ColunasProduto& c, Relacionados& relacionados, ProdutoDto& produto) {
    // Shared by the full read and getFiscaisByIds; a field added here needs its column in
    // `kColunasProdutoFiscal` as well as in the table.
    produto.codigoProduto = row.integer(c.codigoProduto);
    produto.producaoPropria = row.flag(c.producaoPropria);
    produto.produtoFinanceiro = row.flag(c.produtoFinanceiro);
    const QString cstIcms = row.text(c.cstIcms);
    // A NULL code leaves the tax situation unset; it is neither looked up nor stored in the shared
    // hash.
    if (!cstIcms.isNull())
        produto.sitTribIcms =
            umaVez(relacionados.situacoesIcms, cstIcms, [&] { return SituacaoTributariaIcmsDto::getByCodigo(cstIcms); });
    const QString cstPisCofins = row.text(c.cstPisCofins);
    if (!cstPisCofins.isNull())
        produto.sitTribPisCofins = umaVez(relacionados.situacoesPisCofins, cstPisCofins,
                                          [&] { return SituacaoTributariaPisCofinsDto::getByCodigo(cstPisCofins); });
    // These two percentages read NULL as 0, so a save writes 0 back where the column was empty.
    produto.pRedBcEfetIcms = row.real(c.pRedBcEfetIcms).value_or(0);
    produto.pAliqEfetIcms = row.real(c.pAliqEfetIcms).value_or(0);
    produto.ncm = row.text(c.ncm);
    produto.exTipi = row.text(c.exTipi);
    produto.cest = row.text(c.cest);
    produto.cBenef = row.text(c.cBenef);
    produto.cClassTrib = row.text(c.cClassTrib);
    // These four keep NULL apart from 0, so a rate that was never filled in stays distinct from a
    // rate of zero, and toRow writes it back as NULL.
    produto.pIbsUf = row.real(c.pIbsUf);
    produto.pRedAliqIbsUf = row.real(c.pRedAliqIbsUf);
    produto.pCbs = row.real(c.pCbs);
    produto.pRedAliqCbs = row.real(c.pRedAliqCbs);
    // `validate` refuses a record without an origin, so a product that is to be saved again needs
    // one that the lookup knows.
    produto.origemMercadoria = OrigemMercadoriaDto::getByCodigo(integer32(row, c.origemMercadoria));
}

// The product's print point, read once per id for the statement; none without one.
template <typename Row>
std::optional<PontoImpressaoConfigDto> lerPontoImpressao(const Row& row, const ColunasProduto& c, Relacionados& relacionados) {
    const QString idPonto = row.text(c.idPonto);
    // Checked before the shared hash, so that products without a print point do not put an entry
    // under an empty id.
    if (idPonto.isNull()) return std::nullopt;
    return umaVez(relacionados.pontos, idPonto, [&] {
        PontoImpressaoConfigDto ponto;
        ponto.base = base(row, c.idPonto, c.pontoCriado, c.pontoDeletado, c.pontoAlterado);
        ponto.descricao = row.text(c.pontoDescricao);
        ponto.servidor = row.text(c.pontoServidor);
        ponto.porta = row.text(c.pontoPorta);
        // An unknown or missing paper width is taken as the 80 mm roll.
        ponto.tamanhoBobinaImpressora = EnumTamanhoBobinaImpressoraHelper::getByValue(integer32(row, c.pontoBobina))
                                            .value_or(EnumTamanhoBobinaImpressora::bobina80MM);
        ponto.numeroColunas = integer32(row, c.pontoColunas).value_or(0);
        ponto.aumentarFonteImpressao = row.flag(c.pontoAumentarFonte);
        ponto.impressaoHabilitada = row.flag(c.pontoImpressaoHabilitada);
        ponto.monitorKdsHabilitado = row.flag(c.pontoKdsHabilitado);
        ponto.monitorKdsIdVinculacao = row.text(c.pontoKdsVinculacao);
        return ponto;
    });
}

// Fills `produto` from one row of the full read.
template <typename Row>
void lerProduto(const Row& row, const ColunasProduto& c, Relacionados& relacionados, ProdutoDto& produto) {
    // Read once: each barcode and price below takes it as its owner, since the JSON entries do not
    // carry the product's id.
    const QString idProduto = row.text(c.id);

    // Only live barcodes are in the array, in the order they were added, so the list keeps that
    // order.
    for (const QJsonValue& value : jsonArray(row.text(c.codigosBarras))) {
        const QJsonObject entry = value.toObject();
        ProdCodBarrasDto& codigo = produto.codigosBarras.emplaceBack();
        codigo.base = jsonBase(row, entry, QStringLiteral("codigo_barras_id"), QStringLiteral("codigo_barras_data_"));
        // Goes through QVariant because QJsonValue's own `toString` gives an empty text for a JSON
        // number; this way both a number and a text give the code.
        codigo.codigoBarra = entry.value(QStringLiteral("codigo_barras_value")).toVariant().toString();
        codigo.idProduto = idProduto;
    }

    for (const QJsonValue& value : jsonArray(row.text(c.plataformas))) {
        const QJsonObject entry = value.toObject();
        // A missing platform becomes 0 through the fallback and is then judged by the enum like
        // any other value.
        const auto plataforma = EnumPlataformaVendaHelper::getByValue(
            int(jsonNumber(entry.value(QStringLiteral("plataforma_venda")), 0)));
        if (!plataforma) throw AppException(QStringLiteral("Plataforma de venda inválida."));
        // Added only after the platform was accepted, so no price without a platform enters the
        // list.
        ProdPrecoPlataformaDto& preco = produto.precosPlataformas.emplaceBack();
        preco.base = jsonBase(row, entry, QStringLiteral("id_prod_preco_plataforma"),
                              QStringLiteral("prod_preco_plataforma_data_"));
        preco.plataformaVenda = *plataforma;
        preco.precoVenda = jsonNumber(entry.value(QStringLiteral("prod_preco_plataforma_preco_venda")), 0);
        preco.idProduto = idProduto;
    }

    // From here each related record is taken from the shared hashes, and its lambda reads the
    // current row only when the id is new to this read.
    produto.prodUnidade = umaVez(relacionados.unidades, row.text(c.idUnidade), [&] { return lerUnidade(row, c); });
    produto.prodSubgrupo = umaVez(relacionados.subgrupos, row.text(c.idSubgrupo), [&] {
        ProdSubgrupoDto subgrupo;
        subgrupo.base = base(row, c.idSubgrupo, c.subgrupoCriado, c.subgrupoDeletado, c.subgrupoAlterado);
        subgrupo.idProdGrupo = row.text(c.idGrupo);
        subgrupo.descricao = row.text(c.subgrupoDescricao);
        subgrupo.idProdSubgrupoIFood = row.text(c.subgrupoIdIFood);
        return subgrupo;
    });
    produto.prodGrupo = umaVez(relacionados.grupos, row.text(c.idGrupo), [&] { return lerGrupo(row, c); });
    // The print point comes from a left join and may be absent, while the unit, group and subgroup
    // come from inner joins and are present on each row.
    produto.pontoImpressao = lerPontoImpressao(row, c, relacionados);

    produto.base = base(row, c.id, c.criado, c.deletado, c.alterado);
    // The counter's and the fiscal mappers fill their shares of the record and the lines around
    // them fill the rest, so a product field has to be read in one of the three places.
    lerCamposDoPdv(row, c, produto);
    produto.qtdEstoqueMinimo = row.real(c.qtdEstoqueMinimo).value_or(0);
    lerCamposFiscais(row, c, relacionados, produto);
    produto.vendidoNoIFood = row.flag(c.vendidoNoIFood);
    produto.vendidoNoCatalogo = row.flag(c.vendidoNoCatalogo);
    produto.idProdutoIFood = row.text(c.idProdutoIFood);
    produto.descricaoDetalhada = row.text(c.descricaoDetalhada);
    produto.exibidoNoMenuDigital = row.flag(c.exibidoNoMenuDigital);
    produto.exibidoNoAutoatendimento = row.flag(c.exibidoNoAutoatendimento);
    produto.codigoProdutoBalancaEtiquetadoraHabilitado = row.flag(c.codigoBalancaHabilitado);
    produto.ingredientes = row.text(c.ingredientes);
    produto.modoPreparo = row.text(c.modoPreparo);
    produto.controleEstoqueProdutoCatalogoOnlineHabilitado = row.flag(c.estoqueCatalogoOnline);
    produto.avisoEscassezProdutoCatalogoOnlineHabilitado = row.flag(c.avisoEscassezCatalogoOnline);
    produto.controleEstoqueProdutoMenuDigitalHabilitado = row.flag(c.estoqueMenuDigital);
}

}  // namespace

// Makes its own barcode and price repositories; the other constructor lets the caller hand them
// in.
ProdutoRepositoryLocal::ProdutoRepositoryLocal()
    : ProdutoRepositoryLocal(std::make_shared<ProdCodBarrasRepositoryLocal>(),
                             std::make_shared<ProdPrecoPlataformaRepositoryLocal>()) {}

// The base class gets both repositories in the list of child tables and is initialised before the
// members, so it takes its copies before the parameters are moved.
ProdutoRepositoryLocal::ProdutoRepositoryLocal(std::shared_ptr<ProdCodBarrasRepositoryLocal> codigosBarras,
                                               std::shared_ptr<ProdPrecoPlataformaRepositoryLocal> precos)
    : ParentTableRepositoryLocal({codigosBarras, precos}),
      codigosBarras_(std::move(codigosBarras)),
      precosPlataformas_(std::move(precos)) {}

// The stock is nullable and the reads take NULL as 0. No column but the key is declared unique:
// descriptions and codes are checked by triggers instead, because those rules are lifted while a
// centralised base is active. Units, groups, subgroups and print points pass a key change on to
// the product, but no action is declared for their deletion.
void ProdutoRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE produto (\n"
        "  id_produto TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  descricao TEXT NOT NULL,\n"
        "  id_prod_unidade TEXT NOT NULL REFERENCES prod_unidade(id_prod_unidade) ON UPDATE CASCADE,\n"
        "  id_prod_subgrupo TEXT NOT NULL REFERENCES prod_subgrupo(id_prod_subgrupo) ON UPDATE CASCADE,\n"
        "  id_prod_grupo TEXT NOT NULL REFERENCES prod_grupo(id_prod_grupo) ON UPDATE CASCADE,\n"
        "  preco_custo REAL NOT NULL DEFAULT 0,\n"
        "  outros_custos REAL NOT NULL DEFAULT 0,\n"
        "  margem DOUBLE NOT NULL DEFAULT 0,\n"
        "  producao_propria INTEGER NOT NULL DEFAULT 0,\n"
        "  produto_financeiro INTEGER NOT NULL DEFAULT 0,\n"
        "  preco_venda REAL NOT NULL DEFAULT 0,\n"
        "  qtd_estoque DOUBLE,\n"
        "  qtd_estoque_minimo DOUBLE,\n"
        "  cst_icms TEXT,\n"
        "  p_red_bc_efet_icms REAL,\n"
        "  p_aliq_efet_icms REAL,\n"
        "  cst_pis_cofins TEXT,\n"
        "  ncm TEXT,\n"
        "  ex_tipi TEXT,\n"
        "  cest TEXT,\n"
        "  c_benef TEXT,\n"
        "  c_class_trib TEXT,\n"
        "  p_ibs_uf REAL,\n"
        "  p_red_aliq_ibs_uf REAL,\n"
        "  p_cbs REAL,\n"
        "  p_red_aliq_cbs REAL,\n"
        "  origem_mercadoria INTEGER NOT NULL,\n"
        "  codigo_produto INTEGER NOT NULL,\n"
        "  codigo_produto_balanca_etiquetadora INTEGER,\n"
        "  codigo_produto_balanca_etiquetadora_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  vendido_no_ifood INTEGER,\n"
        "  id_produto_ifood TEXT,\n"
        "  vendido_no_catalogo INTEGER NOT NULL DEFAULT 0,\n"
        "  exibido_no_menu_digital INTEGER NOT NULL DEFAULT 0,\n"
        "  exibido_no_autoatendimento INTEGER NOT NULL DEFAULT 0,\n"
        "  descricao_detalhada TEXT,\n"
        "  limite_sabores INTEGER,\n"
        "  forma_calculo_multissabor INTEGER,\n"
        "  tipo_produto_composicao INTEGER NOT NULL DEFAULT 1,\n"
        "  id_config_ponto_impressao TEXT REFERENCES config_ponto_impressao(id_config_ponto_impressao) ON UPDATE CASCADE,\n"
        "  ingredientes TEXT,\n"
        "  modo_preparo TEXT,\n"
        "  estoque_produto_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  aviso_escassez_produto_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  estoque_produto_menu_digital_habilitado INTEGER NOT NULL DEFAULT 0\n"
        ")"));
}

// Uniqueness rules hold only while this database is the authority (no active centralised
// base); the marketplace queue is fed only on a local base. The update checks fire only
// when a column they guard changes, so a stock movement never scans the catalogue and an
// old duplicate never stops a product from being sold.
void ProdutoRepositoryLocal::createTrigger(Batch& batch) const {
    // The condition sits in the WHERE of the select, so RAISE runs only when a duplicate exists.
    // Outer spaces are ignored, so ' Café ' clashes with 'Café' in the same unit. Letter case
    // counts, another unit is allowed, and a deleted product does not hold its description.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_insert_validate BEFORE INSERT ON produto
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um produto cadastrado com esta descrição e unidade.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL
            AND TRIM(descricao) = TRIM(new.descricao) AND id_prod_unidade = new.id_prod_unidade);
    END;)sql"));
    // Runs after the change, when the row already matches itself, hence the test on the id. The
    // deletion time is among the watched columns so that restoring a product is checked too. The
    // abort undoes the statement.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_update_validate
    AFTER UPDATE OF descricao, id_prod_unidade, data_hora_deletado ON produto
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um produto cadastrado com esta descrição e unidade.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL AND id_produto <> new.id_produto
            AND TRIM(descricao) = TRIM(new.descricao) AND id_prod_unidade = new.id_prod_unidade);
    END;)sql"));
    // The queue needs a row that says the centralised base is off: with no row in
    // `base_centralizada` the uniqueness checks still hold but nothing is queued. A normal product
    // is queued under its own id, and one of another kind under its subgroup's id.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_sincronizacao_ifood_insert AFTER INSERT ON produto
    WHEN EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 0) AND new.data_hora_deletado IS NULL AND new.vendido_no_ifood = 1
    BEGIN
        INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade)
        VALUES (CASE WHEN new.tipo_produto_composicao = 1 THEN 'produto' ELSE 'prod_subgrupo' END,
                CASE WHEN new.tipo_produto_composicao = 1 THEN new.id_produto ELSE new.id_prod_subgrupo END);
    END;)sql"));
    // Queues a normal product that is sold on the marketplace, has just stopped being sold there
    // or already has an id there, so a withdrawal is passed on as well. An entry still waiting is
    // not added twice. It fires when the last-change or deletion time is written, so an update
    // that leaves both alone does not queue the product.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_sincronizacao_ifood_update
    AFTER UPDATE OF data_hora_ultima_alteracao, data_hora_deletado ON produto
    WHEN EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 0) AND old.tipo_produto_composicao = 1
        AND NOT EXISTS (SELECT 1 FROM sincronizacao_ifood WHERE nome_entidade = 'produto'
            AND id_entidade = new.id_produto)
        AND (new.vendido_no_ifood = 1 OR (old.vendido_no_ifood = 1 AND COALESCE(new.vendido_no_ifood, 0) <> 1)
            OR old.id_produto_ifood IS NOT NULL)
    BEGIN
        INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES ('produto', new.id_produto);
    END;)sql"));
    // The counterpart for multi-flavour products: the subgroup is queued, so changes to several
    // products of one subgroup leave a single waiting entry. The kind is judged by the old row, as
    // in the trigger above.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_multissabor_sincronizacao_ifood_update
    AFTER UPDATE OF data_hora_ultima_alteracao, data_hora_deletado ON produto
    WHEN EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 0) AND old.tipo_produto_composicao = 2
        AND NOT EXISTS (SELECT 1 FROM sincronizacao_ifood WHERE nome_entidade = 'prod_subgrupo'
            AND id_entidade = new.id_prod_subgrupo)
        AND (new.vendido_no_ifood = 1 OR (old.vendido_no_ifood = 1 AND COALESCE(new.vendido_no_ifood, 0) <> 1)
            OR old.id_produto_ifood IS NOT NULL)
    BEGIN
        INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES ('prod_subgrupo', new.id_prod_subgrupo);
    END;)sql"));
    // Deleted products count here, unlike in the description check, so a code is not given out
    // again while its row exists. getProximoCodigoProduto follows the same rule by taking the
    // highest code of all rows.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_codigo_duplicado_insert_validate BEFORE INSERT ON produto
    WHEN NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um produto cadastrado com este código.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE codigo_produto = new.codigo_produto);
    END;)sql"));
    // Leaves the row itself out, so writing a product back with its own code passes.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_codigo_duplicado_update_validate BEFORE UPDATE OF codigo_produto ON produto
    WHEN NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um produto cadastrado com este código.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE codigo_produto = new.codigo_produto
            AND id_produto <> new.id_produto);
    END;)sql"));
    // The label-scale code is generated and checked the same way whether a product is
    // created or changed; on a change both wait for the code or its switch to be written, so
    // the stock movement of every sale line does not run the generation's program for nothing
    // (a product's save writes both). Past the highest code the smallest free one is taken,
    // found in one ordered pass.
    for (const auto& [nome, evento] :
         {std::pair{"insert", "INSERT"},
          std::pair{"update",
                    "UPDATE OF codigo_produto_balanca_etiquetadora, codigo_produto_balanca_etiquetadora_habilitado"}}) {
        // A code is generated only when it is switched on and empty, so one that was typed in is
        // kept. The next code is the highest plus one: 41 gives 42. Once 999999 is taken, each
        // code is compared with the one before it: for 1, 2, 4 and 999999 the gap after 2 gives 3.
        // LAG starts at 0, so a missing 1 is found as well. With no gap left the result is NULL.
        batch.execute(QStringLiteral(R"sql(CREATE TRIGGER gerar_codigo_produto_balanca_etiquetadora_automatico_%1 AFTER %2 ON produto
    WHEN new.codigo_produto_balanca_etiquetadora_habilitado = 1
        AND new.codigo_produto_balanca_etiquetadora IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        UPDATE produto SET codigo_produto_balanca_etiquetadora = (
            SELECT CASE
                WHEN (SELECT COALESCE(MAX(codigo_produto_balanca_etiquetadora), 0) + 1 FROM produto) <= 999999
                THEN (SELECT COALESCE(MAX(codigo_produto_balanca_etiquetadora), 0) + 1 FROM produto)
                ELSE (SELECT MIN(anterior + 1) FROM (
                          SELECT codigo, LAG(codigo, 1, 0) OVER (ORDER BY codigo) AS anterior
                          FROM (SELECT DISTINCT codigo_produto_balanca_etiquetadora AS codigo FROM produto
                                WHERE codigo_produto_balanca_etiquetadora BETWEEN 1 AND 999999))
                      WHERE codigo > anterior + 1)
            END)
        WHERE id_produto = new.id_produto;
    END;)sql").arg(QLatin1String(nome), QLatin1String(evento)));
        // The duplicate test comes first in the CASE and looks at live products only. The second
        // test counts digits: 999999 passes and 1000000 is refused. With the switch off neither
        // applies, so a stored code may then repeat.
        batch.execute(QStringLiteral(R"sql(CREATE TRIGGER codigo_produto_balanca_etiquetadora_%1_validate AFTER %2 ON produto
    WHEN new.codigo_produto_balanca_etiquetadora_habilitado = 1
        AND new.codigo_produto_balanca_etiquetadora IS NOT NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL AND id_produto <> new.id_produto
                AND codigo_produto_balanca_etiquetadora = new.codigo_produto_balanca_etiquetadora)
            THEN RAISE(ABORT, 'Código do produto da balança etiquetadora já existe. Por favor, insira um código único.')
            WHEN LENGTH(CAST(new.codigo_produto_balanca_etiquetadora AS TEXT)) > 6
            THEN RAISE(ABORT, 'O código do produto da balança etiquetadora não pode ter mais que 6 caracteres.')
        END;
    END;)sql").arg(QLatin1String(nome), QLatin1String(evento)));
    }
    // Looks only at products tied to a live automatic weighing entry. A change is refused when it
    // crosses between whole and fractional units: from 3 places to 0 or from 0 to 3, while 2 to 3
    // passes. IS NOT compares NULL as a plain value.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_pesagem_automatica_update_validate BEFORE UPDATE OF id_prod_unidade ON produto
    WHEN new.id_prod_unidade IS NOT old.id_prod_unidade AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
        AND EXISTS (SELECT 1 FROM pesagem_automatica_produto WHERE data_hora_deletado IS NULL
            AND id_produto_vendido = new.id_produto)
    BEGIN
        SELECT RAISE(ABORT, 'Não é permitido alterar a unidade de um produto vinculado ao Vavaved Avavadived.')
        WHERE ((SELECT numero_casas_decimais FROM prod_unidade WHERE id_prod_unidade = old.id_prod_unidade) >= 1
                AND (SELECT numero_casas_decimais FROM prod_unidade WHERE id_prod_unidade = new.id_prod_unidade) = 0)
            OR ((SELECT numero_casas_decimais FROM prod_unidade WHERE id_prod_unidade = old.id_prod_unidade) = 0
                AND (SELECT numero_casas_decimais FROM prod_unidade WHERE id_prod_unidade = new.id_prod_unidade) >= 1);
    END;)sql"));
    // Fires only when the deletion time really changes, so a save that writes the same value back
    // passes. The comparison covers setting the time as well as clearing it.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_pesagem_automatica_delete_validate BEFORE UPDATE OF data_hora_deletado ON produto
    WHEN new.data_hora_deletado IS NOT old.data_hora_deletado AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Não é permitido excluir um produto que está vinculado ao Vavaved Avavadived.')
        WHERE EXISTS (SELECT 1 FROM pesagem_automatica_produto WHERE data_hora_deletado IS NULL
            AND id_produto_vendido = new.id_produto);
    END;)sql"));
}

// An empty join adds nothing to the statement, so this is the plain full read.
QList<ProdutoDto> ProdutoRepositoryLocal::getFull(const ReadOptions<ProdutoDto>& options) const {
    return getFull(options, QString());
}

// Builds one statement from the options and maps it row by row, without holding the raw rows in
// memory. `join` and `where` enter the statement as written, and their values are bound in the
// order in which the marks appear: the join's first, then the condition's, then the id.
QList<ProdutoDto> ProdutoRepositoryLocal::getFull(const ReadOptions<ProdutoDto>& options,
                                                  const QString& join) const {
    // The price sub-select has its own deletion filter: a read that includes deleted products also
    // brings their deleted prices. The barcodes are filtered inside the select and are live ones
    // in either case.
    QString sql = kSelectProduto.arg(options.deleted ? QString()
                                                     : QStringLiteral("\n            AND prod_preco_plataforma.data_hora_deletado IS NULL"));
    if (!join.trimmed().isEmpty()) sql += QLatin1Char('\n') + join;
    QStringList conditions;
    // The caller's values go first because its condition stands before the id's in the statement.
    QVariantList arguments = options.whereArgs;
    // The parentheses keep an OR inside the caller's condition from undoing the conditions joined
    // to it.
    if (!options.where.trimmed().isEmpty()) conditions << QLatin1Char('(') + options.where + QLatin1Char(')');
    if (!options.deleted) conditions << QStringLiteral("produto.data_hora_deletado IS NULL");
    if (!options.id.isNull()) {
        conditions << QStringLiteral("produto.id_produto = ?");
        arguments << options.id;
    }
    if (!conditions.isEmpty()) sql += QStringLiteral("\nWHERE ") + conditions.join(QStringLiteral(" AND "));
    // SQLite takes OFFSET only after LIMIT, and a negative limit means none: an offset of 20 alone
    // becomes `LIMIT -1 OFFSET 20`.
    if (options.limit || options.offset) sql += QStringLiteral(" LIMIT %1").arg(options.limit.value_or(-1));
    if (options.offset) sql += QStringLiteral(" OFFSET %1").arg(*options.offset);

    // A product is relocatable: the growing list moves its records as bytes, not member by member.
    QList<ProdutoDto> produtos;
    // Found at the first row, as the cursor is what knows the positions; a read without rows never
    // looks them up.
    std::optional<ColunasProduto> colunas;
    Relacionados relacionados;
    const auto ler = [&](const SqlRowCursor& row) {
        if (!colunas) colunas.emplace(row);
        ProdutoDto& produto = produtos.emplaceBack();
        try {
            lerProduto(row, *colunas, relacionados, produto);
        } catch (...) {
            // Takes the half-filled record off the list before the error goes on to the caller.
            produtos.removeLast();
            throw;
        }
        // The caller's test runs after the limit was applied by SQL, so a read limited to 50 may
        // return fewer than 50 even when more matching products exist.
        if (options.test && !options.test(produto)) produtos.removeLast();
    };
    // Inside a transaction the read has to use it, so that it sees what was written there and not
    // yet committed.
    if (options.txn)
        options.txn->forEachRow(sql, arguments, ler);
    else
        database()->forEachRow(sql, arguments, ler);
    return produtos;
}

// Reads one row that is already held as a map, through the same mapper as the cursor's rows. The
// map must carry the full read's names, including the two JSON columns; the shared records serve
// this single product.
ProdutoDto ProdutoRepositoryLocal::fromMap(const SqlRow& row) const {
    const SqlRowMapReader linha(row);
    Relacionados relacionados;
    ProdutoDto produto;
    lerProduto(linha, ColunasProduto(linha), relacionados, produto);
    return produto;
}

// qtd_estoque is left out on purpose: a save never moves stock.
ColumnMap ProdutoRepositoryLocal::toMap(const ProdutoDto& record) const { return toRow(record).toMap(); }

// Gives each column its value for an insert or update, with absent texts and numbers as NULL. A
// column added to the table must be added here and in the readers, or a save will not store it.
ColumnRow ProdutoRepositoryLocal::toRow(const ProdutoDto& record) const {
    using namespace ColumnValues;
    ColumnRow row = baseToRow(record.base, 48);
    // A unit, group or subgroup without base fields gives NULL, which the NOT NULL columns refuse,
    // so such a product cannot be stored.
    const auto idOf = [](const std::optional<BaseDtoFields>& base) {
        return base ? fromText(base->id) : QVariant();
    };
    row.insert(QStringLiteral("descricao"), fromText(record.descricao));
    row.insert(QStringLiteral("id_prod_unidade"), idOf(record.prodUnidade.base));
    row.insert(QStringLiteral("id_prod_subgrupo"), idOf(record.prodSubgrupo.base));
    row.insert(QStringLiteral("id_prod_grupo"), idOf(record.prodGrupo.base));
    row.insert(QStringLiteral("preco_custo"), record.precoCusto);
    row.insert(QStringLiteral("outros_custos"), record.outrosCustos);
    row.insert(QStringLiteral("margem"), record.margem);
    row.insert(QStringLiteral("producao_propria"), fromFlag(record.producaoPropria));
    row.insert(QStringLiteral("produto_financeiro"), fromFlag(record.produtoFinanceiro));
    row.insert(QStringLiteral("preco_venda"), record.precoVenda);
    row.insert(QStringLiteral("qtd_estoque_minimo"), record.qtdEstoqueMinimo);
    // Only the code is stored; the full record of the tax situation is looked up again on reading.
    row.insert(QStringLiteral("cst_icms"), record.sitTribIcms ? QVariant(record.sitTribIcms->codigo) : QVariant());
    row.insert(QStringLiteral("cst_pis_cofins"),
               record.sitTribPisCofins ? QVariant(record.sitTribPisCofins->codigo) : QVariant());
    row.insert(QStringLiteral("p_red_bc_efet_icms"), record.pRedBcEfetIcms);
    row.insert(QStringLiteral("p_aliq_efet_icms"), record.pAliqEfetIcms);
    row.insert(QStringLiteral("ncm"), fromText(record.ncm));
    row.insert(QStringLiteral("ex_tipi"), fromText(record.exTipi));
    row.insert(QStringLiteral("cest"), fromText(record.cest));
    row.insert(QStringLiteral("c_benef"), fromText(record.cBenef));
    row.insert(QStringLiteral("c_class_trib"), fromText(record.cClassTrib));
    row.insert(QStringLiteral("p_ibs_uf"), fromNumber(record.pIbsUf));
    row.insert(QStringLiteral("p_red_aliq_ibs_uf"), fromNumber(record.pRedAliqIbsUf));
    row.insert(QStringLiteral("p_cbs"), fromNumber(record.pCbs));
    row.insert(QStringLiteral("p_red_aliq_cbs"), fromNumber(record.pRedAliqCbs));
    row.insert(QStringLiteral("origem_mercadoria"),
               record.origemMercadoria ? QVariant(record.origemMercadoria->codigo) : QVariant());
    row.insert(QStringLiteral("vendido_no_ifood"), fromFlag(record.vendidoNoIFood));
    row.insert(QStringLiteral("id_produto_ifood"), fromText(record.idProdutoIFood));
    row.insert(QStringLiteral("vendido_no_catalogo"), fromFlag(record.vendidoNoCatalogo));
    row.insert(QStringLiteral("descricao_detalhada"), fromText(record.descricaoDetalhada));
    // This column and the next follow the presence of the multi-flavour record and not the kind,
    // so without that record both are cleared.
    row.insert(QStringLiteral("limite_sabores"),
               record.multissabor ? fromNumber(record.multissabor->limiteSabores) : QVariant());
    row.insert(QStringLiteral("forma_calculo_multissabor"),
               record.multissabor
                   ? QVariant(EnumFormaCalculoMultissaborHelper::value(record.multissabor->formaCalculoMultissabor))
                   : QVariant());
    row.insert(QStringLiteral("tipo_produto_composicao"),
               EnumTipoProdutoComposicaoHelper::value(record.tipoProdutoComposicao));
    row.insert(QStringLiteral("codigo_produto"), fromNumber(record.codigoProduto));
    // An empty code goes in as NULL, which is what lets the trigger generate one when the switch
    // is on.
    row.insert(QStringLiteral("codigo_produto_balanca_etiquetadora"), fromNumber(record.codigoProdutoBalancaEtiquetadora));
    row.insert(QStringLiteral("codigo_produto_balanca_etiquetadora_habilitado"),
               fromFlag(record.codigoProdutoBalancaEtiquetadoraHabilitado));
    row.insert(QStringLiteral("exibido_no_menu_digital"), fromFlag(record.exibidoNoMenuDigital));
    row.insert(QStringLiteral("exibido_no_autoatendimento"), fromFlag(record.exibidoNoAutoatendimento));
    // Only the link to the print point is written; its own fields are not saved from here.
    row.insert(QStringLiteral("id_config_ponto_impressao"),
               record.pontoImpressao ? fromText(record.pontoImpressao->base.id) : QVariant());
    row.insert(QStringLiteral("ingredientes"), fromText(record.ingredientes));
    row.insert(QStringLiteral("modo_preparo"), fromText(record.modoPreparo));
    row.insert(QStringLiteral("estoque_produto_catalogo_online_habilitado"),
               fromFlag(record.controleEstoqueProdutoCatalogoOnlineHabilitado));
    row.insert(QStringLiteral("aviso_escassez_produto_catalogo_online_habilitado"),
               fromFlag(record.avisoEscassezProdutoCatalogoOnlineHabilitado));
    row.insert(QStringLiteral("estoque_produto_menu_digital_habilitado"),
               fromFlag(record.controleEstoqueProdutoMenuDigitalHabilitado));
    return row;
}

// A price that is not a number passes the price checks, as comparisons with NaN are false.
void ProdutoRepositoryLocal::validate(const ProdutoDto& record, bool) const {
    // The checks run in this order and the first that fails gives the message. Zero is accepted
    // for all three amounts.
    if (record.descricao.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe uma descrição para o produto."));
    if (record.precoCusto < 0)
        throw AppException(QStringLiteral("Informe um preço de custo maior ou igual a zero para o produto."));
    if (record.outrosCustos < 0)
        throw AppException(QStringLiteral("Informe outros custos maior ou igual a zero para o produto."));
    if (record.precoVenda < 0)
        throw AppException(QStringLiteral("Informe um preço de venda maior ou igual a zero para o produto."));
    // The column is NOT NULL; the check here gives the user a readable message before the database
    // would refuse the row.
    if (!record.origemMercadoria) throw AppException(QStringLiteral("Informe a origem da mercadoria para o produto."));
    // Only a multi-flavour product is checked for these. An absent limit passes, while a limit of
    // 1 is refused.
    if (record.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) {
        if (!record.multissabor) throw AppException(QStringLiteral("Multissabor não informado."));
        if (record.multissabor->limiteSabores && *record.multissabor->limiteSabores < 2)
            throw AppException(QStringLiteral("O limite de sabores deve ser maior ou igual a 2."));
    }
}

// Opens a transaction of its own around the save. Code that is already inside one calls
// saveInTransaction with it, so that both are committed or undone together.
QString ProdutoRepositoryLocal::save(ProdutoDto& record, bool validacaoTolerante) const {
    return database()->transaction(
        [&](Transaction& txn) { return saveInTransaction(record, txn, validacaoTolerante); });
}

// The code is read in the inserting transaction, so two saves never pick the same one.
QString ProdutoRepositoryLocal::saveInTransaction(ProdutoDto& record, DatabaseExecutor& txn,
                                                  bool validacaoTolerante) const {
    // Remembered before the code is filled in, because afterwards a generated code can no longer
    // be told from one the caller gave.
    const bool codigoGerado = !record.codigoProduto.has_value();
    if (codigoGerado) record.codigoProduto = getProximoCodigoProduto(&txn);
    try {
        const QString id = ParentTableRepositoryLocal::saveInTransaction(record, txn, validacaoTolerante);
        // Read after the insert, as the trigger may only then have generated the scale code.
        lerCodigoBalancaEtiquetadora(record, id, txn);
        return id;
    } catch (...) {
        // The record is the caller's and outlives the failed save. Keeping the number would make a
        // second attempt insist on a code that another product may have taken by then; without it
        // the next attempt asks for a new one.
        if (codigoGerado) record.codigoProduto.reset();
        throw;
    }
}

// Like `save`, it wraps the version that works in a given transaction.
int ProdutoRepositoryLocal::update(ProdutoDto& record, bool validacaoTolerante) const {
    return database()->transaction(
        [&](Transaction& txn) { return updateInTransaction(record, txn, validacaoTolerante); });
}

// The product's trigger deletes the prices of the platforms it stopped being offered on;
// the record follows, so writing its prices back does not undo the trigger.
int ProdutoRepositoryLocal::updateInTransaction(ProdutoDto& record, DatabaseExecutor& txn,
                                                bool validacaoTolerante) const {
    // Tells from the product's own switches whether it is offered on a platform; a platform
    // without a switch here counts as offered, so its price is kept.
    const auto oferecido = [&](EnumPlataformaVenda plataforma) {
        switch (plataforma) {
            case EnumPlataformaVenda::catalogoOnline: return record.vendidoNoCatalogo;
            case EnumPlataformaVenda::menuDigital: return record.exibidoNoMenuDigital;
            case EnumPlataformaVenda::iFood: return record.vendidoNoIFood;
        }
        return true;
    };
    // A price without base fields is left as it is, and one already deleted keeps its first
    // deletion time. The marks are set before the parent update, which is what writes the prices.
    for (ProdPrecoPlataformaDto& preco : record.precosPlataformas)
        if (preco.base && !preco.base->isDeleted() && !oferecido(preco.plataformaVenda))
            preco.base->dataHoraDeletado = BaseDtoTime::now();
    ParentTableRepositoryLocal::updateInTransaction(record, txn, validacaoTolerante);
    lerCodigoBalancaEtiquetadora(record, idOf(record), txn);
    // Counts the product's row alone, not the children written with it; a failure leaves as an
    // exception before this line.
    return 1;
}

// Brings the code that the database holds into the record after a write, so the caller shows what
// was stored. When none is stored, the record keeps what it had.
void ProdutoRepositoryLocal::lerCodigoBalancaEtiquetadora(ProdutoDto& record, const QString& id,
                                                          DatabaseExecutor& txn) const {
    if (const auto codigo = getCodigoProdutoBalancaEtiquetadoraById(id, &txn))
        record.codigoProdutoBalancaEtiquetadora = codigo;
}

// One above the highest code of all rows, deleted ones included, and 1 for an empty table: with 7
// as the highest it gives 8. Gaps are not filled. Without a transaction the number is only a
// proposal, since another save may take it before it is used.
qint64 ProdutoRepositoryLocal::getProximoCodigoProduto(DatabaseExecutor* txn) const {
    const QString sql = QStringLiteral("SELECT COALESCE(max(codigo_produto), 0) + 1 AS proximo_codigo FROM produto");
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql) : database()->rawQuery(sql);
    // An aggregate without grouping returns exactly one row, even over an empty table, so `first`
    // has something to read.
    return rows.first().value(QStringLiteral("proximo_codigo")).toLongLong();
}

std::optional<qint64> ProdutoRepositoryLocal::getCodigoProdutoBalancaEtiquetadoraById(const QString& id,
                                                                                       DatabaseExecutor* txn) const {
    const QString sql =
        QStringLiteral("SELECT codigo_produto_balanca_etiquetadora FROM produto WHERE id_produto = ?");
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql, {id}) : database()->rawQuery(sql, {id});
    // The caller gets the same empty result for a product that does not exist and for one without
    // a scale code.
    if (rows.isEmpty()) return std::nullopt;
    return ColumnValues::integer(rows.first(), QStringLiteral("codigo_produto_balanca_etiquetadora"));
}

// Wraps a condition and its values in read options for the full read. Column names that several
// joined tables share, such as `descricao`, need their table's name in front.
QList<ProdutoDto> ProdutoRepositoryLocal::getFullWhere(const QString& where, const QVariantList& whereArgs,
                                                       const QString& join) const {
    ReadOptions<ProdutoDto> options;
    options.where = where;
    options.whereArgs = whereArgs;
    return getFull(options, join);
}

QList<ProdutoDto> ProdutoRepositoryLocal::getProdutosVendidoNoIFood() const {
    return getFullWhere(QStringLiteral("vendido_no_ifood = ?"), {1});
}

namespace produto_repository_local_contagens {

// A product whose NCM is not a live entry of the NCM table: the join and its condition.
const QString kJoinNcmVivo = QStringLiteral(
    "LEFT JOIN (SELECT codigo_ncm FROM ncm_config WHERE data_hora_deletado IS NULL) "
    "ncm_config ON ncm_config.codigo_ncm = produto.ncm");
// The left join leaves NULL where no live entry matches. A product without any NCM matches nothing
// either, so it counts as invalid too.
const QString kNcmInvalido = QStringLiteral("ncm_config.codigo_ncm IS NULL");
// Stock (none counting as 0) below a minimum above zero.
const QString kEstoqueAbaixoMinimo =
    QStringLiteral("COALESCE(produto.qtd_estoque, 0) < produto.qtd_estoque_minimo AND produto.qtd_estoque_minimo > 0");

}  // namespace produto_repository_local_contagens

QList<ProdutoDto> ProdutoRepositoryLocal::getProdutosComNcmInvalido() const {
    using namespace produto_repository_local_contagens;
    // Uses the same condition and join as countProdutosComNcmInvalido, so the list and its count
    // follow one rule.
    return getFullWhere(kNcmInvalido, {}, kJoinNcmVivo);
}

// `where` is placed after an AND without parentheses, so a condition with OR has to bring its own.
// Its columns are written with the table's name, as a join may add others.
int ProdutoRepositoryLocal::contarLive(const QString& where, const QString& join) const {
    // A count over the whole catalogue, on the read-only connection: the counter's commits and
    // the sync's never wait behind the home screen's alerts.
    const QList<SqlRow> rows = SQFLiteHelper().getDbLeitura()->rawQuery(
        QStringLiteral("SELECT COUNT(*) AS total FROM produto %1 WHERE produto.data_hora_deletado IS NULL AND %2").arg(join, where));
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("total")).toInt();
}

int ProdutoRepositoryLocal::countProdutosComNcmInvalido() const {
    using namespace produto_repository_local_contagens;
    return contarLive(kNcmInvalido, kJoinNcmVivo);
}

int ProdutoRepositoryLocal::countComEstoqueAbaixoMinimo() const {
    return contarLive(produto_repository_local_contagens::kEstoqueAbaixoMinimo);
}

QList<ProdutoDto> ProdutoRepositoryLocal::getProdutosByIdPontoImpressao(const QString& idPontoImpressao) const {
    return getPontoImpressaoWhere(QStringLiteral("id_config_ponto_impressao = ?"), idPontoImpressao);
}

// A comparison with NULL is not true in SQL, so products without a print point are not returned;
// only those set to a different one are.
QList<ProdutoDto> ProdutoRepositoryLocal::produtosConfiguradosEmOutroPontoImpressao(
    const QString& idPontoImpressao) const {
    return getPontoImpressaoWhere(QStringLiteral("id_config_ponto_impressao <> ?"), idPontoImpressao);
}

// Reads the print points first and then a narrow list of products, and puts the two together by
// id. The products come back with their id, description and print point alone, so they serve for
// display and must not be saved back as full records.
QList<ProdutoDto> ProdutoRepositoryLocal::getPontoImpressaoWhere(const QString& where, const QString& idPontoImpressao) const {
    // The points are few: each is read once, and the products' own statement stays as narrow
    // as the screen needs.
    QHash<QString, PontoImpressaoConfigDto> pontos;
    {
        // The positions and the shared records are needed only for the print points, so the block
        // lets go of them before the products are read.
        std::optional<ColunasProduto> colunas;
        Relacionados relacionados;
        database()->forEachRow(QStringLiteral("SELECT ") + kColunasPontoImpressao + QStringLiteral(" FROM config_ponto_impressao"),
                               {}, [&](const SqlRowCursor& row) {
                                   if (!colunas) colunas.emplace(row);
                                   // Deleted print points are read as well, so a product still
                                   // tied to one keeps showing it.
                                   if (auto ponto = lerPontoImpressao(row, *colunas, relacionados)) pontos.insert(ponto->base.id, *ponto);
                               });
    }
    const QString sql = QStringLiteral("SELECT id_produto, descricao, id_config_ponto_impressao FROM produto "
                                       "WHERE data_hora_deletado IS NULL AND ") +
                        where;
    // The rows are kept as their three texts first, so the large records are made once each,
    // in a list of the right size.
    struct Linha {
        QString id, descricao, idPonto;
    };
    std::vector<Linha> linhas;
    // Read by position, so the order of the three columns in the statement above must stay as it
    // is.
    database()->forEachRow(sql, {idPontoImpressao},
                           [&](const SqlRowCursor& row) { linhas.push_back({row.text(0), row.text(1), row.text(2)}); });
    QList<ProdutoDto> produtos;
    produtos.reserve(qsizetype(linhas.size()));
    for (Linha& linha : linhas) {
        ProdutoDto& produto = produtos.emplaceBack();
        produto.base = BaseDtoFields{std::move(linha.id), {}, {}, {}};
        produto.descricao = std::move(linha.descricao);
        const auto ponto = pontos.constFind(linha.idPonto);
        // An id that matches no stored print point leaves the product without one.
        if (ponto != pontos.cend()) produto.pontoImpressao = *ponto;
    }
    return produtos;
}

// Returns the products that have at least one of the codes, in no set order and without saying
// which code matched.
QList<ProdutoDto> ProdutoRepositoryLocal::getByListCodigoBarras(const QStringList& codigos) const {
    // With no codes there is nothing to match, so the statement is not run.
    if (codigos.isEmpty()) return {};
    QVariantList arguments;
    for (const QString& codigo : codigos) arguments << codigo;
    // EXISTS and not a join: a product with two of the codes is returned once.
    return getFullWhere(QStringLiteral("EXISTS (SELECT 1 FROM prod_cod_barras codigo_barras_exists "
                                       "WHERE codigo_barras_exists.id_produto = produto.id_produto "
                                       "AND codigo_barras_exists.data_hora_deletado IS NULL "
                                       "AND codigo_barras_exists.codigo_barra IN (%1))")
                            .arg(placeholders(codigos.size(), QStringLiteral(","))),
                        arguments);
}

// Each filter applies only when it is set, and both together narrow the result. With neither, the
// condition is empty, the full read leaves it out and all live products come back.
QList<ProdutoDto> ProdutoRepositoryLocal::getByFilters(const QString& codigoBarras,
                                                       bool somenteComEstoqueAbaixoMinimo) const {
    QStringList conditions;
    QVariantList arguments;
    if (somenteComEstoqueAbaixoMinimo)
        conditions << produto_repository_local_contagens::kEstoqueAbaixoMinimo;
    if (!codigoBarras.trimmed().isEmpty()) {
        conditions << QStringLiteral("EXISTS (SELECT 1 FROM prod_cod_barras codigo_barras_exists "
                                     "WHERE codigo_barras_exists.id_produto = produto.id_produto "
                                     "AND codigo_barras_exists.data_hora_deletado IS NULL "
                                     "AND codigo_barras_exists.codigo_barra = ?)");
        // The code is bound as it was given; the trimming above only decides whether there is one.
        arguments << codigoBarras;
    }
    return getFullWhere(conditions.join(QStringLiteral(" AND ")), arguments);
}

// The first reason that applies keeps a product from being classified by the service.
QList<ProdutoDorvakDto> ProdutoRepositoryLocal::getProdutosDorvak(const QString& where,
                                                                   const QVariantList& whereArgs) const {
    using namespace ColumnValues;
    // The order of the CASE decides the reason: a scale product that is also made in-house is
    // reported as a scale product. When no reason applies the column is NULL and the record's
    // reason is a null text. The barcodes come as a JSON array of texts in the same statement, so
    // a product with several still takes one row.
    QString sql = QStringLiteral("SELECT produto.id_produto, ") + kCodigosBarrasVivos + QStringLiteral(R"sql( AS codigos_barras,
    produto.descricao AS nome, prod_grupo.descricao AS grupo, prod_subgrupo.descricao AS subgrupo,
    produto.ncm, produto.cest, produto.cst_icms, produto.p_aliq_efet_icms AS aliquota_icms,
    produto.p_red_bc_efet_icms AS reducao_bc_icms, produto.cst_pis_cofins, produto.c_benef,
    produto.c_class_trib AS cod_class_trib_cbs_ibs, produto.p_red_aliq_cbs AS reducao_cbs,
    produto.p_red_aliq_ibs_uf AS reducao_ibs_uf, produto.p_cbs AS aliquota_cbs, produto.p_ibs_uf AS aliquota_ibs_uf,
    CASE
        WHEN produto.codigo_produto_balanca_etiquetadora_habilitado = 1 THEN 'Produto de balança.'
        WHEN prod_unidade.pesada_no_caixa = 1 THEN 'Produto pesado no caixa.'
        WHEN produto.producao_propria = 1 THEN 'Produção própria.'
        WHEN produto.tipo_produto_composicao = 2 THEN 'Produto do tipo multisabores.'
        ELSE NULL
    END AS motivo_restricao
FROM produto
INNER JOIN prod_grupo ON prod_grupo.id_prod_grupo = produto.id_prod_grupo
INNER JOIN prod_subgrupo ON prod_subgrupo.id_prod_subgrupo = produto.id_prod_subgrupo
INNER JOIN prod_unidade ON prod_unidade.id_prod_unidade = produto.id_prod_unidade
WHERE produto.data_hora_deletado IS NULL)sql");
    // The condition may name the product, group, subgroup and unit tables, all joined above; the
    // parentheses keep it from widening the deletion filter.
    if (!where.trimmed().isEmpty()) sql += QStringLiteral(" AND (") + where + QLatin1Char(')');
    QList<ProdutoDorvakDto> produtos;
    for (const SqlRow& row : database()->rawQuery(sql, whereArgs)) {
        ProdutoDorvakDto produto;
        produto.idProduto = text(row, QStringLiteral("id_produto"));
        // Each entry is the code alone, not an object as in the full read.
        for (const QJsonValue& codigo : jsonArray(text(row, QStringLiteral("codigos_barras"))))
            produto.codigosBarras << codigo.toVariant().toString();
        produto.nome = text(row, QStringLiteral("nome"));
        produto.grupo = text(row, QStringLiteral("grupo"));
        produto.subgrupo = text(row, QStringLiteral("subgrupo"));
        produto.ncm = text(row, QStringLiteral("ncm"));
        produto.cest = text(row, QStringLiteral("cest"));
        const QString cstIcms = text(row, QStringLiteral("cst_icms"));
        // Looked up row by row, as this read keeps no shared hashes; a NULL code leaves the
        // situation unset.
        if (!cstIcms.isNull()) produto.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(cstIcms);
        const QString cstPisCofins = text(row, QStringLiteral("cst_pis_cofins"));
        if (!cstPisCofins.isNull()) produto.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo(cstPisCofins);
        produto.aliquotaIcms = real(row, QStringLiteral("aliquota_icms"));
        produto.reducaoBcIcms = real(row, QStringLiteral("reducao_bc_icms"));
        produto.cBenef = text(row, QStringLiteral("c_benef"));
        produto.codClassTribCbsIbs = text(row, QStringLiteral("cod_class_trib_cbs_ibs"));
        produto.reducaoCbs = real(row, QStringLiteral("reducao_cbs"));
        produto.reducaoIbsUf = real(row, QStringLiteral("reducao_ibs_uf"));
        produto.aliquotaCbs = real(row, QStringLiteral("aliquota_cbs"));
        produto.aliquotaIbsUf = real(row, QStringLiteral("aliquota_ibs_uf"));
        produto.motivoRestricao = text(row, QStringLiteral("motivo_restricao"));
        produtos.append(produto);
    }
    return produtos;
}

// Returns only the ids, as a set for membership tests. The condition is mandatory, because an
// empty one would leave empty parentheses in the statement.
QSet<QString> ProdutoRepositoryLocal::getIdsWhere(const QString& where, const QVariantList& whereArgs) const {
    QSet<QString> ids;
    database()->forEachRow(
        QStringLiteral("SELECT id_produto FROM produto WHERE data_hora_deletado IS NULL AND (") + where + QLatin1Char(')'),
        whereArgs, [&ids](const SqlRowCursor& linha) { ids.insert(linha.text(0)); });
    return ids;
}

// Counts live products that meet the condition, which must not be empty for the same reason as in
// getIdsWhere. No table is joined, so only the product's columns can be named outside a
// sub-select.
int ProdutoRepositoryLocal::countWhere(const QString& where, const QVariantList& whereArgs) const {
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT COUNT(*) AS total FROM produto WHERE data_hora_deletado IS NULL AND (") + where + QLatin1Char(')'),
        whereArgs);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("total")).toInt();
}

// Counts all live products, including those for which getProdutosDorvak gives a restriction.
int ProdutoRepositoryLocal::getCountProdutosOrcamentoDorvak() const {
    const QList<SqlRow> rows =
        database()->rawQuery(QStringLiteral("SELECT COUNT(*) AS total FROM produto WHERE data_hora_deletado IS NULL"));
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("total")).toInt();
}

namespace {

// Products and barcodes the counter reads with an id each, those ids laid end to end as the
// statement gave them: a barcode finds its product by the bytes without a text made per barcode.
struct IdsLidosDoPdv {
    // `fins[i]` is the position just after id i. The ids 'ab' and 'cde' are held as 'abcde' with
    // the ends 2 and 5, so id 1 starts at 2 and is 3 bytes long.
    QByteArray ids;
    std::vector<qsizetype> fins;

    void acrescentar(QByteArrayView id) {
        ids.append(id);
        fins.push_back(ids.size());
    }
    // The view points into the shared bytes and is good only until more ids are added, which may
    // move them.
    QByteArrayView id(qsizetype i) const {
        const qsizetype inicio = i == 0 ? 0 : fins[size_t(i) - 1];
        return QByteArrayView(ids.constData() + inicio, fins[size_t(i)] - inicio);
    }
    void juntar(IdsLidosDoPdv&& outros) {
        // Taken before the bytes are added: the ends of the other part count from its own start
        // and have to be shifted. After 5 bytes already held, an end of 4 becomes 9.
        const qsizetype deslocamento = ids.size();
        ids.append(outros.ids);
        for (const qsizetype fim : outros.fins) fins.push_back(deslocamento + fim);
    }
};

struct ProdutosLidosDoPdv {
    // Both members run in parallel: entry i of one belongs to entry i of the other, and the
    // barcode join depends on it.
    std::vector<ProdutoPdvDto> produtos;
    IdsLidosDoPdv ids;
};

struct CodigosLidosDoPdv {
    // The code at position k belongs to the product whose id is `donos.id(k)`.
    std::vector<QString> codigos;
    IdsLidosDoPdv donos;
};

// A catalogue this long is read in parts at once, each of at least this many rows.
constexpr qint64 kProdutosPorParteDoPdv = 20000;

}  // namespace

// Loads the counter's catalogue in four steps: the units and groups, the products, the barcodes,
// and then the barcodes joined to their products in memory. A long catalogue has its products
// split by rowid and read on several connections together with the barcodes. `where` may use only
// the product's columns outside a sub-select, as nothing is joined, and its values are bound again
// for each part.
std::vector<ProdutoPdvDto> ProdutoRepositoryLocal::getProdutosPdv(const QString& where,
                                                                  const QVariantList& whereArgs) const {
    auto db = database();
    // Wraps the bytes without copying them, for a lookup alone. Such a key must not be stored, as
    // it does not own its bytes; the inserts below make a copy with `toByteArray`.
    const auto chave = [](QByteArrayView bytes) { return QByteArray::fromRawData(bytes.data(), bytes.size()); };
    // The units and groups are few: each is read once from its own table and shared by its
    // products, which find it by the bytes of its id as the statement gives them.
    QHash<QByteArray, std::shared_ptr<const ProdUnidadeDto>> unidades;
    QHash<QByteArray, std::shared_ptr<const ProdGrupoDto>> grupos;
    std::optional<ColunasProduto> colunas;
    db->forEachRow(QStringLiteral("SELECT prod_unidade.id_prod_unidade, ") + kColunasUnidade +
                       QStringLiteral(" FROM prod_unidade"),
                   {}, [&](const SqlRowCursor& row) {
                       if (!colunas) colunas.emplace(row);
                       // The key is copied, since it must outlive the cursor's row. Deleted units
                       // are read too, so a live product that still uses one is listed.
                       unidades.insert(row.utf8(colunas->idUnidade).toByteArray(),
                                       std::make_shared<const ProdUnidadeDto>(lerUnidade(row, *colunas)));
                   });
    // The positions belonged to the unit statement; the group statement has columns of its own.
    colunas.reset();
    db->forEachRow(QStringLiteral("SELECT prod_grupo.id_prod_grupo, ") + kColunasGrupo + QStringLiteral(" FROM prod_grupo"),
                   {}, [&](const SqlRowCursor& row) {
                       if (!colunas) colunas.emplace(row);
                       grupos.insert(row.utf8(colunas->idGrupo).toByteArray(),
                                     std::make_shared<const ProdGrupoDto>(lerGrupo(row, *colunas)));
                   });
    // From here both hashes are only read, through const references, so several threads can look
    // things up at once without a copy being made.
    const QHash<QByteArray, std::shared_ptr<const ProdUnidadeDto>>& unidadesLidas = unidades;
    const QHash<QByteArray, std::shared_ptr<const ProdGrupoDto>>& gruposLidos = grupos;

    QString sql = QStringLiteral("SELECT ") + kColunasProdutoPdv +
                  QStringLiteral("\nFROM produto\nWHERE produto.data_hora_deletado IS NULL");
    // The parentheses matter twice: for the deletion filter before them and for the rowid limits
    // that are added after them for each part.
    if (!where.trimmed().isEmpty()) sql += QStringLiteral(" AND (") + where + QLatin1Char(')');
    // Everything that changes while reading is local or belongs to the given output, so parts can
    // run at the same time as long as each has its own `lidos` and connection.
    const auto lerProdutos = [&](DatabaseExecutor& leitor, const QString& consulta, const QVariantList& argumentos,
                                 ProdutosLidosDoPdv& lidos) {
        std::optional<ColunasProduto> colunasDaParte;
        // Subgroup and print-point ids repeat from product to product: one text for each.
        QHash<QByteArray, QString> idsRepetidos;
        const auto idRepetido = [&](QByteArrayView bytes) {
            // A NULL id gives a null text, distinct from an empty one.
            if (bytes.isNull()) return QString();
            auto it = idsRepetidos.constFind(chave(bytes));
            // The first occurrence stores a copied key with its text; later products share that
            // text instead of each decoding its own.
            if (it == idsRepetidos.cend()) it = idsRepetidos.insert(bytes.toByteArray(), QString::fromUtf8(bytes));
            return *it;
        };
        leitor.forEachRow(consulta, argumentos, [&](const SqlRowCursor& row) {
            if (!colunasDaParte) colunasDaParte.emplace(row);
            const ColunasProduto& c = *colunasDaParte;
            // Looked up before the record is added, so a row that is left out leaves no trace in
            // either list.
            const auto unidade = unidadesLidas.constFind(chave(row.utf8(c.idUnidade)));
            const auto grupo = gruposLidos.constFind(chave(row.utf8(c.idGrupo)));
            // As the full read's joins: a product whose unit or group is not stored is not listed.
            if (unidade == unidadesLidas.cend() || grupo == gruposLidos.cend()) return;
            ProdutoPdvDto& produto = lidos.produtos.emplace_back();
            const QByteArrayView id = row.utf8(c.id);
            produto.id = QString::fromUtf8(id);
            // Added in the same step as the product, which keeps the ids and the products in
            // parallel.
            lidos.ids.acrescentar(id);
            lerCamposDoPdv(row, c, produto);
            // Sets a shared pointer, so products of one unit or group all point to the same
            // record.
            produto.unidade = *unidade;
            produto.grupo = *grupo;
            produto.idSubgrupo = idRepetido(row.utf8(c.idSubgrupo));
            produto.idPontoImpressao = idRepetido(row.utf8(c.idPonto));
        });
    };
    // The barcodes in one statement of their own, instead of a list built per product.
    const auto lerCodigos = [](DatabaseExecutor& leitor, CodigosLidosDoPdv& lidos) {
        // The rowid order gives each product's codes in the order they were added. The product's
        // own state is not looked at here; codes of products that were not read are dropped in the
        // join.
        leitor.forEachRow(QStringLiteral("SELECT codigo_barra, id_produto FROM prod_cod_barras "
                                         "WHERE data_hora_deletado IS NULL ORDER BY rowid"),
                          {}, [&](const SqlRowCursor& row) {
                              lidos.donos.acrescentar(row.utf8(1));
                              lidos.codigos.push_back(row.text(0));
                          });
    };

    // A long catalogue is read in parts of consecutive rowids at once, in rowid order each, the
    // barcodes beside them, on read connections of their own; joined in order, the parts are the
    // one read's rows. The first part is open below and the last above, so every row lies in one.
    // The barcodes and the parts are tasks that each connection takes in turn as it ends one,
    // the barcodes first: with twice as many parts as connections they all end at about the same
    // time, where a connection held to one part or to the barcodes waited for the slowest one.
    // Each end looked up on its own: SQLite finds a lone MIN or MAX of the rowid at the table's
    // end, and both in one select by reading every row.
    qint64 primeiro = 0, ultimo = -1;
    db->forEachRow(QStringLiteral("SELECT (SELECT MIN(rowid) FROM produto), (SELECT MAX(rowid) FROM produto)"), {},
                   [&](const SqlRowCursor& row) {
                       // An empty table gives NULL for both ends. The defaults 0 and -1 then make
                       // the length below 0.
                       primeiro = row.integer(0).value_or(0);
                       ultimo = row.integer(1).value_or(-1);
                   });
    const int leituras = PeriodRanges::defaultMaxRanges();
    // The width of the rowid range and not the number of products: gaps and deleted rows count, so
    // the sizes derived from it are upper estimates.
    const qint64 linhas = ultimo - primeiro + 1;
    // For 4 connections the parts lie between 1 and 8. A range of 15000 divides to 0 and is raised
    // to 1, 100000 gives 5, and 200000 would give 10 but is held at 8.
    const qint64 partes = leituras < 2 ? 1 : std::clamp<qint64>(linhas / kProdutosPorParteDoPdv, 1, 2 * leituras);
    // Has its final size before any thread starts and is not resized while they run, so each task
    // fills its own element without a lock.
    std::vector<ProdutosLidosDoPdv> lidos(static_cast<size_t>(partes));
    CodigosLidosDoPdv codigos;
    // With fewer than two connections, products and barcodes are read one after the other on the
    // main one.
    if (leituras < 2) {
        lerProdutos(*db, sql, whereArgs, lidos.front());
        lerCodigos(*db, codigos);
    } else {
        // Whole division: a range of 50001 in 2 parts gives steps of 25000, and the row left over
        // falls to the last part, which has no upper limit.
        const qint64 passo = linhas / partes;
        // Room for every rowid in the first part, where the others are moved once read: a record
        // grown into its place is not moved again.
        lidos.front().produtos.reserve(size_t(std::max<qint64>(linhas, 0)));
        // Hands out the tasks: 0 is the barcodes and 1 up to `partes` are the parts of the
        // catalogue.
        std::atomic<qint64> proxima{0};
        // There is one task more than there are parts, and no more connections are asked for than
        // there are tasks.
        lerAoMesmoTempo(std::min<qint64>(leituras, partes + 1), [&](qsizetype, DatabaseExecutor& leitor) {
            // The atomic increment gives each number to one thread only. A thread stops when it
            // draws a number beyond the last part.
            for (qint64 tarefa = proxima++; tarefa <= partes; tarefa = proxima++) {
                if (tarefa == 0) {
                    // Only the thread that drew task 0 writes to `codigos`, so it needs no lock
                    // either.
                    lerCodigos(leitor, codigos);
                    continue;
                }
                const qint64 i = tarefa - 1;
                QString consulta = sql;
                QVariantList argumentos = whereArgs;
                // The lower limit is included and the upper one is not, so a product on a border
                // is read once. With a first rowid of 1 and a step of 25000, part 0 ends before
                // 25001 and part 1 starts there. The limits are bound after the caller's values,
                // in the order of their marks.
                if (i > 0) {
                    consulta += QStringLiteral(" AND produto.rowid >= ?");
                    argumentos << primeiro + passo * i;
                }
                if (i < partes - 1) {
                    consulta += QStringLiteral(" AND produto.rowid < ?");
                    argumentos << primeiro + passo * (i + 1);
                }
                // The last part also takes the remainder of the division. Part 0 already has its
                // room from above.
                if (i > 0) lidos[size_t(i)].produtos.reserve(size_t(i < partes - 1 ? passo : linhas - passo * i));
                lerProdutos(leitor, consulta + QStringLiteral(" ORDER BY produto.rowid"), argumentos, lidos[size_t(i)]);
            }
        });
    }
    // The first part's list becomes the result, with the room already reserved in it, and the
    // others are moved in behind it in order.
    ProdutosLidosDoPdv todos = std::move(lidos.front());
    size_t total = todos.produtos.size();
    for (size_t i = 1; i < lidos.size(); ++i) total += lidos[i].produtos.size();
    // Does nothing when the first part was given enough room; it is needed when fewer than two
    // connections were used and no room was reserved.
    todos.produtos.reserve(total);
    for (size_t i = 1; i < lidos.size(); ++i) {
        std::move(lidos[i].produtos.begin(), lidos[i].produtos.end(), std::back_inserter(todos.produtos));
        // Follows the products of the same part at once, so entry i still means the same product
        // in both lists.
        todos.ids.juntar(std::move(lidos[i].ids));
    }
    std::vector<ProdutoPdvDto>& produtos = todos.produtos;

    // Made on the first barcode whose product is not the last one's or the next.
    QHash<QByteArray, qsizetype> porId;
    // Finds a product's position by its id, or -1 when it was not read. The index over all
    // products is built on first use, so a catalogue whose barcodes follow the products' order
    // never pays for it.
    const auto procurar = [&](QByteArrayView id) -> qsizetype {
        if (porId.isEmpty())
            for (qsizetype i = 0; i < qsizetype(produtos.size()); ++i) porId.insert(todos.ids.id(i).toByteArray(), i);
        return porId.value(chave(id), -1);
    };
    // A product's barcodes are mostly stored right after it, so they come in the products' order.
    std::vector<qsizetype> donos(codigos.codigos.size(), -1);
    // Counted in a first pass so that the second can fill lists that already have their size.
    std::vector<int> quantosPorProduto(produtos.size(), 0);
    qsizetype ultimoDono = 0;
    // Finds the owner of each code without moving anything yet. For products A, B and C and codes
    // of A, A and C, the second code matches the last owner at once, while the third matches
    // neither A nor B and is looked up in the index.
    for (size_t k = 0; k < codigos.codigos.size(); ++k) {
        const QByteArrayView id = codigos.donos.id(qsizetype(k));
        qsizetype dono = -1;
        for (const qsizetype candidato : {ultimoDono, ultimoDono + 1})
            if (candidato < qsizetype(produtos.size()) && todos.ids.id(candidato) == id) {
                dono = candidato;
                break;
            }
        if (dono < 0) dono = procurar(id);
        // The product was deleted, filtered out or lacks its unit or group. The code keeps the
        // owner -1 and the second pass skips it; the last owner stays, so the next code still
        // starts from a valid place.
        if (dono < 0) continue;
        ultimoDono = dono;
        donos[k] = dono;
        ++quantosPorProduto[size_t(dono)];
    }
    // Each list made once at its size, instead of grown code by code.
    for (size_t i = 0; i < produtos.size(); ++i)
        if (quantosPorProduto[i] > 0) produtos[i].codigosBarras.reserve(quantosPorProduto[i]);
    // Goes through the codes in the order they were read, so each product's list is in rowid order
    // like the full read's.
    for (size_t k = 0; k < codigos.codigos.size(); ++k)
        if (donos[k] >= 0) produtos[size_t(donos[k])].codigosBarras << std::move(codigos.codigos[k]);
    // `produtos` is a reference to a member, which a return would copy; the explicit move hands
    // the list over instead.
    return std::move(produtos);
}

// Runs a narrow select over the ids in runs, calling `ler` for each row. The id is always column
// 0, so the caller's columns start at 1 in the order they are written in `colunas`. Rows come in
// no set order and an id that is not found gives no row, so callers key their results by id.
void ProdutoRepositoryLocal::lerResumosByIds(const QStringList& ids, bool deleted, DatabaseExecutor* txn, const QString& colunas,
                                             const std::function<void(const SqlRowCursor&)>& ler) const {
    // A caller's transaction is used when there is one, so its uncommitted writes are seen.
    DatabaseExecutor& db = txn ? *txn : *database();
    inRunsOfIds(ids, [&](const QStringList& parte, const QString& marcas) {
        // The full read's inner joins, so a product it would not find is not found here either.
        QString sql = QStringLiteral("SELECT produto.id_produto, ") + colunas +
                      QStringLiteral(" FROM produto "
                                     "INNER JOIN prod_unidade ON prod_unidade.id_prod_unidade = produto.id_prod_unidade "
                                     "INNER JOIN prod_grupo ON prod_grupo.id_prod_grupo = produto.id_prod_grupo "
                                     "INNER JOIN prod_subgrupo ON prod_subgrupo.id_prod_subgrupo = produto.id_prod_subgrupo WHERE ");
        if (!deleted) sql += QStringLiteral("produto.data_hora_deletado IS NULL AND ");
        sql += QStringLiteral("produto.id_produto IN (") + marcas + u')';
        // The marks belong to this run alone, so exactly its ids are bound.
        db.forEachRow(sql, QVariantList(parte.cbegin(), parte.cend()), ler);
    });
}

// Returns partial products, with id, description, cost, stock and the unit's name and decimal
// places; the other fields keep their defaults, so these records are not meant to be saved. Ids
// that are not found are missing from the hash.
QHash<QString, ProdutoDto> ProdutoRepositoryLocal::getResumosByIds(const QStringList& ids, bool deleted,
                                                                  DatabaseExecutor* txn) const {
    QHash<QString, ProdutoDto> produtos;
    produtos.reserve(ids.size());
    lerResumosByIds(ids, deleted, txn,
                    QStringLiteral("produto.descricao, produto.preco_custo, produto.qtd_estoque, prod_unidade.descricao, "
                                   "prod_unidade.numero_casas_decimais"),
                    [&](const SqlRowCursor& row) {
                        ProdutoDto produto;
                        produto.base = BaseDtoFields{row.text(0), {}, {}, {}};
                        produto.descricao = row.text(1);
                        produto.precoCusto = row.real(2).value_or(0);
                        produto.qtdEstoque = row.real(3).value_or(0);
                        produto.prodUnidade.descricao = row.text(4);
                        produto.prodUnidade.numeroCasasDecimais = integer32(row, 5);
                        // Copied out first: the product is moved in the same call, and its id must
                        // not be read from a record that may already be empty.
                        QString id = produto.base->id;
                        produtos.emplace(std::move(id), std::move(produto));
                    });
    return produtos;
}

// Runs in the caller's transaction, so it sees stock moved earlier in it. A stock of NULL counts
// as 0, while the unit's decimal places stay empty when unknown; deleted products are left out.
QHash<QString, ProdutoEstoqueDto> ProdutoRepositoryLocal::getEstoquesByIds(const QStringList& ids, DatabaseExecutor& txn) const {
    QHash<QString, ProdutoEstoqueDto> estoques;
    estoques.reserve(ids.size());
    lerResumosByIds(ids, false, &txn, QStringLiteral("produto.qtd_estoque, prod_unidade.numero_casas_decimais"),
                    [&](const SqlRowCursor& row) {
                        estoques.insert(row.text(0), ProdutoEstoqueDto{row.real(1).value_or(0), integer32(row, 2)});
                    });
    return estoques;
}

// Returns the stock by product id, with 0 for NULL. The condition follows an AND without
// parentheses, so one with OR must bring its own; an empty one gives all live products.
QHash<QString, double> ProdutoRepositoryLocal::getQtdEstoqueProdutos(const QString& where,
                                                                     const QVariantList& whereArgs) const {
    QString sql = QStringLiteral("SELECT produto.id_produto AS id_produto, produto.qtd_estoque AS qtd_estoque "
                                 "FROM produto WHERE produto.data_hora_deletado IS NULL");
    if (!where.trimmed().isEmpty()) sql += QStringLiteral(" AND ") + where;
    QHash<QString, double> estoques;
    for (const SqlRow& row : database()->rawQuery(sql, whereArgs))
        estoques.insert(row.value(QStringLiteral("id_produto")).toString(),
                        ColumnValues::real(row, QStringLiteral("qtd_estoque")).value_or(0));
    return estoques;
}

// Tells whether at least one live product meets the given filters. A null argument leaves its
// filter out, while an empty text still filters; with both, a single product must meet the two.
bool ProdutoRepositoryLocal::existsProdutoAtivo(const QString& idSubgrupo, const QString& codBarras) const {
    QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM produto LEFT JOIN prod_cod_barras "
                                 "ON prod_cod_barras.id_produto = produto.id_produto "
                                 "WHERE produto.data_hora_deletado IS NULL");
    QVariantList arguments;
    if (!idSubgrupo.isNull()) {
        sql += QStringLiteral(" AND produto.id_prod_subgrupo = ?");
        arguments << idSubgrupo;
    }
    // The left join keeps products without barcodes in play when no code is asked for. With a
    // code, this condition drops them, and a deleted barcode does not count.
    if (!codBarras.isNull()) {
        sql += QStringLiteral(" AND (prod_cod_barras.codigo_barra = ? AND prod_cod_barras.data_hora_deletado IS NULL)");
        arguments << codBarras;
    }
    sql += QStringLiteral(") AS foo");
    const QList<SqlRow> rows = database()->rawQuery(sql, arguments);
    return !rows.isEmpty() && rows.first().value(QStringLiteral("foo")).toInt() == 1;
}

// Writes one column and the last-change time in the caller's transaction. The column name goes
// into the statement as text, so it must come from code. Writing the time is also what makes the
// marketplace triggers look at the product.
void ProdutoRepositoryLocal::updateCampo(const ProdutoDto& record, const QString& coluna, const QVariant& valor,
                                         DatabaseExecutor& txn) const {
    const QString id = idOf(record);
    // The helper gets the operation and the id along with the work, so a database failure is
    // reported for this product. The count it returns tells a missing row apart from a failure.
    const int changed = translating(Operacao::Update, id, [&] {
        return txn.execute(QStringLiteral("UPDATE produto SET %1 = ?, data_hora_ultima_alteracao = ? "
                                          "WHERE id_produto = ?")
                               .arg(coluna),
                           {valor, BaseDtoTime::toColumn(BaseDtoTime::now()), id});
    });
    if (changed == 0) throw AppException(kNenhumRegistroAtualizado);
}

// Needs a record that already has an id; a null NCM clears the column.
void ProdutoRepositoryLocal::updateNcm(const ProdutoDto& record, DatabaseExecutor& txn) const {
    if (!record.base || record.base->id.isEmpty())
        throw AppException(QStringLiteral("É necessário salvar o produto primeiro."));
    updateCampo(record, QStringLiteral("ncm"), ColumnValues::fromText(record.ncm), txn);
}

void ProdutoRepositoryLocal::updateCest(const ProdutoDto& record, DatabaseExecutor& txn) const {
    // Here the creation time is what marks the record as saved.
    if (!record.base || record.base->dataHoraCriado.isNull())
        throw AppException(QStringLiteral("É necessário salvar o produto primeiro."));
    updateCampo(record, QStringLiteral("cest"), ColumnValues::fromText(record.cest), txn);
}

// Sets several switches in one statement, so the product is stamped and the triggers watching that
// time run once. The column names go in as text and must come from code; the values are bound.
void ProdutoRepositoryLocal::updateFlags(const QString& idProduto, const QList<QPair<QString, bool>>& colunas,
                                         DatabaseExecutor& txn) const {
    if (idProduto.isEmpty()) throw AppException(QStringLiteral("É necessário salvar o produto primeiro."));
    QString sets;
    QVariantList valores;
    for (const auto& [coluna, valor] : colunas) {
        // Each piece ends with a comma because the time always follows: two switches give `a = ?,
        // b = ?, data_hora_ultima_alteracao = ?`. With an empty list only the time is written.
        sets += coluna + QStringLiteral(" = ?, ");
        valores << ColumnValues::fromFlag(valor);
    }
    // Bound after the switches: first the time, then the id of the WHERE.
    valores << BaseDtoTime::toColumn(BaseDtoTime::now()) << idProduto;
    const int changed = translating(Operacao::Update, idProduto, [&] {
        return txn.execute(
            QStringLiteral("UPDATE produto SET %1data_hora_ultima_alteracao = ? WHERE id_produto = ?").arg(sets), valores);
    });
    if (changed == 0) throw AppException(kNenhumRegistroAtualizado);
}

// Leaves the last-change time alone. The queue triggers fire on that time, so storing the id that
// the marketplace gave does not queue the product again.
void ProdutoRepositoryLocal::updateIdIFood(const ProdutoDto& record) const {
    const QString id = idOf(record);
    const int changed = translating(Operacao::Update, id, [&] {
        return database()->execute(QStringLiteral("UPDATE produto SET id_produto_ifood = ? WHERE id_produto = ?"),
                                   {ColumnValues::fromText(record.idProdutoIFood), id});
    });
    if (changed == 0) throw AppException(kNenhumRegistroAtualizado);
}

// Without a list all products lose their marketplace id, deleted ones included; with one, only
// those listed. The last-change time stays, so the queue is not fed by this.
void ProdutoRepositoryLocal::removerTodosIdPizzaIFood(const std::optional<QStringList>& idsProdutos) const {
    QString sql = QStringLiteral("UPDATE produto SET id_produto_ifood = NULL");
    QVariantList arguments;
    if (idsProdutos) {
        // An empty list means that no product was chosen, which must not be mistaken for the
        // missing list that clears all.
        if (idsProdutos->isEmpty()) return;
        sql += QStringLiteral(" WHERE id_produto IN (%1)").arg(placeholders(idsProdutos->size(), QStringLiteral(",")));
        for (const QString& id : *idsProdutos) arguments << id;
    }
    translating(Operacao::Delete, QString(), [&] { return database()->execute(sql, arguments); });
}

void ProdutoRepositoryLocal::removerTodosIdIFood() const { removerTodosIdPizzaIFood(); }

// The ids go as one JSON array, so a sale of any length runs the one cached statement; each
// once, as the statement reads a product per entry.
QList<ProdutoDto> ProdutoRepositoryLocal::getFiscaisByIds(const QStringList& ids) const {
    QList<ProdutoDto> produtos;
    if (ids.isEmpty()) return produtos;
    produtos.reserve(ids.size());
    // Written by hand: a QJsonArray of the ids cost a fifth of the whole read.
    QString idsJson;
    // Room for an id of 36 characters with its two quotes and comma; longer ids only make the text
    // grow.
    idsJson.reserve(ids.size() * 40);
    idsJson += u'[';
    QSet<QString> vistos;
    vistos.reserve(ids.size());
    for (const QString& id : ids) {
        // A product that appears on several lines of a sale is asked for once.
        if (vistos.contains(id)) continue;
        vistos.insert(id);
        // More than the opening bracket is there, so an entry came before this one.
        if (idsJson.size() > 1) idsJson += u',';
        idsJson += u'"';
        for (const QChar c : id) {
            // Inside a JSON string the quote and the backslash need a backslash before them; the
            // character itself is added below.
            if (c == u'"' || c == u'\\') idsJson += u'\\';
            if (c.unicode() < 0x20)
                idsJson += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                idsJson += c;
        }
        idsJson += u'"';
    }
    idsJson += u']';
    std::optional<ColunasProduto> colunas;
    Relacionados relacionados;
    // This column is not one of ColunasProduto's, so its position is looked up beside them at the
    // first row.
    int codigosBarras = -1;
    // The entries lead: each finds its product by the key, with no list of the ids built first.
    database()->forEachRow(QStringLiteral("SELECT ") + kColunasProdutoFiscal +
                               QStringLiteral("\nFROM json_each(?) AS ids CROSS JOIN produto ON produto.id_produto = ids.value"),
                           {idsJson}, [&](const SqlRowCursor& row) {
                               if (!colunas) {
                                   colunas.emplace(row);
                                   codigosBarras = row.column(QStringLiteral("codigos_barras_fiscais"));
                               }
                               ProdutoDto& produto = produtos.emplaceBack();
                               produto.base = BaseDtoFields{row.text(colunas->id), {}, {}, {}};
                               lerCamposFiscais(row, *colunas, relacionados, produto);
                               // Only the code's text is set in each barcode; its id, times and
                               // owner are not part of this read.
                               for (const QJsonValue& codigo : jsonArray(row.utf8(codigosBarras)))
                                   produto.codigosBarras.emplaceBack().codigoBarra = codigo.toVariant().toString();
                           });
    return produtos;
}

// Reads all products at once and returns them in the order of `ids`, skipping those that are not
// found.
QList<ProdutoDto> ProdutoRepositoryLocal::getByIds(const QStringList& ids, DatabaseExecutor* txn) const {
    QHash<QString, ProdutoDto> lidos = recordsByIds(*this, QStringLiteral("produto.id_produto"), ids, false, txn);
    QList<ProdutoDto> produtos;
    produtos.reserve(lidos.size());
    for (const QString& id : ids)
        if (const auto lido = lidos.find(id); lido != lidos.end()) {
            produtos.append(std::move(*lido));
            // The record was moved out, so its entry goes too: an id listed twice would otherwise
            // add an emptied product the second time.
            lidos.erase(lido);
        }
    return produtos;
}

// Queues all live products sold on the marketplace again, under the same names as the triggers:
// normal ones by their own id, multi-flavour ones by their subgroup's. EXCEPT leaves out what is
// already waiting and also removes repeats, so three multi-flavour products of one subgroup give
// one entry.
void ProdutoRepositoryLocal::recarregarProdutosParaSincronizacaoIFood() const {
    database()->execute(QStringLiteral(
        "INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) "
        "SELECT CASE WHEN tipo_produto_composicao = 1 THEN 'produto' ELSE 'prod_subgrupo' END, "
        "CASE WHEN tipo_produto_composicao = 1 THEN id_produto ELSE id_prod_subgrupo END "
        "FROM produto WHERE data_hora_deletado IS NULL AND vendido_no_ifood = 1 AND tipo_produto_composicao IN (1, 2) "
        "EXCEPT SELECT nome_entidade, id_entidade FROM sincronizacao_ifood"));
}

// Writes the cost, margin and sale price of each item as given, without working any of them out.
// It leaves the last-change time as it was, and an id that is not stored is passed over without an
// error. All items share the caller's transaction.
void ProdutoRepositoryLocal::salvarGerenciaCusto(const QList<ProdutoGerenciaCustoDto>& itens,
                                                 DatabaseExecutor& txn) const {
    for (const ProdutoGerenciaCustoDto& item : itens)
        txn.execute(QStringLiteral("UPDATE produto SET preco_custo = ?, margem = ?, preco_venda = ? WHERE id_produto = ?"),
                    {item.precoCusto, item.margem, item.precoVenda, item.idProduto});
}

// Stores a barcode through its own repository, without saving the product. It uses the caller's
// transaction, so it is committed or undone with the rest of that work.
void ProdutoRepositoryLocal::salvarCodigoBarras(ProdCodBarrasDto& codigoBarras, DatabaseExecutor& txn) const {
    codigosBarras_->saveInTransaction(codigoBarras, txn, false);
}

// Deletes the codes one at a time through their repository. A failure part of the way leaves the
// earlier deletions in the caller's transaction, which has to be rolled back to undo them; an
// empty list does nothing.
void ProdutoRepositoryLocal::deletarCodigosBarras(const QList<ProdCodBarrasDto>& codigosBarras,
                                                  DatabaseExecutor& txn) const {
    for (const ProdCodBarrasDto& codigo : codigosBarras) codigosBarras_->deleteInTransaction(codigo, txn);
}
