#pragma once

#include <memory>
#include <optional>

#include "app/modules/entregador/pages/busca/entregador_busca_controller.h"
#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/rovix/dtos/rovix_dto.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class IAppEntregadorApiService;
class IEntregadorService;
class IRovixService;

// "Entregador": the driver being edited, and its link to the driver app. Saving a driver whose
// app is on and who has no link first links it with the typed code. The list behind the page
// hears of every stored change. `load`, `save`, `deleteRecord`, `vincular` and `desvincular`
// block (services and outside calls): the page runs them off the user-interface thread, so the
// driver being edited is replaced, and the list told, on the controller's own thread (the list
// is a view's model).
class EntregadorCadastroController : public IFormController {
    Q_OBJECT
public:
    static inline const QString kCodigoVazio = QStringLiteral("O campo de vinculação não pode estar vazio.");
    static inline const QString kCodigoInvalido = QStringLiteral("Código de vinculação inválido.");

    EntregadorCadastroController(std::shared_ptr<IEntregadorService> service,
                                 std::shared_ptr<EntregadorBuscaController> lista,
                                 std::shared_ptr<IAppEntregadorApiService> entregadorApi,
                                 std::shared_ptr<IRovixService> rovix);

    EntregadorStore& entregador() const { return *entregador_; }
    void setEntregador(const EntregadorConfigDto& entregador);
    void setPodeDeletar(bool podeDeletar) { podeDeletar_ = podeDeletar; }

    const RovixDto& rovix() const { return rovix_; }
    bool rovixHabilitado() const { return rovix_.rovixHabilitado; }
    // The stored settings have the app on (false before load or without a row).
    bool configuracaoArmazenadaHabilitada() const { return configuracaoArmazenadaHabilitada_; }
    bool entregadorRovixHabilitado() const { return entregador_->rovixHabilitado(); }
    const std::optional<QString>& erroVinculacao() const { return erroVinculacao_; }
    const QString& codigoVinculacao() const { return codigoVinculacao_; }

    void setCodigoVinculacao(const QString& codigo) { codigoVinculacao_ = codigo.toUpper(); }
    // The page's copy of the settings; the stored ones change only by salvarConfiguracaoRovix.
    void setRovixHabilitado(bool habilitado) { rovix_.rovixHabilitado = habilitado; }
    void setEntregadorRovixHabilitado(bool habilitado);

    // Links the driver with this code; a stored driver is stored with the link id.
    void vincular(const QString& codigo);
    // Unlinks the driver here, in the cloud and in the app; its app switch goes off.
    void desvincular();
    // Stores the page's copy of the settings; the list behind shows its badges as they now say.
    void salvarConfiguracaoRovix();

    void load() override;
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override;
    void afterSave() override;
    void afterDelete() override;

signals:
    void changed();

private:
    // Tells the list of the stored driver (deleted when it carries a deletion time).
    void avisarLista(const EntregadorConfigDto& entregador);

    std::shared_ptr<IEntregadorService> service_;
    std::shared_ptr<EntregadorBuscaController> lista_;
    std::shared_ptr<IAppEntregadorApiService> entregadorApi_;
    std::shared_ptr<IRovixService> rovixService_;
    std::shared_ptr<EntregadorStore> entregador_;
    RovixDto rovix_;
    bool configuracaoArmazenadaHabilitada_ = false;
    QString codigoVinculacao_;
    std::optional<QString> erroVinculacao_;
    bool podeDeletar_ = true;
    std::optional<EntregadorConfigDto> gravado_;
};
