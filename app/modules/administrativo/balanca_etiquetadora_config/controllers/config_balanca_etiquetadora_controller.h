#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <memory>

#include "app/modules/administrativo/balanca_etiquetadora_config/services/config_balanca_etiquetadora_service.h"
#include "app/modules/administrativo/balanca_etiquetadora_config/stores/config_balanca_etiquetadora_store.h"
#include "app/modules/produto/dtos/produto_selecionar_dto.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class QWidget;

// "Balança etiquetadora": the settings read into the store and saved back as the one row
// (never deleted), the products that go to the scale, and their export file.
class ConfigBalancaEtiquetadoraController : public IFormController {
    Q_OBJECT
public:
    explicit ConfigBalancaEtiquetadoraController(std::shared_ptr<ConfigBalancaEtiquetadoraService> service);

    ConfigBalancaEtiquetadoraStore& store() const { return *store_; }
    const QList<ProdutoDto>& produtos() const { return produtos_; }
    // The scale's choices are offered only while label reading is on.
    bool enabled() const { return store_->habilitadoBalancaEtiquetadora; }

    // Off the user-interface thread: the stored row (or the defaults) and the products.
    void load() override;
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    void afterSave() override;

    // Off the user-interface thread: stores the flag of each row whose tick changed and reads
    // the products again.
    void salvarSelecao(const ProdutosSelecionar& linhas);
    // Writes the file of the store's model (and Toledo version) under a loading dialog over
    // `contexto`, then hands it to the sharing of text files.
    QCoro::Task<> exportarProdutos(QPointer<QWidget> contexto);

signals:
    // The store was replaced by the loaded one.
    void storeChanged();
    void produtosChanged();

private:
    void recarregarProdutos();

    std::shared_ptr<ConfigBalancaEtiquetadoraService> service_;
    std::shared_ptr<ConfigBalancaEtiquetadoraStore> store_;
    QList<ProdutoDto> produtos_;
};
