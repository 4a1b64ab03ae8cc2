#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/pages/cupons/controllers/catalogo_cupom_busca_controller.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/stores/catalogo_cupom_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The coupon screen's state: the coupon being edited, the catalogue settings it is checked
// against (whether customers log in), its status as edited, and the save and delete that tell
// the coupon list behind the screen. Load, save and delete run off the interface thread; what
// they change on the coupon is written on the controller's own thread.
class CatalogoCupomDetalhesController : public IFormController {
    Q_OBJECT
public:
    CatalogoCupomDetalhesController(std::shared_ptr<CatalogoCupomService> cupons,
                                    std::shared_ptr<CatalogoCupomBuscaController> lista,
                                    std::shared_ptr<ConfiguracaoCatalogoService> configuracoes);

    CatalogoCupomStore& cupom() const { return *cupom_; }
    // The screen's coupon when it edits a stored one; before anything else.
    void setCupom(std::shared_ptr<CatalogoCupomStore> cupom);
    const std::shared_ptr<ConfiguracaoCatalogoStore>& configuracaoCatalogo() const { return configuracaoCatalogo_; }
    void setConfiguracaoCatalogo(std::shared_ptr<ConfiguracaoCatalogoStore> configuracao);

    // Set once the operator confirmed that switching the available coupons off resets the use
    // count: the save then also clears the count on the catalogue platform.
    bool limparQuantidadeUsoAoSalvar = false;

    // Blocking: the stored catalogue settings (a new configuration when none is stored).
    void load() override;
    // Blocking: the rules across fields, then the coupon with its description rebuilt. A stored
    // coupon keeps the use count its row holds at this moment (0 once reset here), so a use the
    // catalogue counted while the screen was open survives. A code the centralised base already
    // holds fails with "Já existe um cupom em uso com o código '<code>'".
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return !cupom_->base.dataHoraCriado.isNull(); }
    void afterSave() override;
    void afterDelete() override;

    // Fails with the first rule broken: no payment method, a minimum order without a value,
    // a per-customer limit while customers do not log in.
    void validar() const;

    EnumStatusCupom statusCupom() const;
    QString descricaoStatusCupom() const;

signals:
    // The coupon or the settings read were replaced.
    void changed();

private:
    std::shared_ptr<CatalogoCupomService> cupons_;
    std::shared_ptr<CatalogoCupomBuscaController> lista_;
    std::shared_ptr<ConfiguracaoCatalogoService> configuracoes_;
    std::shared_ptr<CatalogoCupomStore> cupom_;
    std::shared_ptr<ConfiguracaoCatalogoStore> configuracaoCatalogo_;
    // What the last save stored, or the last delete deleted, for the interface thread.
    std::optional<CatalogoCupomDto> gravado_;
};
