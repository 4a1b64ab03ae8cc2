#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/interfaces/i_fechamento_caixa_operacao.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_lista_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/evolucao_venda_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_filtros_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_por_produto_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"
#include "app/shared/repositories/parent_table_repository_local.h"

class VendaItemDevolvidoRepositoryLocal;
class VendaOrdemPagamentoRepositoryLocal;

// Reads of the sale table that other features rely on.
class IVendaRepositoryLocal {
public:
    virtual ~IVendaRepositoryLocal() = default;
    // Live delivery orders still waiting for the store to confirm them.
    virtual int getCountDeliveryAguardandoConfirmacao() const = 0;
};

// How the full load narrows its sales. Sale-level conditions and the page act on sales;
// `where` is a row condition written in code, its values bound through whereArgs.
struct VendaReadOptions {
    bool deleted = false;
    QString id;
    QString idCliente;
    std::optional<int> limit;
    std::optional<int> offset;
    bool orderByDesc = false;
    std::function<bool(const VendaDto&)> test;
    DatabaseExecutor* txn = nullptr;
    QString where;
    QVariantList whereArgs;
};

// The repository of table venda and, through its child repositories, of every table a sale
// is stored in. A sale and all its children are written in one transaction.
class VendaRepositoryLocal : public ParentTableRepositoryLocal<VendaDto>,
                             public IVendaRepositoryLocal,
                             public IFechamentoCaixaOperacao {
public:
    // `diasEmContingencia` tells how many days the NFC-e emission has been offline.
    explicit VendaRepositoryLocal(std::function<int()> diasEmContingencia = {});

    QString getTableName() const override { return QStringLiteral("venda"); }
    // Adds the table `venda` with its indexes to a new database's batch.
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    // The condition, for the sale triggers, that the device named by the SQL expression
    // `dispositivo` has no register open: no session, or its newest one closed.
    static QString caixaDoDispositivoFechado(const QString& dispositivo);

    ColumnMap toMap(const VendaDto& venda) const override;
    ColumnRow toRow(const VendaDto& venda) const override;
    VendaDto fromMap(const SqlRow& row) const override;
    // With validacaoTolerante a broken rule is reported to the usage service and the write goes
    // on; otherwise it is thrown with the rule's message.
    void validate(const VendaDto& venda, bool validacaoTolerante) const override;
    // Reported once, as the sale the central server answered is written.
    void validateBeforeSending(const VendaDto&) const override {}
    // The soft delete also says whether the operator cancelled the sale.
    ColumnMap generateDeleteMap(const VendaDto& venda) const override;

    // The complete sales, newest first, each with every child.
    QList<VendaDto> getFull(const ReadOptions<VendaDto>& options = {}) const override;
    QList<VendaDto> getFullVendas(const VendaReadOptions& options) const;

    // A sale without a code takes this device's next one; its receivables are written after it.
    QString save(VendaDto& venda) const { return save(venda, true); }
    QString save(VendaDto& venda, bool validacaoTolerante) const;
    QString saveInTransaction(VendaDto& venda, DatabaseExecutor& txn, bool validacaoTolerante) const;
    void update(VendaDto& venda, bool validacaoTolerante) const;
    // Receivables written with the sale, in the sale's own transaction.
    QString saveComContas(VendaDto& venda, DatabaseExecutor& txn, bool validacaoTolerante) const;
    void updateInTransactionComContas(VendaDto& venda, DatabaseExecutor& txn, bool validacaoTolerante) const;
    void saveOrUpdateContaPagarReceber(VendaDto& venda, DatabaseExecutor& txn) const;
    // Every sale and what it owns, receipts and receivables included, removed for good.
    void deleteAll() const;

    // This device's next sale code: the largest stored under its code (deleted ones too) plus 1.
    int getProximoCodigoVenda(DatabaseExecutor* txn = nullptr) const;
    static void incrementarVersao(VendaDto* venda);

    QList<VendaDeliveryListaDto> getVendasDeliveryLista() const;
    int getCountDeliveryAguardandoConfirmacao() const override;
    // Marks a marketplace order deleted; a sale the deletion already removed keeps the time it
    // was removed at, which its children carry too.
    void deletePedidoIFood(const VendaDto& venda, bool canceladoPeloIFood, const QString& motivo) const;
    VendaDto restorePedidoIFood(VendaDto venda) const;
    // In memory: the marketplace's cancellation flags and reason cleared.
    static void limparCancelamentoIFood(VendaDto& venda);
    // The delivery status with its time, the driver and the driver-app fields (the app's order
    // id and its own delivery status), and the version.
    void updateStatusPedidoDelivery(const VendaDto& venda) const;
    // Only the driver and the driver-app fields (the app's order id and its own delivery
    // status); the version and the time of the last change stay, as nothing else of the sale
    // changed.
    void updatePedidoAppEntregador(const VendaDto& venda) const;
    // The marketplace order's sale, deleted or not, with every child: the live one when an order
    // was imported again after its deletion, else the one deleted last.
    std::optional<VendaDto> getByIdIFood(const QString& idIFood) const;
    bool existsPedidoMenuDigitalImportado(const QString& idPedido) const;
    bool existsPedidoCatalogoOnlineImportado(const QString& idPedido) const;
    QList<VendaDto> pedidoFinalizadoRovix() const;
    std::optional<VendaDto> getAtendimentoEmAbertoByIdentificador(const QString& identificador) const;
    int getQtdVendasPorCliente(const QString& idCliente) const;
    QList<VendaDto> getVendasPorCliente(const QString& idCliente) const;
    // The order's row and the sale's version as `venda` carries it, together.
    void atualizarVendaOrdemPagamento(const VendaDto& venda, const VendaOrdemPagamentoDto& ordem) const;
    // The sale's fiscal document id, version and customer snapshot; throws "Nenhum registro
    // atualizado." when the row is not there.
    void updateIdNotaFiscal(const VendaDto& venda, DatabaseExecutor& txn) const;
    // The sale's version as the record carries it, deleted rows included.
    void updateVersao(const VendaDto& venda, DatabaseExecutor& txn) const;
    bool verificaCupomUtilizado(const QString& idCupomTroca) const;
    std::optional<VendaItemDevolvidoDto> getVendaItemDevolvidoById(const QString& id) const;
    // Adds to a stored sale's list, stamped deleted, the returns stored under it that the list no
    // longer holds (the returns screen takes a return off the list), so a copy sent to the
    // central server carries their deletion.
    void marcarDevolvidosRetirados(VendaDto& venda, DatabaseExecutor* txn) const;

    // The sales list: finished sales, newest first, one row each with its newest referencing
    // document and its payments comma-joined in the order they were written. A null argument
    // (or an empty id list) does not filter; the identifier matches by prefix. Given ids, the
    // sales are read finished or not.
    QList<VendaSimpleDto> getVendasSimple(const QStringList& ids, const QDateTime& inicio, const QDateTime& fim,
                                          const QString& idCliente, std::optional<EnumVendaSituacao> situacao,
                                          const QString& idDispositivo, const QString& idOperador,
                                          const QString& identificador) const;
    QList<VendaSimpleDto> getVendasSimpleByIdList(const QStringList& ids) const;
    // The sales report under the filter, newest first.
    QList<VendaSimpleDto> getRelatorioVendas(const VendaFiltrosDto& filtro) const;
    // Sales with returned goods, finished or not, newest first.
    QList<VendaSimpleDto> getRelatorioDevolucaoVendas(const QDateTime& inicio, const QDateTime& fim,
                                                      const QString& idCliente,
                                                      std::optional<EnumVendaSituacao> situacao) const;
    // Sold quantity, value and cost per product; the cost frozen on the lines when
    // `custoDaVenda`, else the product's cost today.
    QList<VendaPorProdutoDto> getVendasPorProduto(const QDateTime& inicio, const QDateTime& fim, const QString& idGrupo,
                                                  const QString& idSubgrupo, const QString& idCliente,
                                                  bool custoDaVenda, const QString& idDispositivo,
                                                  const QString& idOperador) const;
    // Line values less returned goods, summed per hour (index 0), day of month (1), weekday (2)
    // or month (3) of the sale's creation, kept to a range of another of those indexes; a range
    // whose end is below its start wraps round.
    QList<EvolucaoVendaDto> getEvolucaoVendas(const QDateTime& inicio, const QDateTime& fim, int indiceAgrupamento,
                                              int indiceFaixa, std::optional<int> inicioFaixa,
                                              std::optional<int> fimFaixa, const QString& idGrupo,
                                              const QString& idSubgrupo, const QString& idDispositivo,
                                              const QString& idOperador) const;
    // How many of today's active sales are above zero, and their net total.
    std::pair<int, double> getTotalVendasHoje() const;

    // One movement line per payment of the live sales in the period (a replaced transaction
    // counted once), then one cash line of minus the change of each sale that gave change.
    QList<FechamentoCaixaOperacaoItem> getOperacoesByPeriod(const QDateTime& fim, const QDateTime& inicio,
                                                            const QString& idDispositivo) const override;

protected:
    // The lines are the only children that move stock unless a sale holds returned lines too,
    // which move it back: then each sale's children go in turn, in the order the sales made them.
    bool childrenTableByTable(const QList<VendaDto>& vendas) const override {
        return std::none_of(vendas.cbegin(), vendas.cend(), [](const VendaDto& v) { return !v.itensDevolvidos.isEmpty(); });
    }

private:
    void validar(const VendaDto& venda, bool validacaoTolerante) const;
    void lerOrdensPagamento(QList<VendaDeliveryListaDto>& lista) const;
    // The given columns of the sale's row as `venda` maps them, and the extra values; throws
    // "Nenhum registro atualizado." when the row is not there.
    void atualizarColunas(const VendaDto& venda, std::initializer_list<const char*> colunas, ColumnMap extras) const;

    std::function<int()> diasEmContingencia_;
    std::shared_ptr<const VendaItemDevolvidoRepositoryLocal> devolvidos_;
    std::shared_ptr<const VendaOrdemPagamentoRepositoryLocal> ordens_;
    ContaPagarReceberRepositoryLocal contas_;
};
