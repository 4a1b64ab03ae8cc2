#pragma once

#include <QCoroTask>
#include <QList>
#include <memory>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The low-stock notice page's controller: the saved configuration read afresh (not the
// caller's store), the products carrying the notice, and their choice on the product
// multi-select, written at once. `load` and `save` run off the user-interface thread.
class AvisoEscassezCatalogoOnlineController : public IFormController {
    Q_OBJECT
public:
    static constexpr double kMargemMaxima = 999999999999.0;

    explicit AvisoEscassezCatalogoOnlineController(std::shared_ptr<ConfiguracaoCatalogoService> service);

    ConfiguracaoCatalogoStore& configuracaoCatalogo() const { return *configuracaoCatalogo_; }
    const std::shared_ptr<ConfiguracaoCatalogoStore>& configuracaoCatalogoPtr() const { return configuracaoCatalogo_; }
    const QList<ProdutoDto>& produtosSelecionadosCatalogo() const { return produtos_; }

    // The margin field's message while the notice is on, null when accepted.
    static QString validarMargem(const QString& texto);
    // The field's text read as the margin: 0 when blank.
    static double lerMargem(const QString& texto);

    void load() override;
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    void afterSave() override;

    // Opens the product multi-select with the products carrying the notice ticked; its save
    // writes the changed flags and refreshes the list.
    QCoro::Task<> selecionarProdutos();

signals:
    void changed();

private:
    std::shared_ptr<ConfiguracaoCatalogoService> service_;
    std::shared_ptr<ConfiguracaoCatalogoStore> configuracaoCatalogo_;
    QList<ProdutoDto> produtos_;
};
