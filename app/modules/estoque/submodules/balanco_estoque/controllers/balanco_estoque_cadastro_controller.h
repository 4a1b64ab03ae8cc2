#pragma once

#include <QCoroTask>
#include <QObject>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/balanco_estoque/services/balanco_estoque_service.h"
#include "app/modules/estoque/submodules/balanco_estoque/stores/balanco_estoque_store.h"

class AppController;

// The count being taken, for the whole visit: the counting screen and the two steps after it
// work on this one instance, and every save of the visit goes through `salvarOuFinalizar`.
// `formChanged` is what leaving the counting screen asks about; nothing observes it.
class BalancoEstoqueCadastroController : public QObject {
    Q_OBJECT

public:
    BalancoEstoqueCadastroController(std::shared_ptr<BalancoEstoqueService> service, AppController* app,
                                     QObject* parent = nullptr);

    BalancoEstoqueStore& balanco() const { return *balanco_; }
    // The count as the last save of this visit gave it back; none before one.
    const std::optional<BalancoEstoqueDto>& balancoSalvo() const { return salvo_; }
    bool loading() const { return loading_; }
    bool formChanged = false;

    BalancoEstoqueItemStores itensAdicionados() const;
    QString gruposDisplay() const { return balanco_->gruposDisplay(); }
    bool balancoAguardandoFinalizacao() const { return balanco_->status() != EnumStatusBalancoEstoque::finalizado; }
    // Whether a product the visit loaded holds stock, is of the count's groups and no live
    // line counted it.
    bool existeProdutosSemContagem() const;
    QStringList idsGrupos() const;
    QStringList idsProdutosContados() const;

    // Edits a copy of `balanco` when given (the list's own store stays as it was), and loads
    // the products the searches and the uncounted checks use, off the interface thread. The
    // changed flag ends cleared; a failure passes on.
    QCoro::Task<> load(std::shared_ptr<BalancoEstoqueStore> balanco);
    // Opens the group picker; its choice replaces the count's groups (every group ticked, or
    // none: the count covers every group).
    QCoro::Task<> carregarGrupos();
    // One more counted line, the product's stock now kept as its previous stock.
    void adicionarProduto(const ProdutoDto& produto, double quantidade);
    // A line never stored goes; a stored one is marked deleted, for the next save to delete.
    void removerProduto(const BalancoEstoqueItemStore& item);
    // Saves the count pending, or finishes it, off the interface thread, by the logged-in
    // operator. A failure gives the count back the status and the changed flag it had.
    QCoro::Task<BalancoEstoqueDto> salvarOuFinalizar(bool finalizar);
    // Deletes the stored count; the record answered carries its deletion time.
    QCoro::Task<BalancoEstoqueDto> excluir();
    QList<ProdutoDto> getSuggestions(const QString& texto) const { return service_->getProdutosByText(texto); }
    const BalancoEstoqueService& service() const { return *service_; }

signals:
    void changed();

private:
    void setBalanco(std::shared_ptr<BalancoEstoqueStore> balanco);
    void setLoading(bool loading);

    std::shared_ptr<BalancoEstoqueService> service_;
    AppController* app_;
    std::shared_ptr<BalancoEstoqueStore> balanco_;
    std::optional<BalancoEstoqueDto> salvo_;
    bool loading_ = false;
};

Q_DECLARE_METATYPE(std::shared_ptr<BalancoEstoqueCadastroController>)
Q_DECLARE_METATYPE(std::shared_ptr<BalancoEstoqueStore>)
Q_DECLARE_METATYPE(BalancoEstoqueDto)
