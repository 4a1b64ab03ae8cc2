#pragma once

#include <QHash>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>

#include "app/modules/dorvak/dtos/produto_dorvak_dto.h"
#include "app/modules/estoque/submodules/entrada/dtos/produto_gerencia_custo_dto.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"
#include "app/modules/produto/submodules/prod_cod_barras/repositories/prod_cod_barras_repository_local.h"
#include "app/modules/produto/submodules/prod_preco_plataforma/repositories/prod_preco_plataforma_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The product catalogue's table. Every read gives complete records (unit, group, subgroup,
// print point, barcodes and platform prices) from one statement; a save writes the
// product with its barcodes and platform prices in one transaction and never touches the
// stock, which only the stock triggers move.
class ProdutoRepositoryLocal : public ParentTableRepositoryLocal<ProdutoDto> {
public:
    ProdutoRepositoryLocal();

    QString getTableName() const override { return QStringLiteral("produto"); }
    // Adds the table `produto` to a new database's batch.
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;

    QList<ProdutoDto> getFull(const ReadOptions<ProdutoDto>& options = {}) const override;
    // `join` is SQL written in code, placed after the product's own joins.
    QList<ProdutoDto> getFull(const ReadOptions<ProdutoDto>& options, const QString& join) const;
    ProdutoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdutoDto& record) const override;
    // In the columns' order, without a map per row: a download writes hundreds of thousands.
    ColumnRow toRow(const ProdutoDto& record) const override;
    void validate(const ProdutoDto& record, bool validacaoTolerante) const override;

    // A product without a code gets the next one, read inside the inserting transaction;
    // the label-scale code a trigger may have generated is read back into the record.
    QString save(ProdutoDto& record, bool validacaoTolerante = false) const;
    QString saveInTransaction(ProdutoDto& record, DatabaseExecutor& txn, bool validacaoTolerante) const;
    int update(ProdutoDto& record, bool validacaoTolerante) const;
    int updateInTransaction(ProdutoDto& record, DatabaseExecutor& txn, bool validacaoTolerante) const;

    // The largest product code plus one, deleted products included; 1 on an empty table.
    qint64 getProximoCodigoProduto(DatabaseExecutor* txn = nullptr) const;
    std::optional<qint64> getCodigoProdutoBalancaEtiquetadoraById(const QString& id,
                                                                   DatabaseExecutor* txn = nullptr) const;

    // Narrow reads, each through getFull unless it says otherwise.
    // The live products of the given ids, each once, in the order their ids first come; none
    // for no ids. A list of any length is read a few hundred ids to a statement.
    QList<ProdutoDto> getByIds(const QStringList& ids, DatabaseExecutor* txn = nullptr) const;
    QList<ProdutoDto> getProdutosVendidoNoIFood() const;
    // Products whose NCM is empty or not a live entry of the NCM table.
    QList<ProdutoDto> getProdutosComNcmInvalido() const;
    // How many live products getProdutosComNcmInvalido and getByFilters(QString(), true) find,
    // without reading them: what the home screen's alerts count.
    int countProdutosComNcmInvalido() const;
    int countComEstoqueAbaixoMinimo() const;
    // The live products printed on the point, as the print-point screen lists them: only their
    // id, description and print point are read.
    QList<ProdutoDto> getProdutosByIdPontoImpressao(const QString& idPontoImpressao) const;
    // As getProdutosByIdPontoImpressao, the products of some other print point; products
    // without one are left out.
    QList<ProdutoDto> produtosConfiguradosEmOutroPontoImpressao(const QString& idPontoImpressao) const;
    // Products carrying any of the codes on a live barcode.
    QList<ProdutoDto> getByListCodigoBarras(const QStringList& codigos) const;
    QList<ProdutoDto> getByFilters(const QString& codigoBarras = QString(),
                                   bool somenteComEstoqueAbaixoMinimo = false) const;

    // The live products as the sales counter lists, finds and sells them, in the order of the
    // table, far lighter to read than whole records; `where` (SQL written in code, on the
    // product's own columns) narrows them.
    std::vector<ProdutoPdvDto> getProdutosPdv(const QString& where = QString(), const QVariantList& whereArgs = {}) const;
    // The live products as the tax-data service takes them; `where` (SQL written in code)
    // narrows them.
    QList<ProdutoDorvakDto> getProdutosDorvak(const QString& where = QString(), const QVariantList& whereArgs = {}) const;
    // The products of the given ids, deleted ones too, in any order, carrying only what a
    // fiscal document takes of them: id, code, kind, tax fields and live barcodes in the full
    // read's order. Far lighter than whole records; none for no ids.
    QList<ProdutoDto> getFiscaisByIds(const QStringList& ids) const;
    int getCountProdutosOrcamentoDorvak() const;
    // The ids of the live products where `where` holds (its arguments bound), and nothing else
    // of them: a choice that leaves most of the catalogue out reads only this.
    QSet<QString> getIdsWhere(const QString& where, const QVariantList& whereArgs) const;
    // How many live products `where` holds for (its arguments bound), counted off the product
    // table alone: a subtitle's count reads no record.
    int countWhere(const QString& where, const QVariantList& whereArgs) const;
    // The products of the given ids that the full read finds (those with their unit, group and
    // subgroup; deleted ones too when `deleted`), keyed by id, carrying only their id,
    // description, cost and stock (NULL numbers read 0) and their unit's description and
    // decimals: what moving their stock to a quantity, or listing it, needs. Far lighter than
    // whole records; a list of any length is read a few hundred ids to a statement, inside
    // `txn` when given.
    QHash<QString, ProdutoDto> getResumosByIds(const QStringList& ids, bool deleted, DatabaseExecutor* txn = nullptr) const;
    // The live products of the given ids that getResumosByIds finds, keyed by id, with only
    // their stock and their unit's decimals (a NULL stock reads 0), inside `txn`.
    QHash<QString, ProdutoEstoqueDto> getEstoquesByIds(const QStringList& ids, DatabaseExecutor& txn) const;
    // Live products' stock by id; a NULL stock reads 0.
    QHash<QString, double> getQtdEstoqueProdutos(const QString& where = QString(),
                                                 const QVariantList& whereArgs = {}) const;
    bool existsProdutoAtivo(const QString& idSubgrupo = QString(), const QString& codBarras = QString()) const;

    // Targeted updates that never rewrite the whole product.
    void updateNcm(const ProdutoDto& record, DatabaseExecutor& txn) const;
    void updateCest(const ProdutoDto& record, DatabaseExecutor& txn) const;
    // Flag columns of one product, with the last-change time, in one statement.
    void updateFlags(const QString& idProduto, const QList<QPair<QString, bool>>& colunas, DatabaseExecutor& txn) const;
    // Writes the marketplace id only, not the last-change time.
    void updateIdIFood(const ProdutoDto& record) const;
    // Without ids, every row, deleted ones included.
    void removerTodosIdPizzaIFood(const std::optional<QStringList>& idsProdutos = std::nullopt) const;
    void removerTodosIdIFood() const;
    // Queues every live product sold on the marketplace that is not queued yet.
    void recarregarProdutosParaSincronizacaoIFood() const;
    // A stock entry's new costs and prices, in the entry's transaction; the last-change time
    // stays as it was.
    void salvarGerenciaCusto(const QList<ProdutoGerenciaCustoDto>& itens, DatabaseExecutor& txn) const;
    void salvarCodigoBarras(ProdCodBarrasDto& codigoBarras, DatabaseExecutor& txn) const;
    void deletarCodigosBarras(const QList<ProdCodBarrasDto>& codigosBarras, DatabaseExecutor& txn) const;

