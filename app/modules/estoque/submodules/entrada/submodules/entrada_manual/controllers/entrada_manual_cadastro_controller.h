#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/entrada_manual_busca_controller.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/i_entrada_manual_service.h"
#include "app/modules/fornecedor/dtos/fornecedor_dto.h"

// One manual entry on its page: a new one until `load` opens a stored one, its lines added
// and removed here, the page's products searched here. `formChanged` is what leaving the page
// asks about; it is not observed.
class EntradaManualCadastroController : public QObject {
    Q_OBJECT

public:
    // Opens the supplier search and answers the supplier chosen, or none.
    using SelecionarFornecedor = std::function<QCoro::Task<std::optional<FornecedorDto>>()>;

    EntradaManualCadastroController(std::shared_ptr<IEntradaManualService> service,
                                    std::shared_ptr<EntradaManualBuscaController> lista,
                                    SelecionarFornecedor selecionarFornecedor, QObject* parent = nullptr);

    const std::shared_ptr<EntradaStore>& entrada() const { return entrada_; }
    bool loading() const { return loading_; }
    bool formChanged = false;

    void setLoading(bool loading);
    // Reads the page's products and, given an id, the stored entry, both at once; "Não foi
    // possível buscar a entrada." when it is not found. No longer loading afterwards, also
    // when a read failed, whose failure passes on.
    QCoro::Task<> load(std::optional<QString> id);
    // The service's refusals pass on with the entry unchanged.
    void adicionarEntradaItem(const ProdutoDto& produto, double precoCusto, double quantidade);
    void removerEntradaItem(const EntradaItemStore& item);
    QList<IEntradaManualService::Produto> getProdutosByText(const QString& texto) const {
        return service_->getProdutosByText(texto);
    }
    void adicionarNovoProduto(const ProdutoDto& produto) { service_->adicionarNovoProduto(produto); }
    QCoro::Task<std::optional<FornecedorDto>> selecionarFornecedor();
    // What cost management needs of the entry before it opens: "Adicione produtos na entrada
    // para continuar." without lines, then the lines of no quantity named.
    void validarGerenciaCustos() const;
    // Deletes the stored entry (`delete`, named so as the language keeps the word), off the
    // interface thread; its failure passes on.
    QCoro::Task<> del();
    void notifyOnDataChanged(const EntradaStore& entrada, const QString& idEntradaOld);
    void notifyOnDataRemoved(const QString& idEntrada);

    // Every observable by name, one per line.
    QString toString() const;

signals:
    void changed();

private:
    void setEntrada(std::shared_ptr<EntradaStore> entrada);

    std::shared_ptr<IEntradaManualService> service_;
    std::shared_ptr<EntradaManualBuscaController> lista_;
    SelecionarFornecedor selecionarFornecedor_;
    std::shared_ptr<EntradaStore> entrada_;
    bool loading_ = true;
};
