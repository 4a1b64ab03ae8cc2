#pragma once

#include <QObject>
#include <memory>

#include "app/modules/estoque/submodules/balanco_estoque/services/balanco_estoque_service.h"

class BalancoEstoqueCadastroController;

// The products of the count's groups that hold stock and that no live line counted, in the
// order the visit loaded them (by description); a product counted here leaves the list.
class BalancoEstoqueSemContagemController : public QObject {
    Q_OBJECT

public:
    explicit BalancoEstoqueSemContagemController(std::shared_ptr<BalancoEstoqueService> service, QObject* parent = nullptr);

    const QList<ProdutoDto>& produtos() const { return produtos_; }

    // Reads the products loaded for the visit, not the database; a failure passes on with the
    // list empty.
    void load(const BalancoEstoqueCadastroController& cadastro);
    void remover(const QString& idProduto);
    void limpar();

signals:
    void changed();

private:
    std::shared_ptr<BalancoEstoqueService> service_;
    QList<ProdutoDto> produtos_;
};