protected:
    // The barcodes' and the platform prices' triggers each check only their own table.
    bool childrenTableByTable(const QList<ProdutoDto>& /*records*/) const override { return true; }

private:
    ProdutoRepositoryLocal(std::shared_ptr<ProdCodBarrasRepositoryLocal> codigosBarras,
                           std::shared_ptr<ProdPrecoPlataformaRepositoryLocal> precos);

    // The narrow read of the print-point screen for `where`, given the point's id.
    QList<ProdutoDto> getPontoImpressaoWhere(const QString& where, const QString& idPontoImpressao) const;
    QList<ProdutoDto> getFullWhere(const QString& where, const QVariantList& whereArgs,
                                   const QString& join = QString()) const;
    // Live products meeting `where` (SQL written in code) over `join`, counted on the read-only
    // connection (what is committed).
    int contarLive(const QString& where, const QString& join = QString()) const;
    // The statement of the two light reads by id: the product's id, then `colunas` (SQL written
    // in code, of `produto` and `prod_unidade`), of the products of the ids the full read finds.
    void lerResumosByIds(const QStringList& ids, bool deleted, DatabaseExecutor* txn, const QString& colunas,
                         const std::function<void(const SqlRowCursor&)>& ler) const;
    void lerCodigoBalancaEtiquetadora(ProdutoDto& record, const QString& id, DatabaseExecutor& txn) const;
    void updateCampo(const ProdutoDto& record, const QString& coluna, const QVariant& valor, DatabaseExecutor& txn) const;

    std::shared_ptr<ProdCodBarrasRepositoryLocal> codigosBarras_;
    std::shared_ptr<ProdPrecoPlataformaRepositoryLocal> precosPlataformas_;
};
