#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <memory>

#include "app/modules/estoque/submodules/balanco_estoque/services/balanco_estoque_service.h"
#include "app/modules/estoque/submodules/balanco_estoque/stores/balanco_estoque_store.h"

// The counts the list shows, newest first. Opening a count (or a new one) waits for the
// counting screen and applies the record it answers to its row alone.
class BalancoEstoqueBuscaController : public QObject {
    Q_OBJECT

public:
    using Linhas = QList<std::shared_ptr<BalancoEstoqueStore>>;
    // Opens the counting screen on a count (none: a new one) and answers what it closed with.
    using AbrirCadastro = std::function<QCoro::Task<std::optional<BalancoEstoqueDto>>(std::shared_ptr<BalancoEstoqueStore>)>;

    explicit BalancoEstoqueBuscaController(std::shared_ptr<BalancoEstoqueService> service, AbrirCadastro abrir = {},
                                           QObject* parent = nullptr);

    bool loading() const { return loading_; }
    const Linhas& balancos() const { return balancos_; }

    // Off the interface thread; a failure passes on with the rows as they were.
    QCoro::Task<> load(QDateTime inicio, QDateTime fim, QList<EnumStatusBalancoEstoque> status);
    QCoro::Task<> adicionarOuAtualizar(std::shared_ptr<BalancoEstoqueStore> balanco = nullptr);

signals:
    void changed();
    void balancosChanged();

private:
    void setLoading(bool loading);

    std::shared_ptr<BalancoEstoqueService> service_;
    AbrirCadastro abrir_;
    bool loading_ = false;
    Linhas balancos_;
};
