#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

#include "app/modules/estoque/submodules/devolucao_fornecedor/services/i_devolucao_fornecedor_service.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/stores/devolucao_fornecedor_store.h"

// The returns the list shows for the filter of its last load, newest first. Adding a return or
// opening one waits for the registration page and reloads with that same filter.
class DevolucaoFornecedorBuscaController : public QObject {
    Q_OBJECT

public:
    // Opens the registration page on a return (none: a new one); ends when it has closed.
    using AbrirCadastro = std::function<QCoro::Task<>(std::shared_ptr<DevolucaoFornecedorStore>)>;

    explicit DevolucaoFornecedorBuscaController(std::shared_ptr<IDevolucaoFornecedorService> service, AbrirCadastro abrir = {},
                                                QObject* parent = nullptr);

    bool loading() const { return loading_; }
    const QList<DevolucaoFornecedorSimpleDto>& devolucoes() const { return devolucoes_; }
    const FiltroDevolucoesFornecedor& filtro() const { return filtro_; }

    // Keeps the filter and reloads with it, off the interface thread; a failure passes on with
    // the rows as they were.
    QCoro::Task<> load(FiltroDevolucoesFornecedor filtro);
    QCoro::Task<> adicionar();
    // Reads the row's return whole; refuses with "Devolução não encontrada." when it is gone.
    QCoro::Task<> atualizar(DevolucaoFornecedorSimpleDto linha);

signals:
    void changed();

private:
    QCoro::Task<> recarregar();
    void setLoading(bool loading);

    std::shared_ptr<IDevolucaoFornecedorService> service_;
    AbrirCadastro abrir_;
    FiltroDevolucoesFornecedor filtro_;
    bool loading_ = false;
    QList<DevolucaoFornecedorSimpleDto> devolucoes_;
};
