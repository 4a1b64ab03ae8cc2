#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/enums/enum_ramos_atividade.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/dados_empresa/stores/dados_empresa_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class AppController;
class ConfiguracaoCatalogoService;
class INcmConfigService;

// The page "Dados da empresa": the company record being edited, saved with the tax table of
// its state loaded again when the company moves to another state; in the set-up step it goes
// on to the tables-and-tabs step for a bar or restaurant, else to the operators' step.
class DadosEmpresaController : public IFormController {
    Q_OBJECT
public:
    DadosEmpresaController(std::shared_ptr<DadosEmpresaService> service, std::shared_ptr<INcmConfigService> ncmConfig,
                           std::shared_ptr<ConfiguracaoCatalogoService> catalogo, AppController& app);

    DadosEmpresaStore& empresa() { return empresa_; }
    const QList<EnumRamosAtividade>& ramosAtividade() const { return ramosAtividade_; }
    // With no flag the line of business is toggled.
    void ramosAtividadeChanged(EnumRamosAtividade ramo, std::optional<bool> marcado = std::nullopt);
    // The CPF/CNPJ typed is a CNPJ.
    bool isPessoaJuridica() const { return isPessoaJuridica_; }
    void setIsPessoaJuridica(bool pessoaJuridica);
    void setProximaEtapaAoSalvar(bool proximaEtapa) { proximaEtapaAoSalvar_ = proximaEtapa; }

    void load() override;
    // "O telefone é obrigatório quando o Catálogo Online estiver habilitado." with the
    // catalogue on and no phone; what was done before a failure stays done.
    void save() override;
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    // The application's copy of the company is read again, then the page closes or the
    // set-up goes on.
    void afterSave() override;
    void proximaEtapa();

    // The record read by the last load.
    const std::optional<DadosEmpresaDto>& carregado() const { return carregado_; }

signals:
    void ramosAtividadeAlterados();
    void isPessoaJuridicaChanged(bool pessoaJuridica);

private:
    std::shared_ptr<DadosEmpresaService> service_;
    std::shared_ptr<INcmConfigService> ncmConfig_;
    std::shared_ptr<ConfiguracaoCatalogoService> catalogo_;
    AppController& app_;
    DadosEmpresaStore empresa_;
    std::optional<DadosEmpresaDto> carregado_;
    std::optional<DadosEmpresaDto> salvo_;
    QList<EnumRamosAtividade> ramosAtividade_;
    bool isPessoaJuridica_ = false;
    bool proximaEtapaAoSalvar_ = false;
};
